// The powers of ten of the number texts, in one place: the extended factors of the three-step
// scaling (10^(p mod 32), 10^(32 × (p/32 mod 16)), 10^(512 × (p/512)), each rounded to the
// 64-bit significand, each step's result too) and the exact 64-bit integer powers of the digits.
#pragma once

#include <array>
#include <cstdint>

namespace terrak::detail {

// 10^0 to 10^31. Each literal is its power rounded to the 64-bit significand by the compiler;
// up to 10^27 the odd part 5^p stays below 2^64, so those are exact.
inline constexpr long double kPowerOfTen[32] = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L,
    1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L,
    1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L, 1e28L, 1e29L, 1e30L, 1e31L,
};
constexpr int kExactPowersOfTen = 28;

// 10^(32 × i) and 10^(512 × i): the second and third steps.
inline constexpr long double kPowerOfTenBy32[16] = {
    1e0L,   1e32L,  1e64L,  1e96L,  1e128L, 1e160L, 1e192L, 1e224L,
    1e256L, 1e288L, 1e320L, 1e352L, 1e384L, 1e416L, 1e448L, 1e480L,
};
inline constexpr long double kPowerOfTenBy512[10] = {
    1e0L, 1e512L, 1e1024L, 1e1536L, 1e2048L, 1e2560L, 1e3072L, 1e3584L, 1e4096L, 1e4608L,
};

// From 10^5120 on a power is beyond the extended range.
constexpr int kPowerOfTenLimit = 5120;

// 10^0 to 10^19, all that 64 bits hold.
inline constexpr std::uint64_t kIntegerPowerOfTen[20] = {
    1,
    10,
    100,
    1'000,
    10'000,
    100'000,
    1'000'000,
    10'000'000,
    100'000'000,
    1'000'000'000,
    10'000'000'000,
    100'000'000'000,
    1'000'000'000'000,
    10'000'000'000'000,
    100'000'000'000'000,
    1'000'000'000'000'000,
    10'000'000'000'000'000,
    100'000'000'000'000'000,
    1'000'000'000'000'000'000,
    10'000'000'000'000'000'000u,
};

// x × 10^p for p >= 0, x / 10^-p for p < 0; |p| below 5120. Faults are not checked here:
// an out-of-range result comes back as infinity or zero for the caller to judge.
long double ScaleByPowerOfTen(long double x, int p);

// The same. Below 32 that is one step by one factor, taken here without the call: the formats
// nearly always need only such a power.
inline long double ScaleByPowerOfTenInline(long double x, int p) {
  if (p >= 0 && p < 32) return x * kPowerOfTen[p];
  if (p < 0 && p > -32) return x / kPowerOfTen[-p];
  return ScaleByPowerOfTen(x, p);
}

// x / 10^n for any n >= 0, as the three-step scaling forms it; zero from 10^5120 on, where the
// divisor is beyond the extended range. Below 10^28 one step by an exact power, without the
// call, and none at all for n = 0, which every text without fraction digits has.
inline long double ScaleDownByPowerOfTen(long double x, std::int64_t n) {
  if (n < kExactPowersOfTen) return n == 0 ? x : x / kPowerOfTen[n];
  if (n >= kPowerOfTenLimit) return 0;
  return ScaleByPowerOfTen(x, -static_cast<int>(n));
}

// n / 10^e rounded down, for n below 2^60 and e from 1 to 18, by one multiplication: with
// k = 60 + the bit length of 10^e and M = ceil(2^k / 10^e), M × 10^e exceeds 2^k by less than
// 10^e <= 2^(k - 60), so n × M / 2^k exceeds n / 10^e by less than 1 / 10^e and never reaches
// the next integer. A divisor known only at run time would take a "div", several times slower.
inline std::uint64_t QuotientByPowerOfTen(std::uint64_t n, int e) {
  // k is 64 or more (10^e has at least 4 bits), so the high half of the product is shifted.
  struct Reciprocal {
    std::uint64_t multiplier;
    int high_shift;  // k - 64
  };
  static constexpr auto kReciprocals = [] {
    std::array<Reciprocal, 19> table{};
    for (int i = 1; i <= 18; ++i) {
      const unsigned __int128 power = kIntegerPowerOfTen[i];
      int bits = 0;
      while ((unsigned __int128){1} << bits < power) ++bits;
      const int k = 60 + bits;
      const unsigned __int128 scaled = (unsigned __int128){1} << k;
      table[static_cast<std::size_t>(i)] = {
          static_cast<std::uint64_t>((scaled + power - 1) / power), k - 64};
    }
    return table;
  }();
  const Reciprocal r = kReciprocals[static_cast<std::size_t>(e)];
  const auto high =
      static_cast<std::uint64_t>((static_cast<unsigned __int128>(n) * r.multiplier) >> 64);
  return high >> r.high_shift;
}

}  // namespace terrak::detail
