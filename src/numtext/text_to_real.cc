// The real reader: every digit, before and after the decimal mark, is gathered into one
// integer in extended precision, which is then scaled by the power of ten that the fraction
// digits and the exponent give.
#include <cmath>
#include <cstdint>
#include <string_view>

#include "numtext/numtext.h"
#include "numtext/power_of_ten.h"
#include "numtext/reject.h"

namespace terrak {
namespace {

// Exponent digits are taken only while the exponent read so far is below this.
constexpr int kExponentLimit = 500;

unsigned DigitOf(char c) {
  return static_cast<unsigned char>(c) - '0';
}

const char* SkipDigits(const char* p, const char* end) {
  while (p != end && DigitOf(*p) <= 9) ++p;
  return p;
}

// value * 10 + digit over a long run of digits, each step rounded to the 64-bit significand.
[[gnu::noinline]] long double GatherRounded(std::string_view integer, std::string_view fraction) {
  long double value = 0;
  for (const char c : integer) value = value * 10 + DigitOf(c);
  for (const char c : fraction) value = value * 10 + DigitOf(c);
  return value;
}

// The integer digits and then the fraction digits as one integer. Up to 19 digits the value
// stays below 2^64, where every step is exact, so a 64-bit integer does the same work.
long double Gather(std::string_view integer, std::string_view fraction) {
  if (integer.size() + fraction.size() > 19) return GatherRounded(integer, fraction);
  std::uint64_t value = 0;
  for (const char c : integer) value = value * 10 + DigitOf(c);
  for (const char c : fraction) value = value * 10 + DigitOf(c);
  return static_cast<long double>(value);
}

}  // namespace

long double TextToReal(std::string_view text) {
  const char mark = DecimalMark();
  const char* p = text.data();
  const char* const end = p + text.size();

  while (p != end && *p == ' ') ++p;
  bool negative = false;
  if (p != end && (*p == '-' || *p == '+')) {
    negative = *p == '-';
    ++p;
  }

  const char* const integer_start = p;
  p = SkipDigits(p, end);
  const std::string_view integer(integer_start, p);
  std::string_view fraction;
  if (p != end && *p == mark) {
    const char* const fraction_start = ++p;
    p = SkipDigits(p, end);
    fraction = std::string_view(fraction_start, p);
  }
  if (p == integer_start) detail::Reject<detail::ReadAs::FloatingPoint>(text);

  int exponent = 0;
  if (p != end && (*p == 'E' || *p == 'e')) {
    ++p;
    bool exponent_negative = false;
    if (p != end && (*p == '-' || *p == '+')) {
      exponent_negative = *p == '-';
      ++p;
    }
    for (; p != end && DigitOf(*p) <= 9 && exponent < kExponentLimit; ++p) {
      exponent = exponent * 10 + static_cast<int>(DigitOf(*p));
    }
    if (exponent_negative) exponent = -exponent;
  }

  while (p != end && *p == ' ') ++p;
  if (p != end) detail::Reject<detail::ReadAs::FloatingPoint>(text);

  const long double gathered = Gather(integer, fraction);
  // The exponent stays below 5000; only a long run of fraction digits passes 10^-5120.
  const std::int64_t power = exponent - static_cast<std::int64_t>(fraction.size());
  long double magnitude;
  if (power > 0) {
    // An infinite gathered integer only grows, so one check covers both.
    magnitude = detail::ScaleByPowerOfTen(gathered, static_cast<int>(power));
    if (std::isinf(magnitude)) detail::Reject<detail::ReadAs::FloatingPoint>(text);
  } else {
    // Dividing never overflows: only the gathered integer can be out of range.
    if (std::isinf(gathered)) detail::Reject<detail::ReadAs::FloatingPoint>(text);
    magnitude = detail::ScaleDownByPowerOfTen(gathered, -power);
  }
  return negative ? -magnitude : magnitude;
}

}  // namespace terrak
