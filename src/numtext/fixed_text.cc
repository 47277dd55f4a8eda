// (1.5, 8, 8) -> "1.50000000"; (0.125, 8, 2) -> "    0.13"; (1234567890123.456, 8, 8) ->
// "1234567890123.45605000": the digits are first rounded to 18 places with ties to even, then
// to the asked decimals with halves away from zero, and places past the 18 print as "0".
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "numtext/decimal_digits.h"
#include "numtext/numtext.h"

namespace terrak {
namespace {

constexpr int kMaxWidth = 255;
constexpr int kMaxDecimals = 216;
// From 2^120 on, the magnitude has more than 36 integer digits: the exponent form takes over.
constexpr int kMaxFixedPower = 35;
constexpr int kPlaces = 18;

// The magnitude as s × 10^k with s < 16: below 10 untouched, above divided down in steps.
struct Scaled {
  long double s;
  int k;
};

Scaled ScaleDown(long double m) {
  Scaled r{m, 0};
  if (m < 10) return r;
  // The step q = floor(b × 19728 / 65536) is 0 exactly when b <= 3, that is below 16.
  while (r.s >= 16) {
    const int q = detail::DecimalExponentEstimate(detail::SplitParts(r.s).exponent);
    r.k += q;
    r.s = detail::ScaleByPowerOfTenInline(r.s, -q);
  }
  return r;
}

constexpr auto kPowersOfTen = [] {
  std::array<std::uint64_t, kPlaces + 1> powers{1};
  for (int i = 1; i <= kPlaces; ++i) powers[i] = powers[i - 1] * 10;
  return powers;
}();
constexpr std::uint64_t kTenTo18 = kPowersOfTen[kPlaces];

// The leading place ("0" or "1") and the first `count` of the 18 digits of s × 10^17, rounded
// there with halves away from zero.
struct Places {
  bool leading_one;
  int count;
  char digit[kPlaces];
};

Places RoundedPlaces(long double s, int kept) {
  Places p;
  std::uint64_t t = detail::RoundMagnitudeToEven(detail::ScaleByPowerOfTenInline(s, 17));
  p.leading_one = t >= kTenTo18;
  if (p.leading_one) t -= kTenTo18;
  p.count = std::min(kept, kPlaces);
  if (kept < kPlaces) {
    // The digit after the kept ones is 5 or more exactly when the dropped part is half a unit.
    const std::uint64_t unit = kPowersOfTen[kPlaces - kept];
    const bool up = t % unit >= unit / 2;
    t /= unit;
    // A carry out of every kept digit lands in the leading place, which then held "0": t was
    // below 6 × 10^17 whenever it held "1".
    if (up && ++t == kPowersOfTen[kept]) {
      t = 0;
      p.leading_one = true;
    }
  }
  detail::WriteDigits(t, p.count, p.digit);
  return p;
}

// " 1.5E+0040": c significant digits, the first before the point, a four-digit exponent.
std::string ExponentText(const Scaled& scaled, bool negative, int width) {
  const int c = std::clamp(width - 8, 2, kPlaces);
  const Places p = RoundedPlaces(scaled.s, c);
  const int exponent = scaled.k + (p.leading_one ? 1 : 0);

  char body[32];
  char* out = body;
  *out++ = negative ? '-' : ' ';
  *out++ = p.leading_one ? '1' : p.digit[0];
  *out++ = '.';
  std::memcpy(out, p.leading_one ? p.digit : p.digit + 1, c - 1);
  out += c - 1;
  *out++ = 'E';
  *out++ = exponent < 0 ? '-' : '+';
  detail::WriteDigits(static_cast<std::uint64_t>(exponent < 0 ? -exponent : exponent), 4, out);
  out += 4;

  const int length = static_cast<int>(out - body);
  std::string text(std::max(width, length), ' ');
  std::memcpy(text.data() + text.size() - length, body, length);
  return text;
}

// Copies places [from, to) of the digits, with "0" for every place past the kept ones.
char* CopyPlaces(const Places& p, int from, int to, char* out) {
  const int stored = std::max(std::min(to, p.count) - from, 0);
  if (stored > 0) std::memcpy(out, p.digit + from, stored);
  std::memset(out + stored, '0', to - from - stored);
  return out + (to - from);
}

}  // namespace

std::string FixedText(long double value, int width, int decimals) {
  const detail::Parts parts = detail::SplitParts(value);
  // Never reached from the checked arithmetic; a plain mark keeps the scaling loop finite.
  if (parts.exponent == detail::kNonFiniteExponent) {
    if (parts.significand << 1 != 0) return "NAN";
    return parts.negative ? "-INF" : "INF";
  }

  width = std::min(width, kMaxWidth);
  decimals = std::clamp(decimals, 0, kMaxDecimals);
  const bool negative = parts.negative;
  const Scaled scaled = ScaleDown(std::fabs(value));
  if (scaled.k > kMaxFixedPower) return ExponentText(scaled, negative, width);

  const int integer_digits = scaled.k + 1;
  const Places p = RoundedPlaces(scaled.s, integer_digits + decimals);
  const int length = (negative ? 1 : 0) + (p.leading_one ? 1 : 0) + integer_digits +
                     (decimals > 0 ? 1 + decimals : 0);
  std::string text(std::max(width, length), ' ');
  char* out = text.data() + text.size() - length;
  if (negative) *out++ = '-';
  if (p.leading_one) *out++ = '1';
  out = CopyPlaces(p, 0, integer_digits, out);
  if (decimals > 0) {
    *out++ = '.';
    CopyPlaces(p, integer_digits, integer_digits + decimals, out);
  }
  return text;
}

}  // namespace terrak
