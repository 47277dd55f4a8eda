#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>

#include "numtext/extended.h"
#include "numtext/numtext.h"
#include "support/decimal_mark_scope.h"
#include "support/read_outcome.h"
#include "x87_control_word.h"

namespace terrak {
namespace {

// Runs each test under one decimal mark and gives the previous one back afterwards.
class TextToRealTest : public testing::TestWithParam<char> {
 protected:
  // The text with every "," replaced by this test's mark.
  static std::string Marked(std::string text) {
    for (char& c : text) {
      if (c == ',') c = GetParam();
    }
    return text;
  }

 private:
  DecimalMarkScope mark_{GetParam()};
};

using Outcome = ReadOutcome<long double>;

Outcome Read(const std::string& text) {
  return ReadWith<long double>([](const std::string& t) { return TextToReal(t); }, text);
}

struct AcceptCase {
  const char* text;  // "," stands for the mark
  long double value;
};

TEST_P(TextToRealTest, ReadsTextsWithTheMark) {
  const AcceptCase cases[] = {
      {"1,5", 1.5L},
      {" 1,5 ", 1.5L},
      {"+1,5", 1.5L},
      {",", 0},  // a lone mark counts as a number
      {"-,5", -0.5L},
      {"1,", 1},
      {"1E3", 1000},
      {"1e+3", 1000},
      {"1,25e2", 125},
      {"1E", 1},  // an exponent without digits is 0
      {"1E-", 1},
      {",E5", 0},
      {"1E0000000000003", 1000},  // leading zeros keep the exponent below 500
      {"100", 100},
      {"0,8", 0.8L},
      {"1,4273", 1.4273L},
      {"1,42729929292222", 1.42729929292222L},
      {"0,1", 0.1L},
      {"18446744073709551615", 18446744073709551615.0L},  // 2^64 - 1, still exact
      // 20 digits pass 2^64: 9999999999999999999 × 10 rounds to 10^20 - 8, and + 9 to 10^20.
      {"99999999999999999999", 1e20L},
      {"9999999999,9999999999", 1e10L},
      {"-99999999999999999999E-20", -1},
      {"1E-4999", 0},  // far below the smallest denormal: silently zero
  };
  for (const auto& c : cases) {
    const std::string text = Marked(c.text);
    const Outcome got = Read(text);
    EXPECT_EQ(got.value, c.value) << '"' << text << "\" " << got.message;
  }
}

TEST_P(TextToRealTest, GathersDigitByDigitRatherThanRoundingOnce) {
  // 10 * 2^64 + 15. The leading 2^64 + 1 already rounds to 2^64 (a tie, to even); the last
  // digit then adds 15 to 10 * 2^64, where the spacing is 16, and rounds down again. One
  // correct rounding of the whole would give 10 * 2^64 + 16.
  EXPECT_EQ(TextToReal("184467440737095516175"), 0x1.4p67L);
  // 10 * 2^64 + 16 is itself an extended value, yet its text reads as 10 * 2^64 all the same:
  // the 2^64 + 1 of its first 20 digits has lost its 1 before the last digit comes.
  EXPECT_EQ(TextToReal("184467440737095516176"), 0x1.4p67L);
  EXPECT_EQ(TextToReal(Marked("18446744073709551617,6E1")), 0x1.4p67L);
}

TEST_P(TextToRealTest, KeepsTheSignOfZero) {
  EXPECT_TRUE(std::signbit(TextToReal("-0")));
  EXPECT_TRUE(std::signbit(TextToReal(Marked("-,"))));
  EXPECT_FALSE(std::signbit(TextToReal("0")));
}

TEST_P(TextToRealTest, ReadsValuesThatOnlyTheStoreRejectsOrFlushes) {
  const long double big = TextToReal("5E500");
  EXPECT_GT(big, 4.9e500L);
  EXPECT_LT(big, 5.1e500L);
  try {
    Store(big);
    ADD_FAILURE() << "5E500 stored without error";
  } catch (const EOverflow& e) {
    EXPECT_EQ(e.Message(), "Floating point overflow");
  }

  const long double top = TextToReal("11E4931");  // just below the largest extended value
  EXPECT_NEAR(static_cast<double>(top / 1.1e4932L), 1, 1e-15);

  const long double tiny = TextToReal("1E-400");
  EXPECT_GT(tiny, 0.9e-400L);
  EXPECT_LT(tiny, 1.1e-400L);
  EXPECT_EQ(Store(tiny), 0.0);
}

TEST_P(TextToRealTest, ScalesLongFractionsUpToTheLargestDivisor) {
  // Both texts stand for about 10^-220, with 10^4899 or 10^4900 as the gathered integer. The
  // divisor 10^5119 still exists; 10^5120 is beyond the extended range, so the quotient is zero.
  const std::string head = "0," + std::string(219, '0') + "1";
  const long double within = TextToReal(Marked(head + std::string(4899, '0')));
  EXPECT_GT(within, 0.9e-220L);
  EXPECT_LT(within, 1.1e-220L);
  EXPECT_EQ(TextToReal(Marked(head + std::string(4900, '0'))), 0);
  EXPECT_EQ(TextToReal(Marked("0," + std::string(9000, '0') + "1")), 0);
}

TEST_P(TextToRealTest, RejectsWithTheTextUnchanged) {
  const std::string cases[] = {
      "",
      " ",
      "+",
      "-",
      "E3",
      "e",
      "1 000",  // a thousands separator
      "- 5",
      "1,5,0",
      ",,",
      "1E4999",  // beyond the extended range
      "12E4931",
      "1E5000",  // a digit left over
      "1E-5000",
      "1E5 5",
      "1,5 E3",
      "1e+-3",
      "1E3,",
      "\t1",
      "1\t",
      "0x10",
      "1" + std::string(4940, '0'),  // the gathered integer alone is beyond the range
      "\xd9\xa1",
  };
  for (const auto& text : cases) {
    const std::string marked = Marked(text);
    const Outcome got = Read(marked);
    EXPECT_EQ(got.value, std::nullopt) << '"' << marked << '"';
    EXPECT_EQ(got.message, "'" + marked + "' is not a valid floating point value");
  }
}

TEST_P(TextToRealTest, RejectsTheOtherMark) {
  const std::string text = GetParam() == ',' ? "1.5" : "1,5";
  const Outcome got = Read(text);
  EXPECT_EQ(got.value, std::nullopt);
  EXPECT_EQ(got.message, "'" + text + "' is not a valid floating point value");
}

TEST_P(TextToRealTest, LeavesTheArithmeticSettingsAlone) {
  const std::uint16_t before = ControlWord();
  Read("1E-400");
  Read("1E4999");
  Read(std::string(5000, '9'));
  EXPECT_EQ(ControlWord(), before);
}

// A text of up to 19 significant digits with a power of ten between -27 and 27, in one of the
// forms the reader takes; "," stands for the mark.
std::string RandomText(std::mt19937_64& random) {
  auto pick = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  std::string digits(pick(1, 19), '0');
  for (char& d : digits) d = static_cast<char>('0' + pick(0, 9));
  const int fraction = pick(0, static_cast<int>(digits.size()));
  const int power = pick(-27, 27);
  const int exponent = power + fraction;

  std::string text(pick(0, 1), ' ');
  static const char* const signs[] = {"", "", "-", "+"};
  text += signs[pick(0, 3)];
  text += digits.substr(0, digits.size() - fraction);
  if (fraction > 0 || pick(0, 3) == 0) text += ',' + digits.substr(digits.size() - fraction);
  if (exponent != 0 || pick(0, 3) == 0) text += "Ee"[pick(0, 1)] + std::to_string(exponent);
  return text;
}

TEST_P(TextToRealTest, AgreesWithTheCLibraryWithinExactPowers) {
  std::mt19937_64 random(1217);
  for (int i = 0; i < 100000; ++i) {
    const std::string text = RandomText(random);
    std::string c_text = text;
    for (char& c : c_text) {
      if (c == ',') c = '.';
    }
    const long double expected = std::strtold(c_text.c_str(), nullptr);
    ASSERT_EQ(TextToReal(Marked(text)), expected) << '"' << Marked(text) << '"';
  }
}

INSTANTIATE_TEST_SUITE_P(BothMarks, TextToRealTest, testing::Values(',', '.'),
                         [](const testing::TestParamInfo<char>& info) {
                           return info.param == ',' ? "Comma" : "Point";
                         });

}  // namespace
}  // namespace terrak
