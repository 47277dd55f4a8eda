// (1.5, 8, 8) -> "1.50000000"; (0.125, 8, 2) -> "    0.13"; (1234567890123.456, 8, 8) ->
// "1234567890123.45605000": the digits are first rounded to 18 places with ties to even, then
// to the asked decimals with halves away from zero, and places past the 18 print as "0".
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "numtext/decimal_digits.h"
#include "numtext/numtext.h"
#include "numtext/power_of_ten.h"

namespace terrak {
namespace {

constexpr int kMaxWidth = 255;
constexpr int kMaxDecimals = 216;
// From 2^120 on, the magnitude has more than 36 integer digits: the exponent form takes over.
constexpr int kMaxFixedPower = 35;
constexpr int kPlaces = 18;
constexpr std::uint64_t kTenTo18 = 1'000'000'000'000'000'000;

// The magnitude as s × 10^k with s < 16: below 10 untouched, above divided down in steps.
struct Scaled {
  long double s;
  int k;
};

Scaled ScaleDown(long double m) {
  Scaled r{m, 0};
  if (m < 10) return r;
  for (;;) {
    const int q = detail::DecimalExponentEstimate(detail::BinaryExponent(r.s));
    if (q == 0) return r;
    r.k += q;
    r.s = ScaleByPowerOfTen(r.s, -q);
  }
}

// The leading place (place[0], "0" or "1") and the 18 digits of s × 10^17 (place[1..18]),
// rounded to `kept` digits with halves away from zero; the digits past those are stale.
struct Places {
  char place[1 + kPlaces];
  bool leading_one() const { return place[0] == '1'; }
};

Places RoundedPlaces(long double s, int kept) {
  Places p;
  auto t = static_cast<std::uint64_t>(detail::RoundToEven(ScaleByPowerOfTen(s, 17)));
  p.place[0] = '0';
  if (t >= kTenTo18) {
    p.place[0] = '1';
    t -= kTenTo18;
  }
  detail::WriteDigits(t, kPlaces, p.place + 1);
  if (kept < kPlaces && p.place[kept + 1] >= '5') {
    // The leading place is never "9", so the carry stops there at the latest.
    int i = kept;
    while (p.place[i] == '9') p.place[i--] = '0';
    ++p.place[i];
  }
  return p;
}

// " 1.5E+0040": c significant digits, the first before the point, a four-digit exponent.
std::string ExponentText(const Scaled& scaled, bool negative, int width) {
  const int c = std::clamp(width - 8, 2, kPlaces);
  const Places p = RoundedPlaces(scaled.s, c);
  const char* digits = p.leading_one() ? p.place : p.place + 1;
  const int exponent = scaled.k + (p.leading_one() ? 1 : 0);

  char body[32];
  char* out = body;
  *out++ = negative ? '-' : ' ';
  *out++ = digits[0];
  *out++ = '.';
  std::memcpy(out, digits + 1, c - 1);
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

// Copies places [from, to) of the 18 digits, with "0" for every place past them.
char* CopyPlaces(const Places& p, int from, int to, char* out) {
  const int stored = std::max(std::min(to, kPlaces) - from, 0);
  if (stored > 0) std::memcpy(out, p.place + 1 + from, stored);
  std::memset(out + stored, '0', to - from - stored);
  return out + (to - from);
}

}  // namespace

std::string FixedText(long double value, int width, int decimals) {
  // Never reached from the checked arithmetic; a plain mark keeps the scaling loop finite.
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";

  width = std::min(width, kMaxWidth);
  decimals = std::clamp(decimals, 0, kMaxDecimals);
  const bool negative = std::signbit(value);
  const Scaled scaled = ScaleDown(std::fabs(value));
  if (scaled.k > kMaxFixedPower) return ExponentText(scaled, negative, width);

  const int integer_digits = scaled.k + 1;
  const Places p = RoundedPlaces(scaled.s, integer_digits + decimals);
  const int length = (negative ? 1 : 0) + (p.leading_one() ? 1 : 0) + integer_digits +
                     (decimals > 0 ? 1 + decimals : 0);
  std::string text(std::max(width, length), ' ');
  char* out = text.data() + text.size() - length;
  if (negative) *out++ = '-';
  if (p.leading_one()) *out++ = '1';
  out = CopyPlaces(p, 0, integer_digits, out);
  if (decimals > 0) {
    *out++ = '.';
    CopyPlaces(p, integer_digits, integer_digits + decimals, out);
  }
  return text;
}

}  // namespace terrak
