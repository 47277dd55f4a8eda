// Any text, under either decimal mark, either reads to a finite value or is rejected with
// exactly its own message. Where the text is a plain decimal number, the C library's strtold
// reads it too (the mark turned into its "."), and the two must agree: exactly within 19 digits
// and powers of ten from -27 to 27, elsewhere within the roundings of the digit-by-digit
// gathering and the three scaling steps; and a plain text well inside the range must read.
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "numtext/extended.h"
#include "numtext/numtext.h"
#include "numtext/power_of_ten.h"

namespace {

// A text of spaces (code 32 only), one sign, digits with at most one "." among them, an
// optional "E" or "e" with a sign and digits (none counts as the exponent 0), and spaces.
struct PlainNumber {
  bool negative = false;
  int digits = 0;  // integer and fraction digits
  int fraction_digits = 0;
  std::string exponent_digits;
  bool exponent_negative = false;
};

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

std::optional<PlainNumber> ParsePlain(std::string_view text) {
  PlainNumber number;
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) number.negative = text[i++] == '-';
  bool point = false;
  for (; i < text.size() && (IsDigit(text[i]) || (text[i] == '.' && !point)); ++i) {
    if (text[i] == '.') {
      point = true;
    } else {
      ++number.digits;
      if (point) ++number.fraction_digits;
    }
  }
  if (number.digits == 0 && !point) return std::nullopt;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
      number.exponent_negative = text[i++] == '-';
    }
    for (; i < text.size() && IsDigit(text[i]); ++i) number.exponent_digits += text[i];
  }
  while (i < text.size() && text[i] == ' ') ++i;
  if (i != text.size()) return std::nullopt;
  return number;
}

// The exponent digits the reader takes: one by one while the exponent is below 500. Nothing
// when a digit would be left over.
std::optional<int> TakenExponent(const PlainNumber& number) {
  int exponent = 0;
  std::size_t i = 0;
  for (; i < number.exponent_digits.size() && exponent < 500; ++i) {
    exponent = exponent * 10 + (number.exponent_digits[i] - '0');
  }
  if (i != number.exponent_digits.size()) return std::nullopt;
  return number.exponent_negative ? -exponent : exponent;
}

[[noreturn]] void Fail(const char* what, std::string_view text, long double ours,
                       long double c_library) {
  std::fprintf(stderr, "%s: '%.*s' read %.21Lg, strtold %.21Lg\n", what,
               static_cast<int>(text.size()), text.data(), ours, c_library);
  std::abort();
}

void CheckAgainstStrtold(std::string_view text, char mark) {
  terrak::SetDecimalMark(mark);
  std::optional<long double> ours;
  try {
    ours = terrak::TextToReal(text);
    if (!std::isfinite(*ours)) Fail("not finite", text, *ours, 0);
  } catch (const terrak::EConvertError& e) {
    if (e.Message() != "'" + std::string(text) + "' is not a valid floating point value") {
      Fail("wrong message", text, 0, 0);
    }
  }

  // The C library's form: the mark becomes "." and a "." becomes "," (which it refuses).
  std::string c_text(text);
  if (mark != '.') {
    for (char& c : c_text) {
      if (c == mark) {
        c = '.';
      } else if (c == '.') {
        c = mark;
      }
    }
  }
  const std::optional<PlainNumber> plain = ParsePlain(c_text);
  if (ours && !plain) Fail("read a text that is no plain number", text, *ours, 0);
  if (!plain) return;
  const std::optional<int> exponent = TakenExponent(*plain);
  if (ours && !exponent) Fail("read a text with an exponent digit left over", text, *ours, 0);
  if (!exponent) return;

  if (plain->digits == 0) {  // a lone mark: zero with the sign
    if (ours && (*ours != 0 || std::signbit(*ours) != plain->negative)) {
      Fail("lone mark", text, *ours, 0);
    }
    if (!ours) Fail("rejected a lone mark", text, 0, 0);
    return;
  }
  const long power = static_cast<long>(*exponent) - plain->fraction_digits;
  if (power <= -terrak::detail::kPowerOfTenLimit) {
    // The divisor is beyond the extended range: the quotient is zero.
    if (ours && *ours != 0) Fail("beyond the largest divisor", text, *ours, 0);
    return;
  }

  const long double c_library = std::strtold(c_text.c_str(), nullptr);
  if (!ours) {
    // Well inside the range, with a gathered integer that fits, the text must read.
    if (plain->digits <= 4900 && std::fabs(c_library) < 1e4900L) {
      Fail("rejected a plain number", text, 0, c_library);
    }
    return;
  }
  if (std::isinf(c_library)) {
    if (std::fabs(*ours) < 1.1e4932L)
      Fail("strtold overflows, ours is far", text, *ours, c_library);
    return;
  }
  if (plain->digits <= 19 && power >= -27 && power <= 27) {
    if (*ours != c_library) Fail("differs where both round once", text, *ours, c_library);
    return;
  }
  // Each gathering step past 2^64 and each of the three scaling steps (factor and product)
  // rounds once; strtold rounds once. A result among the denormals keeps an absolute error.
  const long double relative = (2.0L * plain->digits + 8) * 0x1p-64L;
  const long double tolerance = relative * std::fabs(c_library) + 8 * LDBL_TRUE_MIN;
  if (std::fabs(*ours - c_library) > tolerance) Fail("differs", text, *ours, c_library);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  terrak::ResetArithmetic();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const char mark : {',', '.'}) CheckAgainstStrtold(text, mark);
  return 0;
}
