// (1.5, 8, 8) -> "1.50000000"; (0.125, 8, 2) -> "    0.13"; (1234567890123.456, 8, 8) ->
// "1234567890123.45605000": the digits are first rounded to 18 places with ties to even, then
// to the asked decimals with halves away from zero, and places past the 18 print as "0".
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "numtext/decimal_digits.h"
#include "numtext/numtext.h"
#include "numtext/power_of_ten.h"

namespace terrak {
namespace {

// From 2^120 on, the magnitude has more than 36 integer digits: the exponent form takes over.
constexpr int kMaxFixedPower = 35;
constexpr int kPlaces = kFixedTextDigits;

// The magnitude as s × 10^k with s < 16: below 10 untouched, above divided down in steps.
struct Scaled {
  long double s;
  int k;
};

// Each step divides by 10^q, q = floor(b × 19728 / 65536) for 2^b <= s < 2^(b+1), which is 0
// exactly when b <= 3, that is below 16. Out of line: the common path then keeps its x87
// values in registers.
[[gnu::noinline]] Scaled ScaleDownStepwise(Scaled r) {
  while (r.s >= 16) {
    const int q = detail::DecimalExponentEstimate(detail::SplitParts(r.s).exponent);
    r.k += q;
    r.s = detail::ScaleByPowerOfTenInline(r.s, -q);
  }
  return r;
}

// Below 2^63 the first step comes from comparisons rather than from the exponent bits, which
// would have to be stored and read back; a second step is rare.
Scaled ScaleDown(long double m) {
  if (m < 16) return {m, 0};
  if (!(m < 0x1p63L)) return ScaleDownStepwise({m, 0});
  const int q = detail::DecimalExponentEstimateBelowTwoTo63(m);
  const Scaled r{detail::ScaleByPowerOfTenInline(m, -q), q};
  return r.s < 16 ? r : ScaleDownStepwise(r);
}

constexpr std::uint64_t kTenTo18 = detail::kIntegerPowerOfTen[kPlaces];

// s × 10^17 to the nearest integer, halves to even; s < 16 keeps it below 2^62.
std::uint64_t EighteenPlaces(long double s) {
  return static_cast<std::uint64_t>(
      detail::RoundToEvenByFistp(detail::ScaleByPowerOfTenInline(s, 17)));
}

// The leading place ("0" or "1") and the first `count` of the 18 digits of s × 10^17, rounded
// there with halves away from zero, as one integer.
struct Places {
  bool leading_one;
  int count;
  std::uint64_t digits;
};

// Takes s as the integer it rounds to: passing an x87 value would go through memory.
Places RoundedPlaces(std::uint64_t t, int kept) {
  Places p;
  p.leading_one = t >= kTenTo18;
  if (p.leading_one) t -= kTenTo18;
  p.count = std::min(kept, kPlaces);
  if (kept < kPlaces) {
    // The digit after the kept ones is 5 or more exactly when the dropped part is half a unit.
    const std::uint64_t unit = detail::kIntegerPowerOfTen[kPlaces - kept];
    const std::uint64_t quotient = detail::QuotientByPowerOfTen(t, kPlaces - kept);
    const bool up = t - quotient * unit >= unit / 2;
    t = quotient;
    // A carry out of every kept digit lands in the leading place, which then held "0": t was
    // below 6 × 10^17 whenever it held "1".
    if (up && ++t == detail::kIntegerPowerOfTen[kept]) {
      t = 0;
      p.leading_one = true;
    }
  }
  p.digits = t;
  return p;
}

// " 1.5E+0040": c significant digits, the first before the point, a four-digit exponent.
std::string ExponentText(const Scaled& scaled, bool negative, int width) {
  const int c = std::clamp(width - 8, 2, kPlaces);
  const Places p = RoundedPlaces(EighteenPlaces(scaled.s), c);
  const int exponent = scaled.k + (p.leading_one ? 1 : 0);
  char digit[kPlaces];
  detail::WriteDigits(p.digits, c, digit);

  char body[32];
  char* out = body;
  *out++ = negative ? '-' : ' ';
  *out++ = p.leading_one ? '1' : digit[0];
  *out++ = '.';
  std::memcpy(out, p.leading_one ? digit : digit + 1, static_cast<std::size_t>(c - 1));
  out += c - 1;
  *out++ = 'E';
  *out++ = exponent < 0 ? '-' : '+';
  detail::WriteDigits(static_cast<std::uint64_t>(exponent < 0 ? -exponent : exponent), 4, out);
  out += 4;

  const int length = static_cast<int>(out - body);
  std::string text(static_cast<std::size_t>(std::max(width, length)), ' ');
  const auto size = static_cast<std::size_t>(length);
  std::memcpy(text.data() + text.size() - size, body, size);
  return text;
}

// `size` spaces. Up to 15 (what std::string holds without allocating) they are set as one
// fixed run and the length cut after: a fill of a variable length below 16 compiles to a
// "rep stos" that costs more than forming the whole text.
std::string Spaces(int size) {
  constexpr int kInPlace = 15;
  std::string text(kInPlace, ' ');
  if (size > kInPlace) {
    text.append(static_cast<std::size_t>(size - kInPlace), ' ');
  } else {
    text.resize(static_cast<std::size_t>(size));
  }
  return text;
}

// Most texts have no place past the 18 digits: no call for nothing.
void ZeroFill(char* out, int count) {
  if (count > 0) std::memset(out, '0', static_cast<std::size_t>(count));
}

// "-12.35": the places, the integer ones first, with "0" for every place past the kept ones,
// right-aligned in `width`. Written straight into the string the caller gets.
std::string FixedForm(const Places& p, bool negative, int integer_digits, int decimals, int width) {
  const int length = (negative ? 1 : 0) + (p.leading_one ? 1 : 0) + integer_digits +
                     (decimals > 0 ? 1 + decimals : 0);
  const int padding = std::max(width - length, 0);
  std::string text = Spaces(padding + length);
  char* out = text.data() + padding;
  if (negative) *out++ = '-';
  if (p.leading_one) *out++ = '1';
  if (p.count <= integer_digits) {
    detail::WriteDigits(p.digits, p.count, out);
    ZeroFill(out + p.count, integer_digits - p.count);
    out += integer_digits;
    if (decimals > 0) {
      *out++ = '.';
      ZeroFill(out, decimals);
    }
  } else {
    const int kept_decimals = p.count - integer_digits;
    const std::uint64_t whole = detail::QuotientByPowerOfTen(p.digits, kept_decimals);
    detail::WriteDigits(whole, integer_digits, out);
    out += integer_digits;
    *out++ = '.';
    detail::WriteDigits(p.digits - whole * detail::kIntegerPowerOfTen[kept_decimals], kept_decimals,
                        out);
    ZeroFill(out + kept_decimals, decimals - kept_decimals);
  }
  return text;
}

// The text of a finite magnitude with its sign. Inlined into both entries, so the magnitude stays
// on the x87 stack rather than passing through memory as an argument.
[[gnu::always_inline]] inline std::string MagnitudeText(long double m, bool negative, int width,
                                                        int decimals) {
  width = std::min(width, kFixedTextMaxWidth);
  decimals = std::clamp(decimals, 0, kFixedTextMaxDecimals);
  const Scaled scaled = ScaleDown(m);
  if (scaled.k > kMaxFixedPower) return ExponentText(scaled, negative, width);

  const int integer_digits = scaled.k + 1;
  const Places p = RoundedPlaces(EighteenPlaces(scaled.s), integer_digits + decimals);
  return FixedForm(p, negative, integer_digits, decimals, width);
}

}  // namespace

std::string FixedText(long double value, int width, int decimals) {
  const long double m = std::fabs(value);
  bool negative;
  // A finite non-zero value shows its sign by comparison, without reading its bits back.
  if (m != 0 && m < 0x1p63L) {
    negative = value < 0;
  } else {
    const detail::Parts parts = detail::SplitParts(value);
    if (parts.exponent == detail::kNonFiniteExponent) return detail::NonFiniteText(parts);
    negative = parts.negative;
  }
  return MagnitudeText(m, negative, width, decimals);
}

// A stored value's sign and class are read from its bits in an integer register, which an x87
// value could only give by a store its loads cannot be forwarded from; widening it is exact.
std::string FixedText(double value, int width, int decimals) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  constexpr std::uint64_t kExponentBits = 0x7FF0'0000'0000'0000;
  if ((bits & kExponentBits) == kExponentBits) {
    return FixedText(static_cast<long double>(value), width, decimals);
  }
  return MagnitudeText(std::fabs(value), (bits >> 63) != 0, width, decimals);
}

}  // namespace terrak
