#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "numtext/numtext.h"

namespace terrak {
namespace {

struct RoundCase {
  long double value;
  std::int64_t rounded;
};

TEST(RoundHalfEven, SendsHalvesToTheEvenNeighbour) {
  const RoundCase cases[] = {
      {0.5, 0},
      {1.5, 2},
      {2.5, 2},
      {3.5, 4},
      {4.5, 4},
      {-0.5, 0},
      {-2.5, -2},
      {-3.5, -4},
      {2.5000001, 3},
      {2.4999999, 2},
      {-0.0L, 0},
      {1E-4000L, 0},
      {0.49999999999999999997L, 0},
      // Halves either side of 2^62, where one fistp hands over to the bits.
      {0x1p62L - 0.5L, std::int64_t{1} << 62},
      {0x1p62L + 0.5L, std::int64_t{1} << 62},
      {-0x1p62L - 1.5L, -(std::int64_t{1} << 62) - 2},
      {0x1p63L - 1.5L, std::numeric_limits<std::int64_t>::max() - 1},
      {0x1p63L - 1, std::numeric_limits<std::int64_t>::max()},
      {-0x1p63L, std::numeric_limits<std::int64_t>::min()},
      {-0x1p63L + 0.5L, std::numeric_limits<std::int64_t>::min()},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RoundHalfEven(c.value), c.rounded) << static_cast<double>(c.value);
  }
}

TEST(RoundHalfEven, RaisesInvalidOpBeyondSixtyFourBits) {
  // 2^63 - 0.5 is a half whose even neighbour is 2^63 itself.
  for (const long double value : {0x1p63L - 0.5L, 0x1p63L, -0x1p63L - 1, 1E19L, -1E19L, 1E4000L}) {
    EXPECT_THROW(RoundHalfEven(value), EInvalidOp) << static_cast<double>(value);
  }
}

// The C library's rounding to nearest, ties to even, under the program's settings.
TEST(RoundHalfEvenProperties, MatchesTheLibraryRounding) {
  ASSERT_EQ(std::fegetround(), FE_TONEAREST);
  std::mt19937_64 random(1332);
  for (int i = 0; i < 100000; ++i) {
    const std::int64_t whole = static_cast<std::int64_t>(random()) >> (random() % 64);
    long double value;
    switch (i % 3) {
      case 0:  // a half
        value = static_cast<long double>(whole) + 0.5L;
        break;
      case 1:  // any fraction
        value =
            static_cast<long double>(whole) + std::ldexp(static_cast<long double>(random()), -64);
        break;
      default:  // any magnitude up to 2^70, any fraction it can hold
        value = std::ldexp(static_cast<long double>(random()), -static_cast<int>(random() % 128));
        if (random() % 2) value = -value;
        break;
    }
    const long double expected = std::nearbyint(value);
    if (expected >= -0x1p63L && expected < 0x1p63L) {
      ASSERT_EQ(RoundHalfEven(value), static_cast<std::int64_t>(expected))
          << static_cast<double>(value);
    } else {
      ASSERT_THROW(RoundHalfEven(value), EInvalidOp) << static_cast<double>(value);
    }
  }
}

}  // namespace
}  // namespace terrak
