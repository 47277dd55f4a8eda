#include "calc/impulse_table.h"

#include <gtest/gtest.h>

#include "numtext/errors.h"

namespace terrak {
namespace {

struct RowCase {
  double rho;
  double length;
  int row;
};

TEST(Indx, ClassesAndStrictLengthBands) {
  const RowCase cases[] = {
      {100, 1, 3},    {100, 8, 3},    {100, 8.01, 2},  {100, 15, 2}, {100, 15.01, 1},
      {300, 1, 3},    {300, 16, 1},   {300.5, 1, 7},   {301, 1, 7},  {500, 8, 7},
      {500, 8.01, 6}, {500, 15, 6},   {500, 15.01, 5}, {500, 25, 5}, {500, 25.01, 4},
      {800, 1, 7},    {800, 26, 4},   {800.5, 1, 10},  {801, 26, 8}, {1000, 15, 10},
      {1000, 16, 9},  {1000, 25, 9},  {1000, 26, 8},   {0, 1, 3},    {-100, 20, 1},
      {100, -1, 3},   {1e300, 1, 10},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Indx(c.rho, c.length), c.row) << "rho " << c.rho << ", length " << c.length;
  }
}

struct ColumnCase {
  double current;
  int column;
};

TEST(ImpulseColumn, HalvesGoToTheEvenColumnAndTheEndsAreClamped) {
  const ColumnCase cases[] = {
      {15, 2},          {25, 2},      {35, 4},  {45, 4},         {55, 6},      {65, 6},
      {75, 8},          {85, 8},      {10, 1},  {14.999, 1},     {25.0001, 3}, {80, 8},
      {26.93658801, 3}, {5, 1},       {2.8, 1}, {0, 1},          {-0.0, 1},    {-10, 1},
      {-1e9, 1},        {85.0001, 8}, {95, 8},  {2147483647, 8},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ImpulseColumn(c.current), c.column) << c.current << " kA";
  }
}

struct CoefficientCase {
  double rho;
  double length;
  double current;
  double coefficient;
};

TEST(LookupImpulseCoefficient, TakesTheEntryOfRowAndColumnInHundredths) {
  const CoefficientCase cases[] = {
      {100, 1, 80, 0.38},    // the window's defaults: row 3, column 8
      {100, 20, 10, 1.15},   // row 1, column 1
      {1000, 1, 80, 0.35},   // row 10, column 8
      {500, 1, 30, 0.36},    // row 7 falls to 0.36 ...
      {500, 1, 40, 0.39},    // ... and rises again to 0.39
      {100, 2, 8.93, 0.75},  // a rod of the defaults with two rods
      {1000, 2, 5.9, 0.55},  //
      {100, 1, 2.8, 0.75},   // below the table: column 1
      {100, 1, 0, 0.75},     //
      {100, 1, 120, 0.38},   // above the table: column 8
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LookupImpulseCoefficient(c.rho, c.length, c.current), c.coefficient)
        << c.rho << ", " << c.length << " m, " << c.current << " kA";
  }
}

}  // namespace
}  // namespace terrak
