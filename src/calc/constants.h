// The constants of the formulas, at the full 64-bit significand of the x87.
#pragma once

#include "numtext/extended.h"

namespace terrak {

inline constexpr Extended kPi = 3.141592653589793238462643383279502884L;
inline constexpr Extended kTwoPi = 2 * kPi.value();  // exact: doubling keeps every bit
// Formed as (2π)·π, rounded once to 64 bits, not as the nearest value to 2π².
inline constexpr Extended kTwoPiSquared = kTwoPi.value() * kPi.value();
// Angle steel acts as a round bar of 0.95 times its width.
inline constexpr Extended kAngleSteelScale = 0.95L;
// A rod's second logarithm, of its length ratio, counts half.
inline constexpr Extended kRodLengthRatioWeight = 0.5L;

}  // namespace terrak
