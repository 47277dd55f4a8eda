#include "numtext/decimal_digits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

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
    ASSERT_EQ(detail::ScaleByPowerOfTenInline(x, p), detail::ScaleByPowerOfTen(x, p)) << p;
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

// The formats' fast path finds the first scaling step by comparisons; it must be the step the
// exponent bits give, right at every power of two and one unit either side.
TEST(DecimalExponentEstimateBelowTwoTo63, GivesTheStepOfTheExponentBits) {
  std::mt19937_64 random(63);
  std::vector<long double> values;
  for (int b = 0; b < 63; ++b) {
    const long double power = std::ldexp(1.0L, b);
    values.insert(values.end(), {power, std::nextafter(power, 0.0L), std::nextafter(power, 1e30L)});
    values.push_back(
        std::ldexp(static_cast<long double>(random() | std::uint64_t{1} << 63), b - 63));
  }
  for (const long double x : values) {
    if (x < 1 || x >= 0x1p63L) continue;
    ASSERT_EQ(detail::DecimalExponentEstimateBelowTwoTo63(x),
              detail::DecimalExponentEstimate(detail::SplitParts(x).exponent))
        << static_cast<double>(x);
  }
}

// One fistp against the rounding on the bits, halves and their neighbours included.
TEST(RoundToEvenByFistp, RoundsAsTheBits) {
  std::mt19937_64 random(62);
  for (int i = 0; i < 100000; ++i) {
    const int bits = static_cast<int>(random() % 62);
    const long double whole = static_cast<long double>(random() >> (63 - bits));
    long double x = whole;
    switch (i % 4) {
      case 0:
        x = whole + 0.5L;
        break;
      case 1:
        x = std::nextafter(whole + 0.5L, 0.0L);
        break;
      case 2:
        x = std::nextafter(whole + 0.5L, 1e30L);
        break;
      default:
        x = std::ldexp(static_cast<long double>(random()), bits - 64);
    }
    if (x >= 0x1p62L) continue;
    const auto magnitude = static_cast<std::int64_t>(detail::RoundMagnitudeToEven(x));
    ASSERT_EQ(detail::RoundToEvenByFistp(x), magnitude) << static_cast<double>(x);
    ASSERT_EQ(detail::RoundToEvenByFistp(-x), -magnitude) << static_cast<double>(x);
  }
}

TEST(QuotientByPowerOfTen, IsTheIntegerQuotient) {
  std::mt19937_64 random(60);
  constexpr std::uint64_t kLimit = std::uint64_t{1} << 60;
  std::uint64_t power = 1;
  for (int e = 1; e <= 18; ++e) {
    power *= 10;
    std::vector<std::uint64_t> values = {0, 1, kLimit - 1, power - 1, power, power + 1};
    for (int i = 0; i < 2000; ++i) {
      const std::uint64_t multiple = (random() % (kLimit / power)) * power;
      values.insert(values.end(), {multiple, multiple - 1, random() % kLimit});
    }
    for (const std::uint64_t n : values) {
      if (n >= kLimit) continue;
      ASSERT_EQ(detail::QuotientByPowerOfTen(n, e), n / power) << n << " / 10^" << e;
    }
  }
}

}  // namespace
}  // namespace terrak
