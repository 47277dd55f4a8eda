#include <cfenv>
#include <cstdint>

#include "numtext/extended.h"

namespace terrak {

void ResetArithmetic() {
  // All faults masked (the checked operations raise them), precision 64 bits, round to nearest.
  constexpr std::uint16_t kControlWord = 0x037F;
  std::feclearexcept(FE_ALL_EXCEPT);
  asm volatile("fnclex\n\tfldcw %0" : : "m"(kControlWord));
}

}  // namespace terrak
