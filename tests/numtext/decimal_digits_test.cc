#include "numtext/decimal_digits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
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

// floor(log10 2^b), the number of decimal digits of 2^b less one, counted on the integer.
int DecimalExponentOfPowerOfTwo(int b) {
  int exponent = 0;
  for (std::uint64_t n = std::uint64_t{1} << b; n >= 10; n /= 10) ++exponent;
  return exponent;
}

// The formats' fast path finds the first scaling step by comparisons: for every x from 2^b up
// to below 2^(b+1) it is the decimal exponent of 2^b, right at every power of two and one unit
// either side.
TEST(DecimalExponentEstimateBelowTwoTo63, IsTheDecimalExponentOfThePowerOfTwoBelow) {
  std::mt19937_64 random(63);
  for (int b = 0; b < 63; ++b) {
    const long double power = std::ldexp(1.0L, b);
    const long double next_power = std::ldexp(1.0L, b + 1);
    const long double inside =
        std::ldexp(static_cast<long double>(random() | std::uint64_t{1} << 63), b - 63);
    for (const long double x :
         {power, std::nextafter(power, 1e30L), inside, std::nextafter(next_power, 0.0L)}) {
      ASSERT_EQ(detail::DecimalExponentEstimateBelowTwoTo63(x), DecimalExponentOfPowerOfTwo(b))
          << static_cast<double>(x);
    }
  }
}

// Over the whole extended range the estimate is floor(b log10 2) or, from |b| = 681 on, one
// nearer zero. b log10 2 never comes within 2.7E-5 of an integer there, so the long double
// product floors right.
TEST(DecimalExponentEstimate, IsTheDecimalExponentOrOneNearerZero) {
  const long double log10_2 = std::log10(2.0L);
  for (int b = -16445; b <= 16383; ++b) {
    const int exact = static_cast<int>(std::floor(b * log10_2));
    const int estimate = detail::DecimalExponentEstimate(b);
    if (b > -681 && b < 681) {
      ASSERT_EQ(estimate, exact) << b;
    } else {
      ASSERT_TRUE(estimate == exact || estimate == exact + (b < 0 ? 1 : -1)) << b;
    }
  }
  EXPECT_EQ(detail::DecimalExponentEstimate(681), 204);  // 2^681 is about 1.6E205
  EXPECT_EQ(detail::DecimalExponentEstimate(-681), -205);
}

// Each factor of the scaling is its power of ten rounded once to the 64-bit significand: the C
// library's reading of the same power, rounded correctly.
TEST(PowerOfTen, FactorsAreThePowersRoundedOnce) {
  auto read = [](int p) { return std::strtold(("1e" + std::to_string(p)).c_str(), nullptr); };
  for (int i = 0; i < 32; ++i) EXPECT_EQ(detail::kPowerOfTen[i], read(i)) << i;
  for (int i = 0; i < 16; ++i) EXPECT_EQ(detail::kPowerOfTenBy32[i], read(32 * i)) << i;
  for (int i = 0; i < 10; ++i) EXPECT_EQ(detail::kPowerOfTenBy512[i], read(512 * i)) << i;
  EXPECT_TRUE(std::isinf(read(detail::kPowerOfTenLimit)));
  std::uint64_t power = 1;
  for (int i = 0; i < 20; ++i, power *= 10) EXPECT_EQ(detail::kIntegerPowerOfTen[i], power) << i;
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

// Runs of eight digits are split in halves and pairs; any count must give the lowest digits,
// zero-filled, as printf writes them.
TEST(WriteDigits, WritesTheLowestDigitsOfAnyCount) {
  char text[20];
  char expected[32];
  std::mt19937_64 random(108);
  for (int i = 0; i < 100000; ++i) {
    const std::uint64_t value = random() >> (random() % 64);
    const int count = 1 + static_cast<int>(random() % 19);
    detail::WriteDigits(value, count, text);
    std::snprintf(expected, sizeof expected, "%020llu", static_cast<unsigned long long>(value));
    ASSERT_EQ(std::string(text, static_cast<std::size_t>(count)), expected + 20 - count)
        << value << " count " << count;
  }
}

}  // namespace
}  // namespace terrak
