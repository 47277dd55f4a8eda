#include <cstdint>

#include "numtext/decimal_digits.h"
#include "numtext/numtext.h"

namespace terrak {

std::int64_t RoundHalfEven(long double value) {
  const long double rounded = detail::RoundToEven(value);
  // Also false for a NaN, which the checked arithmetic never lets through.
  if (!(rounded >= -0x1p63L && rounded < 0x1p63L)) throw EInvalidOp();
  return static_cast<std::int64_t>(rounded);
}

}  // namespace terrak
