// Reading and setting the x87 control word and status word from a test.
#pragma once

#include <cstdint>

namespace terrak {

inline std::uint16_t ControlWord() {
  std::uint16_t word;
  asm volatile("fnstcw %0" : "=m"(word));
  return word;
}

inline void SetControlWord(std::uint16_t word) {
  asm volatile("fldcw %0" : : "m"(word));
}

// The six exception flags of the status word: invalid, denormal, zero divide, overflow,
// underflow, precision.
inline std::uint16_t PendingExceptions() {
  std::uint16_t word;
  asm volatile("fnstsw %0" : "=m"(word));
  return word & 0x3F;
}

}  // namespace terrak
