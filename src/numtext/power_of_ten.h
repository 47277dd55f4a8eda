// Scaling by a power of ten in three steps, each factor and each step rounded to 64 bits:
// 10^(p mod 32), then 10^(32 * (p/32 mod 16)), then 10^(512 * (p/512)).
#pragma once

namespace terrak {

// x * 10^p for p >= 0, x / 10^-p for p < 0; |p| below 5120. Faults are not checked here:
// an out-of-range result comes back as infinity or zero for the caller to judge.
long double ScaleByPowerOfTen(long double x, int p);

}  // namespace terrak
