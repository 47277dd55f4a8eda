#include "calc/utilization_factors.h"

#include <gtest/gtest.h>

#include <cmath>

#include "numtext/errors.h"

namespace terrak {
namespace {

struct RayCase {
  int count;
  double length;
  double factor;
};

TEST(RayGroupFactor, StrictThresholdsAt41And21And11) {
  const double below_41 = std::nextafter(41.0, 0.0);
  const RayCase cases[] = {
      {3, 41, 1.0},  {3, below_41, 0.85}, {3, 40.99, 0.85}, {3, 21, 0.85},   {3, 20, 0.8},
      {3, 11, 0.8},  {3, 10, 0.8},        {3, -1, 0.8},     {4, 41, 1.0},    {4, below_41, 0.75},
      {4, 21, 0.75}, {4, 20.99, 0.7},     {4, 11, 0.7},     {4, 10.9, 0.65}, {4, 0, 0.65},
      {1, 1, 1.0},   {2, 10, 1.0},        {5, 10, 1.0},     {0, 10, 1.0},    {-3, 10, 1.0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RayGroupFactor(c.count, c.length), c.factor) << c.count << " rays of " << c.length;
  }
}

struct RodCase {
  int count;
  double main_length;
  double rod_length;
  double in_force;
  double factor;
};

TEST(RodGroupFactor, RatioBelowAtOrAboveThree) {
  const double just_above = std::nextafter(6.0, 7.0), just_below = std::nextafter(6.0, 5.0);
  const RodCase cases[] = {
      {4, 1, 2, 1.0, 0.65},            // the window's defaults: r = 0.5
      {2, 6, 2, 0.65, 0.65},           // r exactly 3 keeps the rays' factor
      {2, 6.5, 2, 0.65, 0.85},         //
      {2, just_above, 2, 0.65, 0.85},  //
      {2, just_below, 2, 0.65, 0.8},   //
      {3, 6, 2, 0.8, 0.8},             //
      {3, 5, 2, 1.0, 0.75},            //
      {3, 7, 2, 1.0, 0.8},             //
      {4, 6, 2, 0.75, 0.75},           //
      {4, 8, 2, 1.0, 0.7},             // a contour of 8 m over rods of 2 m: r = 4
      {4, -8, 2, 1.0, 0.65},           // a negative main length is simply below 3
      {1, 100, 2, 0.65, 0.65},         //
      {1, 1, 2, 1.0, 1.0},             //
      {5, 100, 2, 0.7, 0.7},           //
      {0, 1, 2, 0.85, 0.85},           //
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RodGroupFactor(c.count, c.main_length, c.rod_length, c.in_force), c.factor)
        << c.count << " rods, " << c.main_length << " over " << c.rod_length;
  }
}

TEST(MainLength, IsTheContourDiameterForAContourElseTheRayLength) {
  TGroundingInput input;
  input.RayLength = 1;
  input.ContourDiameter = 8;
  for (const auto layout : {TElectrodeLayout::elHorizontal, TElectrodeLayout::elVertical}) {
    input.Layout = layout;
    EXPECT_EQ(MainLength(input), 1);
  }
  input.Layout = TElectrodeLayout::elContour;
  EXPECT_EQ(MainLength(input), 8);
}

}  // namespace
}  // namespace terrak
