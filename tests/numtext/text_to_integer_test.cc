#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "numtext/numtext.h"
#include "support/read_outcome.h"

namespace terrak {
namespace {

using Outcome = ReadOutcome<std::int32_t>;

Outcome Read(const std::string& text) {
  return ReadWith<std::int32_t>([](const std::string& t) { return TextToInteger(t); }, text);
}

struct AcceptCase {
  const char* text;
  std::int32_t value;
};

TEST(TextToInteger, ReadsDecimalAndHexadecimalTexts) {
  const AcceptCase cases[] = {
      {"100", 100},
      {" 100", 100},
      {"   -12", -12},
      {"+7", 7},
      {"-0", 0},
      {"0", 0},
      {"007", 7},
      {"$1F", 31},
      {"x1F", 31},
      {"X1f", 31},
      {"0x1F", 31},
      {"0X1f", 31},
      {"  $ff", 255},
      {"$0000000001", 1},  // leading zeros never trip the digit guard
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"+0002147483647", 2147483647},
      {"$7FFFFFFF", 2147483647},
      {"$FFFFFFFF", -1},  // the value is held in 32 bits
      {"$80000000", INT32_MIN},
      {"x10000000", 268435456},
  };
  for (const auto& c : cases) {
    const Outcome got = Read(c.text);
    EXPECT_EQ(got.value, c.value) << '"' << c.text << "\" " << got.message;
  }
}

TEST(TextToInteger, RejectsWithTheTextUnchanged) {
  const std::string cases[] = {
      "100 ",  // a trailing space
      "", " ",
      "-$1F",  // a sign before a hexadecimal prefix
      "+x1", "-0x1F", "0x", "$", "x", "-", "+", "+-1", "--1", "- 1", "1 0",
      "\t1",  // only code 32 counts as a space
      "00x1F", "1x", "$1G", "0x1F ", "2147483648", "-2147483649", "21474836470", "$100000000",
      "$FFFFFFFFF", "1,5", "1.5", "1e3",
      // From 2^32 on a 32-bit value would wrap round to a small one.
      "4294967296", "4294967299", "-4294967296", "+4294967297", "0004294967296",
      "\xd9\xa1",  // an Arabic-Indic one
  };
  for (const auto& text : cases) {
    const Outcome got = Read(text);
    EXPECT_EQ(got.value, std::nullopt) << '"' << text << '"';
    EXPECT_EQ(got.message, "'" + text + "' is not a valid integer value");
  }
}

// Written apart from the reader: a state table decides the form, a 64-bit integer holds the
// exact value, and the range is checked once at the end.
enum Class { Space, Sign, Zero, Digit, HexLetter, X, Dollar, Other, ClassCount };
enum State { Start, Signed, LoneZero, Decimal, HexPrefix, Hex, Rejected, StateCount };

Class ClassOf(char c) {
  if (c == ' ') return Space;
  if (c == '+' || c == '-') return Sign;
  if (c == '0') return Zero;
  if (c >= '1' && c <= '9') return Digit;
  if ((c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f')) return HexLetter;
  if (c == 'x' || c == 'X') return X;
  if (c == '$') return Dollar;
  return Other;
}

// S start, G signed, Z a lone "0", D decimal, P hexadecimal prefix, H hexadecimal, R rejected.
constexpr State S = Start, G = Signed, Z = LoneZero, D = Decimal, P = HexPrefix, H = Hex,
                R = Rejected;
// clang-format off
constexpr State kNext[StateCount][ClassCount] = {
  //      space sign "0" 1-9 A-F  x   "$" other
  /* S */ {S,   G,   Z,   D,  R,  P,  P,  R},
  /* G */ {R,   R,   D,   D,  R,  R,  R,  R},
  /* Z */ {R,   R,   D,   D,  R,  P,  R,  R},
  /* D */ {R,   R,   D,   D,  R,  R,  R,  R},
  /* P */ {R,   R,   H,   H,  H,  R,  R,  R},
  /* H */ {R,   R,   H,   H,  H,  R,  R,  R},
  /* R */ {R,   R,   R,   R,  R,  R,  R,  R},
};
// clang-format on

std::optional<std::int32_t> ReferenceRead(const std::string& text) {
  State state = Start;
  bool negative = false;
  std::int64_t value = 0;
  for (const char c : text) {
    state = kNext[state][ClassOf(c)];
    if (state == Signed) negative = c == '-';
    if (state == Decimal || state == LoneZero) value = value * 10 + (c - '0');
    if (state == Hex) value = value * 16 + (c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
  }
  if (state == LoneZero) return 0;
  if (state == Decimal) {
    value = negative ? -value : value;
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(value);
  }
  if (state == Hex && value <= UINT32_MAX) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
  }
  return std::nullopt;
}

// Texts of up to 15 characters, so that the reference's 64-bit value cannot wrap. Half are
// free strings over the alphabet; half are built as a number, so that many are accepted.
std::string RandomText(std::mt19937_64& random) {
  static const std::string alphabet = "0123456789012345678901234567890+-$xX aFg";
  static const std::string prefixes[] = {"", "", "", "-", "+", "$", "x", "X", "0x", "0X", "-$"};
  auto pick = [&](std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
  };
  std::string text;
  if (pick(2) == 0) {
    const std::size_t length = pick(16);
    for (std::size_t i = 0; i < length; ++i) text += alphabet[pick(alphabet.size())];
    return text;
  }
  text.append(pick(3), ' ');
  text += prefixes[pick(std::size(prefixes))];
  const bool hex = text.find_first_of("$xX") != std::string::npos;
  const std::size_t digits = pick(hex ? 10 : 12);
  for (std::size_t i = 0; i < digits; ++i) {
    text += hex ? "0123456789ABCDEFabcdef"[pick(22)] : static_cast<char>('0' + pick(10));
  }
  if (pick(8) == 0) text.insert(pick(text.size() + 1), 1, alphabet[pick(alphabet.size())]);
  return text.substr(0, 15);
}

TEST(TextToInteger, AgreesWithAnIndependentReadingOnRandomTexts) {
  std::mt19937_64 random(20261217);
  int accepted = 0;
  for (int i = 0; i < 50000; ++i) {
    const std::string text = RandomText(random);
    const std::optional<std::int32_t> expected = ReferenceRead(text);
    const Outcome got = Read(text);
    ASSERT_EQ(got.value, expected) << '"' << text << '"';
    if (!expected) {
      ASSERT_EQ(got.message, "'" + text + "' is not a valid integer value");
    }
    accepted += expected.has_value();
  }
  // The texts must reach both outcomes for the comparison to mean anything.
  EXPECT_GT(accepted, 10000);
  EXPECT_LT(accepted, 40000);
}

}  // namespace
}  // namespace terrak
