// 2.5 -> "2,5", 1E15 -> "1E15", 0.00001 -> "1E-5" (with "," as the mark): 15 significant digits
// at most, rounded from an 18-digit intermediate, no trailing zeros, no "+" in the exponent.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "numtext/decimal_digits.h"
#include "numtext/numtext.h"
#include "numtext/power_of_ten.h"

namespace terrak {
namespace {

constexpr int kSignificant = 15;
// The intermediate the 15 digits are rounded from.
constexpr int kPlaces = 18;
constexpr std::uint64_t kTenTo18 = detail::kIntegerPowerOfTen[kPlaces];
constexpr std::uint64_t kTenTo15 = detail::kIntegerPowerOfTen[kSignificant];

// The digits of the magnitude, rounded to 15 places, as 0.D × 10^exponent.
struct Rounded {
  char digits[kSignificant];
  int count;  // without trailing zeros
  int exponent;
};

Rounded RoundToSignificant(long double m, int binary_exponent) {
  Rounded r;
  r.exponent = detail::DecimalExponentEstimate(binary_exponent) + 1;
  std::uint64_t places =
      detail::RoundMagnitudeToEven(detail::ScaleByPowerOfTenInline(m, kPlaces - r.exponent));
  if (places >= kTenTo18) {
    places = detail::RoundMagnitudeToEven(
        detail::ScaleByPowerOfTenInline(static_cast<long double>(places), -1));
    ++r.exponent;
  }
  // 18 places: the last three decide the 15th by their first digit.
  std::uint64_t kept = places / 1000;
  if (places % 1000 >= 500) ++kept;
  if (kept == kTenTo15) {
    kept /= 10;
    ++r.exponent;
  }
  detail::WriteDigits(kept, kSignificant, r.digits);
  r.count = kSignificant;
  while (r.count > 1 && r.digits[r.count - 1] == '0') --r.count;
  return r;
}

char* Append(char* out, const char* from, int count) {
  std::memcpy(out, from, static_cast<std::size_t>(count));
  return out + count;
}

}  // namespace

std::string GeneralText(long double value) {
  const detail::Parts parts = detail::SplitParts(value);
  if (parts.exponent == detail::kNonFiniteExponent) return detail::NonFiniteText(parts);
  if (parts.exponent == detail::kZeroOrDenormalExponent) return "0";
  const Rounded r = RoundToSignificant(std::fabs(value), parts.exponent);
  const char mark = DecimalMark();

  char buffer[40];
  char* out = buffer;
  if (parts.negative) *out++ = '-';
  if (r.exponent > kSignificant || r.exponent < -3) {
    *out++ = r.digits[0];
    if (r.count > 1) {
      *out++ = mark;
      out = Append(out, r.digits + 1, r.count - 1);
    }
    *out++ = 'E';
    int power = r.exponent - 1;
    if (power < 0) {
      *out++ = '-';
      power = -power;
    }
    const int power_digits = power >= 1000 ? 4 : power >= 100 ? 3 : power >= 10 ? 2 : 1;
    detail::WriteDigits(static_cast<std::uint64_t>(power), power_digits, out);
    out += power_digits;
  } else if (r.exponent <= 0) {
    *out++ = '0';
    *out++ = mark;
    std::memset(out, '0', static_cast<std::size_t>(-r.exponent));
    out += -r.exponent;
    out = Append(out, r.digits, r.count);
  } else if (r.count <= r.exponent) {
    out = Append(out, r.digits, r.count);
    std::memset(out, '0', static_cast<std::size_t>(r.exponent - r.count));
    out += r.exponent - r.count;
  } else {
    out = Append(out, r.digits, r.exponent);
    *out++ = mark;
    out = Append(out, r.digits + r.exponent, r.count - r.exponent);
  }
  return std::string(buffer, out);
}

}  // namespace terrak
