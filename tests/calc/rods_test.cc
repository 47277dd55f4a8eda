#include "calc/rods.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "calc/constants.h"
#include "numtext/errors.h"
#include "numtext/extended.h"
#include "support/centimetres.h"

namespace terrak {
namespace {

TEST(RodSpreadingResistance, OneRodOfTheWindowDefaults) {
  EXPECT_NEAR(RodSpreadingResistance(100, 0.8, 2, Centimetres(0.5L)), 47.93535057, 5e-9);
  EXPECT_NEAR(RodSpreadingResistance(1000, 0.8, 2, Centimetres(0.5L)), 479.35350568, 5e-9);
  EXPECT_EQ(RodSpreadingResistance(0, 0.8, 2, Centimetres(0.5L)), 0);
}

// The formula term by term, each logarithm taken afresh.
double RodFormula(std::int32_t rho, double t, double l, double d) {
  const Extended el = l;
  const Extended a = Ln((2 * Extended(t)) / d);
  const Extended b = 0.5L * Ln((2 * el + el / 2) / (2 * el - el / 2));
  const Extended k = Extended(rho) / (kTwoPi * el);
  return Store((b + a) * k);
}

// The value's bits, or the message of the fault that ended the calculation.
template <typename Calculation>
std::string Outcome(Calculation calculation) {
  try {
    char bits[40];
    std::snprintf(bits, sizeof bits, "%a", calculation());
    return bits;
  } catch (const Exception& error) {
    return error.Message();
  }
}

// The length ratio's logarithm is formed once; every length, whole or not, tiny, huge or
// negative, must still give the formula's bits and faults.
TEST(RodSpreadingResistance, EveryLengthGivesTheFormulasBits) {
  const double lengths[] = {2,
                            1,
                            3,
                            7,
                            1000,
                            2147483647,
                            0.5,
                            1.0 / 3,
                            0.1,
                            1e-300,
                            1e-320,
                            4.9e-324,
                            1e300,
                            1.7e308,
                            -2,
                            -0.7,
                            -1e-310,
                            0x1.fffffffffffffp0,
                            0x1.0000000000001p0,
                            0};
  for (const double l : lengths) {
    for (const std::int32_t rho : {100, 500, 1000, 0, -100}) {
      for (const double d : {0.005, 0.0, -0.005}) {
        SCOPED_TRACE(testing::Message() << "l " << l << ", rho " << rho << ", d " << d);
        EXPECT_EQ(Outcome([&] { return RodSpreadingResistance(rho, 0.8, l, d); }),
                  Outcome([&] { return RodFormula(rho, 0.8, l, d); }));
      }
    }
  }
}

TEST(RodSpreadingResistance, Faults) {
  EXPECT_THROW(RodSpreadingResistance(100, 0.8, 2, 0), EZeroDivide);
  EXPECT_THROW(RodSpreadingResistance(100, 0, 2, 0), EInvalidOp);        // 0/0 in the first ln
  EXPECT_THROW(RodSpreadingResistance(100, 0.8, 0, 0.005), EInvalidOp);  // 0/0 in the second
  EXPECT_THROW(RodSpreadingResistance(100, -0.8, 2, 0.005), EInvalidOp);
}

TEST(SplitCurrent, TheMainElectrodeTakesTheSmallerShare) {
  const double main = 71.1825128655382;  // the rays of the window's defaults
  const double rod = RodSpreadingResistance(100, 0.8, 2, Centimetres(0.5L));

  // Two rods: their group has the smaller resistance, r < 1, and the share is r itself.
  const CurrentSplit two = SplitCurrent(Store(Extended(rod) / 2), main, 80);
  EXPECT_NEAR(two.main_current, 80 * 0.33670735, 1e-6);
  EXPECT_NEAR(two.main_current, 26.93658801, 5e-9);
  EXPECT_NEAR(two.rod_group_current, 17.8668408, 1e-7);

  // One rod in 1000 ohm-metres: r > 1, and the share is main over rods.
  const CurrentSplit one =
      SplitCurrent(RodSpreadingResistance(1000, 0.8, 2, Centimetres(0.5L)), main, 80);
  EXPECT_NEAR(one.main_current, 11.87975255, 5e-9);
  EXPECT_NEAR(one.main_current / 80, 0.14849690, 1e-8);
  // The rods get the complement of the share applied to the main current, not to 80 kA.
  EXPECT_NEAR(one.rod_group_current, (1 - 0.1484969) * one.main_current, 1e-6);
}

TEST(SplitCurrent, EqualResistancesGiveEverythingToTheMainElectrode) {
  const CurrentSplit split = SplitCurrent(5, 5, 80);
  EXPECT_EQ(split.main_current, 80);
  EXPECT_EQ(split.rod_group_current, 0);
}

TEST(SplitCurrent, RodsOfNoResistanceLeaveNoCurrent) {
  const CurrentSplit split = SplitCurrent(0, 71.18, 80);
  EXPECT_EQ(split.main_current, 0);
  EXPECT_EQ(split.rod_group_current, 0);
}

TEST(SplitCurrent, AMainResistanceOfZeroFaults) {
  EXPECT_THROW(SplitCurrent(5, 0, 80), EZeroDivide);
  EXPECT_THROW(SplitCurrent(0, 0, 80), EInvalidOp);
}

TEST(ParallelResistance, ProductOverSum) {
  EXPECT_EQ(ParallelResistance(1, 1).value(), 0.5L);
  EXPECT_EQ(ParallelResistance(3, 6).value(), 2.0L);
  EXPECT_THROW(ParallelResistance(1, -1), EZeroDivide);
  EXPECT_THROW(ParallelResistance(0, 0), EInvalidOp);
}

}  // namespace
}  // namespace terrak
