#include <cmath>
#include <cstdint>
#include <limits>

#include "numtext/decimal_digits.h"
#include "numtext/numtext.h"

namespace terrak {

// Below 2^62 RoundHalfEven takes one fistp (2^63 - 0.5 already rounds out of the range).
std::int64_t detail::RoundHalfEvenFar(long double value) {
  // From 2^64 on (also infinity and NaN, which the checked arithmetic never lets through) no
  // 64-bit integer is near.
  if (detail::SplitParts(value).exponent >= 64) throw EInvalidOp();
  const std::uint64_t magnitude = detail::RoundMagnitudeToEven(value);
  constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  if (magnitude > kMax + (value < 0 ? 1 : 0)) throw EInvalidOp();
  // Negating in unsigned arithmetic keeps -2^63 in range.
  return static_cast<std::int64_t>(value < 0 ? 0 - magnitude : magnitude);
}

}  // namespace terrak
