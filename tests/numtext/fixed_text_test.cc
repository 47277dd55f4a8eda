#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <limits>
#include <random>
#include <string>

#include "numtext/numtext.h"
#include "support/decimal_mark_scope.h"

namespace terrak {
namespace {

struct FixedCase {
  const char* name;
  long double value;
  int width;
  int decimals;
  const char* text;
};

TEST(FixedText, WritesTheDigitsOfTheTable) {
  const FixedCase cases[] = {
      {"plain", 1.5, 8, 8, "1.50000000"},
      {"zero", 0, 8, 8, "0.00000000"},
      {"zero padded", 0, 8, 2, "    0.00"},
      {"half away from zero", 0.125, 8, 2, "    0.13"},
      {"negative half away", -12.345, 8, 2, "  -12.35"},
      {"carry into a new place", 9.999999999, 8, 8, "10.00000000"},
      {"minus zero keeps its sign", -0.0L, 8, 8, "-0.00000000"},
      {"tiny negative keeps its sign", -1E-10, 8, 8, "-0.00000000"},
      {"minus zero without decimals", -0.0L, 1, 0, "-0"},
      {"no point without decimals", 2.5, 1, 0, "3"},
      {"negative half without decimals", -2.5, 1, 0, "-3"},
      {"longer than the width", 123456789.123, 8, 8, "123456789.12300000"},
      {"zeros past the 18th digit", 1234567890123.456, 8, 8, "1234567890123.45605000"},
      {"same with 2 decimals", 1234567890123.456, 8, 2, "1234567890123.46"},
      {"below 16 without scaling", 15.99, 8, 2, "   15.99"},
      {"exact power of ten", 100, 8, 2, "  100.00"},
      {"2 decimals of a small value", 0.004999, 8, 2, "    0.00"},
      // 1 + 2^-18 and its neighbours end in an exact half at the 18th digit: ties to even there,
      // before any rounding to the asked decimals.
      {"18th digit tie down", 1 + 0x1p-18L, 8, 17, "1.00000381469726562"},
      {"18th digit tie down below 1", 0x1p-18L, 8, 17, "0.00000381469726562"},
      {"18th digit tie up", 3 * 0x1p-18L, 8, 17, "0.00001144409179688"},
      // The largest magnitude still written in full: 2^120 - 2^56, 37 integer digits.
      {"widest fixed", 0x1p120L - 0x1p56L, 0, 2, "1329227995784915873000000000000000000.00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FixedText(c.value, c.width, c.decimals), c.text) << c.name;
  }
}

TEST(FixedText, SwitchesToTheExponentFormFrom2To120) {
  const FixedCase cases[] = {
      {"width 8 keeps 2 digits", 1.5E40, 8, 8, " 1.5E+0040"},
      {"decimals play no part", 1.5E40, 8, 0, " 1.5E+0040"},
      {"negative", -1.5E40, 8, 2, "-1.5E+0040"},
      {"width below 10 keeps 2 digits", 1.5E40, 3, 2, " 1.5E+0040"},
      {"width 12 keeps 4 digits", 2.0E50, 12, 2, " 2.000E+0050"},
      {"width 30 keeps 18 digits and pads", 1.5E40, 30, 2, "     1.50000000000000011E+0040"},
      {"first power written so", 0x1p120L, 8, 8, " 1.3E+0036"},
      {"carry adds one to the exponent", 9.96E40, 8, 8, " 1.0E+0041"},
      {"largest extended", 1.18E4932L, 11, 8, " 1.18E+4932"},
      // s >= 10 here: the leading "1" takes one of the two places after rounding at the second
      // of the 18 digits, so the last digit is cut, not rounded.
      {"leading one takes a place", 1.25E41, 8, 8, " 1.2E+0041"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FixedText(c.value, c.width, c.decimals), c.text) << c.name;
  }
}

TEST(FixedText, WritesAPointWhateverTheDecimalMark) {
  const DecimalMarkScope mark(',');
  EXPECT_EQ(FixedText(0.5, 8, 2), "    0.50");
  EXPECT_EQ(FixedText(1.5E40, 12, 2), " 1.500E+0040");
}

TEST(FixedText, ClampsWidthAndDecimals) {
  constexpr int kWidth = kFixedTextMaxWidth, kDecimals = kFixedTextMaxDecimals;
  EXPECT_EQ(FixedText(1.5, kWidth + 45, 2), FixedText(1.5, kWidth, 2));
  EXPECT_EQ(FixedText(1.5, kWidth, 2), std::string(kWidth - 4, ' ') + "1.50");
  EXPECT_EQ(FixedText(1.5, kWidth - 1, 2), std::string(kWidth - 5, ' ') + "1.50");
  EXPECT_EQ(FixedText(1.5, 8, kDecimals + 84), FixedText(1.5, 8, kDecimals));
  EXPECT_EQ(FixedText(1.5, 8, kDecimals), "1.5" + std::string(kDecimals - 1, '0'));
  EXPECT_EQ(FixedText(1.5, 8, kDecimals - 1), "1.5" + std::string(kDecimals - 2, '0'));
  EXPECT_EQ(FixedText(1.5, -5, -3), "2");
}

TEST(FixedText, NeverCutsTheLongestText) {
  // 37 integer digits, the sign and the point: with the most decimals, the widest text.
  const std::string text = FixedText(-(0x1p120L - 0x1p56L), 0, kFixedTextMaxDecimals);
  ASSERT_EQ(text.size(), 39u + kFixedTextMaxDecimals);
  EXPECT_EQ(text.substr(0, 39), "-1329227995784915873000000000000000000.");
  EXPECT_EQ(text.find_first_not_of('0', 39), std::string::npos);
  EXPECT_EQ(FixedText(-(0x1p120L - 0x1p56L), kFixedTextMaxWidth, kFixedTextMaxDecimals), text);
}

// The exact decimal expansion (glibc writes every digit of a binary fraction) rounded to
// `decimals` with halves away from zero, then padded: what the format must give whenever the
// value has at most 17 significant digits, so that the 18-digit step is exact.
std::string Reference(long double value, int width, int decimals) {
  char exact[128];
  std::snprintf(exact, sizeof exact, "%.60Lf", value);
  std::string text = exact;
  const bool negative = text[0] == '-';
  if (negative) text.erase(0, 1);
  const size_t point = text.find('.');
  std::string digits = text.substr(0, point) + text.substr(point + 1, decimals);
  if (text[point + 1 + decimals] >= '5') {
    int i = static_cast<int>(digits.size()) - 1;
    for (; i >= 0 && digits[i] == '9'; --i) digits[i] = '0';
    if (i < 0) {
      digits.insert(0, "1");
    } else {
      ++digits[i];
    }
  }
  const size_t integer_digits = digits.size() - decimals;
  std::string result = (negative ? "-" : "") + digits.substr(0, integer_digits);
  if (decimals > 0) result += "." + digits.substr(integer_digits);
  if (static_cast<int>(result.size()) < width) result.insert(0, width - result.size(), ' ');
  return result;
}

TEST(FixedTextProperties, IntegersMatchTheirExactDigits) {
  std::mt19937_64 random(20261217);
  for (int i = 0; i < 20000; ++i) {
    const int digits = 1 + static_cast<int>(random() % 17);
    std::uint64_t limit = 1;
    for (int d = 0; d < digits; ++d) limit *= 10;
    long double value = static_cast<long double>(random() % limit);
    if (random() % 2) value = -value;
    const int width = static_cast<int>(random() % 30);
    const int decimals = static_cast<int>(random() % 12);
    ASSERT_EQ(FixedText(value, width, decimals), Reference(value, width, decimals))
        << static_cast<double>(value) << " width " << width << " decimals " << decimals;
  }
}

TEST(FixedTextProperties, BinaryFractionsRoundHalfAwayAtTheDecimals) {
  std::mt19937_64 random(4932);
  for (int i = 0; i < 20000; ++i) {
    // j / 2^e has e decimals; with at most 17 - e integer digits and j below 2^64 the value
    // and its 18-digit intermediate are exact.
    const int e = 1 + static_cast<int>(random() % 16);
    std::uint64_t integer_limit = 1;
    for (int d = 0; d < 17 - e; ++d) integer_limit *= 10;
    integer_limit = std::min(integer_limit, std::uint64_t{1} << (63 - e));
    const int integer_digits = 1 + static_cast<int>(random() % 17);
    std::uint64_t limit = 1;
    for (int d = 0; d < integer_digits && limit < integer_limit; ++d) limit *= 10;
    limit = std::min(limit, integer_limit);
    const std::uint64_t j = (random() % limit << e) | (random() & ((std::uint64_t{1} << e) - 1));
    long double value = std::ldexp(static_cast<long double>(j), -e);
    if (random() % 2) value = -value;
    const int width = static_cast<int>(random() % 30);
    // Mostly fewer decimals than the value has, so that the halves away from zero show.
    const int decimals = static_cast<int>(random() % (e + 3));
    ASSERT_EQ(FixedText(value, width, decimals), Reference(value, width, decimals))
        << static_cast<double>(value) << " width " << width << " decimals " << decimals;
  }
}

// Results are stored doubles and take the double entry; it must give the extended entry's text
// for every double: both signs of zero, subnormals, the exponent form, infinities and NaNs, and
// any width and number of decimals, including those past the limits.
TEST(FixedTextProperties, DoubleEntryMatchesTheExtendedOne) {
  std::mt19937_64 random(1217);
  const double specials[] = {0.0,
                             -0.0,
                             std::numeric_limits<double>::denorm_min(),
                             -std::numeric_limits<double>::min(),
                             std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN(),
                             0x1p63,
                             0x1p120,
                             9.995,
                             -0.005};
  for (int i = 0; i < 200000; ++i) {
    double value;
    if (i < static_cast<int>(std::size(specials))) {
      value = specials[i];
    } else if (i % 2 == 0) {
      value = std::bit_cast<double>(random());  // every class and magnitude
    } else {
      // The magnitudes results have, where the digits are not all zero.
      value =
          std::ldexp(static_cast<double>(random() >> 11), -53 + static_cast<int>(random() % 80));
      if (random() % 2) value = -value;
    }
    const int width = static_cast<int>(random() % 40) - 5;
    const int decimals =
        i % 7 == 0 ? 216 + static_cast<int>(random() % 3) : static_cast<int>(random() % 20) - 2;
    ASSERT_EQ(FixedText(value, width, decimals),
              FixedText(static_cast<long double>(value), width, decimals))
        << std::hexfloat << value << " width " << width << " decimals " << decimals;
  }
}

}  // namespace
}  // namespace terrak
