#include "numtext/decimal_digits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "numtext/power_of_ten.h"

namespace terrak {
namespace {

// The formats scale by small powers inline; the result must be the very value the three-step
// scaling gives, also where the inline path hands over to it.
TEST(ScaleByPowerOfTenInline, GivesTheThreeStepResult) {
  std::mt19937_64 random(17);
  for (int i = 0; i < 20000; ++i) {
    const long double x = std::ldexp(static_cast<long double>(random()), -64 + (i % 200) - 100);
    const int p = static_cast<int>(random() % 81) - 40;
    ASSERT_EQ(detail::ScaleByPowerOfTenInline(x, p), ScaleByPowerOfTen(x, p)) << p;
  }
}

TEST(RoundMagnitudeToEven, RoundsTheBitsUpToTwoToThe64) {
  EXPECT_EQ(detail::RoundMagnitudeToEven(0x1p64L - 1), 0xFFFFFFFFFFFFFFFFu);
  EXPECT_EQ(detail::RoundMagnitudeToEven(0x1p63L), 0x8000000000000000u);
  EXPECT_EQ(detail::RoundMagnitudeToEven(0x1p62L + 0.5L), 0x4000000000000000u);
  EXPECT_EQ(detail::RoundMagnitudeToEven(0x1p62L + 1.5L), 0x4000000000000002u);
  EXPECT_EQ(detail::RoundMagnitudeToEven(-7.5L), 8u);
  EXPECT_EQ(detail::RoundMagnitudeToEven(0.5L), 0u);
  EXPECT_EQ(detail::RoundMagnitudeToEven(0.50000000000000000005L), 1u);
  EXPECT_EQ(detail::RoundMagnitudeToEven(0x1p-16400L), 0u);
}

}  // namespace
}  // namespace terrak
