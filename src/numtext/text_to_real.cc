// The real reader: every digit, before and after the decimal mark, is gathered into one
// integer in extended precision, which is then scaled by the power of ten that the fraction
// digits and the exponent give.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "numtext/errors.h"
#include "numtext/numtext.h"
#include "numtext/power_of_ten.h"

namespace terrak {
namespace {

// Exponent digits are taken only while the exponent read so far is below this.
constexpr int kExponentLimit = 500;
// 10^5120 and beyond are past the extended range: dividing by such a factor leaves zero.
constexpr std::int64_t kPowerLimit = 5120;

[[noreturn, gnu::cold, gnu::noinline]] void Reject(std::string_view text) {
  std::string message;
  message.reserve(text.size() + 41);
  message += '\'';
  message += text;
  message += "' is not a valid floating point value";
  throw EConvertError(std::move(message));
}

unsigned DigitOf(char c) {
  return static_cast<unsigned char>(c) - '0';
}

// Gathers value * 10 + digit, each step rounded to the 64-bit significand. While the value
// stays below 2^64 every step is exact, so a 64-bit integer does the same work faster; the
// x87 takes over from the first step that could round.
class DigitGatherer {
 public:
  void Add(unsigned digit) {
    if (!wide_) {
      if (exact_ <= kExactLimit) {
        exact_ = exact_ * 10 + digit;
        return;
      }
      value_ = static_cast<long double>(exact_);
      wide_ = true;
    }
    value_ = value_ * 10 + digit;
  }
  long double Value() const { return wide_ ? value_ : static_cast<long double>(exact_); }

 private:
  // The largest value that takes any digit without passing 2^64 - 1.
  static constexpr std::uint64_t kExactLimit = (UINT64_MAX - 9) / 10;

  std::uint64_t exact_ = 0;
  long double value_ = 0;
  bool wide_ = false;
};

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

  const char* const digits_start = p;
  DigitGatherer gathered;
  for (; p != end && DigitOf(*p) <= 9; ++p) gathered.Add(DigitOf(*p));
  std::int64_t fraction_digits = 0;
  if (p != end && *p == mark) {
    ++p;
    const char* const fraction_start = p;
    for (; p != end && DigitOf(*p) <= 9; ++p) gathered.Add(DigitOf(*p));
    fraction_digits = p - fraction_start;
  }
  if (p == digits_start) Reject(text);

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
  if (p != end) Reject(text);

  const long double integer = gathered.Value();
  if (std::isinf(integer)) Reject(text);
  // The exponent stays below 5000, so only a long run of fraction digits can pass the limit.
  const std::int64_t power = exponent - fraction_digits;
  const long double magnitude =
      power <= -kPowerLimit ? 0.0L : ScaleByPowerOfTen(integer, static_cast<int>(power));
  if (std::isinf(magnitude)) Reject(text);
  return negative ? -magnitude : magnitude;
}

}  // namespace terrak
