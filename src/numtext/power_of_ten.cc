#include "numtext/power_of_ten.h"

#include <cstdlib>

namespace terrak::detail {

long double ScaleByPowerOfTen(long double x, int p) {
  const auto n = static_cast<unsigned>(std::abs(p));
  const long double factors[3] = {kPowerOfTen[n % 32], kPowerOfTenBy32[(n / 32) % 16],
                                  kPowerOfTenBy512[n / 512]};
  for (int step = 0; step < 3; ++step) {
    if (step > 0 && factors[step] == 1) continue;
    x = p >= 0 ? x * factors[step] : x / factors[step];
  }
  return x;
}

}  // namespace terrak::detail
