// Shared steps of the two formats: the binary exponent of an x87 value, rounding to an integer
// with ties to even, and writing a run of decimal digits.
#pragma once

#include <cstdint>
#include <cstring>

namespace terrak::detail {

// b with 2^b <= x < 2^(b+1), for a normal, finite, non-zero x.
inline int BinaryExponent(long double x) {
  // The x87 format keeps the biased exponent in the 15 bits after the 64-bit significand.
  unsigned char bytes[sizeof(long double)];
  std::memcpy(bytes, &x, sizeof bytes);
  std::uint16_t sign_exponent;
  std::memcpy(&sign_exponent, bytes + 8, sizeof sign_exponent);
  return (sign_exponent & 0x7FFF) - 16383;
}

// floor(b * log10 2) in the fixed-point form both formats use; it may come out one below the
// true value, never above. The shift floors also for a negative b.
inline int DecimalExponentEstimate(int binary_exponent) {
  return (binary_exponent * 19728) >> 16;
}

// The nearest integer, halves to the even one, whatever the x87 rounding mode.
inline long double RoundToEven(long double x) {
  // From 2^63 on every x87 value is an integer; below, the truncated part and the remainder
  // are both exact.
  if (!(x > -0x1p63L && x < 0x1p63L)) return x;
  const std::int64_t whole = static_cast<std::int64_t>(x);
  const long double rest = x - static_cast<long double>(whole);
  const bool odd = (whole & 1) != 0;
  // Stepping in long double: just below 2^63 the step may reach 2^63 itself.
  long double rounded = static_cast<long double>(whole);
  if (rest > 0.5L || (rest == 0.5L && odd)) rounded += 1;
  if (rest < -0.5L || (rest == -0.5L && odd)) rounded -= 1;
  return rounded;
}

// Writes the `count` lowest decimal digits of `value`, zero-filled on the left, to `out`.
inline void WriteDigits(std::uint64_t value, int count, char* out) {
  static constexpr char kPairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  while (count >= 2) {
    count -= 2;
    std::memcpy(out + count, kPairs + 2 * (value % 100), 2);
    value /= 100;
  }
  if (count == 1) out[0] = static_cast<char>('0' + value % 10);
}

}  // namespace terrak::detail
