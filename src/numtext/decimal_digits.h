// Shared steps of the formats and the rounding: the parts of an x87 value, rounding to an
// integer with ties to even, and writing a run of decimal digits. The powers of ten they scale
// by are in power_of_ten.h.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string>

namespace terrak::detail {

// The parts of an x87 value: the 64-bit significand (its top bit set when normal), b with
// 2^b <= |x| < 2^(b+1) for a normal x (16384 for infinity and NaN), and the sign bit.
struct Parts {
  std::uint64_t significand;
  int exponent;
  bool negative;
};

constexpr int kNonFiniteExponent = 16384;
constexpr int kZeroOrDenormalExponent = -16383;

inline Parts SplitParts(long double x) {
  // The significand fills the first 8 bytes; the sign and the biased exponent the next 2.
  unsigned char bytes[sizeof(long double)];
  std::memcpy(bytes, &x, sizeof bytes);
  Parts parts;
  std::memcpy(&parts.significand, bytes, sizeof parts.significand);
  std::uint16_t sign_exponent;
  std::memcpy(&sign_exponent, bytes + 8, sizeof sign_exponent);
  parts.exponent = (sign_exponent & 0x7FFF) - 16383;
  parts.negative = (sign_exponent & 0x8000) != 0;
  return parts;
}

// The text of an infinity or NaN. The checked arithmetic never hands one to a format; a plain
// mark keeps the formats from reading a bogus exponent.
inline std::string NonFiniteText(const Parts& parts) {
  if (parts.significand << 1 != 0) return "NAN";
  return parts.negative ? "-INF" : "INF";
}

// floor(b * log10 2) in the fixed-point form both formats use; 19728 / 65536 is a little below
// log10 2, so it may come out one nearer zero than the true value (first at b = ±681), never
// further off. The shift floors also for a negative b.
constexpr int DecimalExponentEstimate(int binary_exponent) {
  return (binary_exponent * 19728) >> 16;
}

// DecimalExponentEstimate of the binary exponent of x, for 1 <= x < 2^63, by comparing x with
// the powers of two where the estimate steps up: no store of the 80-bit value to read its bits.
inline int DecimalExponentEstimateBelowTwoTo63(long double x) {
  // kStepUp[q] = 2^b for the least b whose estimate exceeds q.
  static constexpr auto kStepUp = [] {
    std::array<double, 20> bounds{};
    double power = 1;
    int q = 0;
    for (int b = 0; b <= 64; ++b, power *= 2) {
      while (DecimalExponentEstimate(b) > q) bounds[static_cast<std::size_t>(q++)] = power;
    }
    return bounds;
  }();
  int q = 0;
  while (x >= kStepUp[static_cast<std::size_t>(q)]) ++q;
  return q;
}

// |x| rounded to the nearest integer, halves to the even one, for a finite |x| below 2^64.
// Done on the bits, so it holds in any x87 rounding mode and needs no control-word switch.
inline std::uint64_t RoundMagnitudeToEven(long double x) {
  const Parts parts = SplitParts(x);
  if (parts.exponent >= 63) return parts.significand;  // already whole
  if (parts.exponent < -1) return 0;                   // below one half
  const int fraction_bits = 63 - parts.exponent;       // 1 to 64
  const std::uint64_t whole = fraction_bits == 64 ? 0 : parts.significand >> fraction_bits;
  const std::uint64_t rest = parts.significand << (64 - fraction_bits);
  constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
  const bool up = rest > kHalf || (rest == kHalf && (whole & 1) != 0);
  return whole + (up ? 1 : 0);
}

// x rounded to the nearest integer, halves to even, for |x| < 2^62, by one fistp: the value is
// not stored and read back as integers, a store its loads cannot be forwarded from. Relies on
// the control word ResetArithmetic sets at start and nothing changes, rounding to nearest;
// every product and quotient the value came from depends on it just the same.
inline std::int64_t RoundToEvenByFistp(long double x) {
  std::int64_t whole;
  asm("fistpll %0" : "=m"(whole) : "t"(x) : "st");
  return whole;
}

inline constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

inline void WritePair(std::uint32_t pair, char* out) {
  std::memcpy(out, kDigitPairs + 2 * pair, 2);
}

// Writes the `count` lowest decimal digits of `value`, zero-filled on the left, to `out`.
inline void WriteDigits(std::uint64_t value, int count, char* out) {
  char* end = out + count;
  // Eight digits at a time in 32 bits. A whole run is split in halves and then pairs that are
  // formed side by side: three divisions deep, where pair after pair would be four.
  while (count >= 8) {
    const auto run = static_cast<std::uint32_t>(value % 100'000'000);
    value /= 100'000'000;
    count -= 8;
    end -= 8;
    const std::uint32_t high = run / 10'000, low = run % 10'000;
    WritePair(high / 100, end);
    WritePair(high % 100, end + 2);
    WritePair(low / 100, end + 4);
    WritePair(low % 100, end + 6);
  }
  // Fewer than eight left; a value already below 10^8 needs no division for them.
  auto rest = static_cast<std::uint32_t>(value < 100'000'000 ? value : value % 100'000'000);
  for (; count >= 2; count -= 2) {
    end -= 2;
    WritePair(rest % 100, end);
    rest /= 100;
  }
  if (count == 1) end[-1] = static_cast<char>('0' + rest % 10);
}

}  // namespace terrak::detail
