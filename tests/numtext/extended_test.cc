#include "numtext/extended.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>
#include <cstdint>
#include <functional>
#include <string>

#include "x87_control_word.h"

namespace terrak {
namespace {

struct FaultCase {
  const char* name;
  std::function<void()> step;
  const char* message;  // nullptr: no fault
};

// Runs a step and returns the message of the error it raised, or "" for none.
std::string FaultOf(const std::function<void()>& step) {
  try {
    step();
  } catch (const EMathError& e) {
    return e.Message();
  }
  return "";
}

TEST(ExtendedFaults, EachConditionRaisesItsError) {
  const Extended zero = 0, one = 1, minus_one = -1, minus_zero = -0.0L, five = 5;
  const FaultCase cases[] = {
      {"5 / 0", [&] { five / zero; }, "Floating point division by zero"},
      {"-5 / -0", [&] { -five / minus_zero; }, "Floating point division by zero"},
      {"ln 0", [&] { Ln(zero); }, "Floating point division by zero"},
      {"ln -0", [&] { Ln(minus_zero); }, "Floating point division by zero"},
      {"0 / 0", [&] { zero / zero; }, "Invalid floating point operation"},
      {"sqrt -1", [&] { Sqrt(minus_one); }, "Invalid floating point operation"},
      {"ln -1", [&] { Ln(minus_one); }, "Invalid floating point operation"},
      {"sqrt -0", [&] { Sqrt(minus_zero); }, ""},
      {"1E300 * 1E300 stored", [&] { Store(Extended(1e300L) * 1e300L); },
       "Floating point overflow"},
      {"1E-300 * 1E-300 stored", [&] { Store(Extended(1e-300L) * 1e-300L); }, ""},
      {"beyond extended *", [&] { Extended(1e4000L) * 1e1000L; }, "Floating point overflow"},
      {"beyond extended +", [&] { Extended(LDBL_MAX) + LDBL_MAX; }, "Floating point overflow"},
      {"beyond extended /", [&] { Extended(1e4000L) / 1e-1000L; }, "Floating point overflow"},
      {"store DBL_MAX + quarter ulp", [&] { Store(Extended(DBL_MAX) + 0x1p969L); }, ""},
      {"store DBL_MAX + half ulp", [&] { Store(Extended(DBL_MAX) + 0x1p970L); },
       "Floating point overflow"},
      {"store 2 * DBL_MAX", [&] { Store(Extended(DBL_MAX) * 2); }, "Floating point overflow"},
      {"ln 1", [&] { Ln(one); }, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FaultOf(c.step), c.message ? c.message : "") << c.name;
  }
}

TEST(ExtendedFaults, ErrorsShareOneBase) {
  EXPECT_THROW(Extended(1) / 0, EZeroDivide);
  EXPECT_THROW(Extended(0) / 0, EInvalidOp);
  EXPECT_THROW(Store(Extended(1e308L) * 10), EOverflow);
  EXPECT_THROW(Ln(Extended(-2)), Exception);
  EXPECT_THROW(Ln(Extended(-2)), EExternal);
}

TEST(ExtendedValues, RoundsToSixtyFourBits) {
  ResetArithmetic();
  // 1 + 2^-64 is a tie between 1 and 1 + 2^-63: nearest-even keeps 1; a 53-bit unit would too,
  // so also check that 1 + 2^-63 survives, which a double cannot hold.
  EXPECT_EQ((Extended(1) + 0x1p-64L).value(), 1.0L);
  EXPECT_EQ((Extended(1) + 0x1p-63L).value(), 1.0L + 0x1p-63L);
  // Store rounds to nearest: 1 + 2^-63 becomes 1.0.
  EXPECT_EQ(Store(Extended(1) + 0x1p-63L), 1.0);
}

TEST(ExtendedValues, LnMatchesKnownValues) {
  EXPECT_EQ(Ln(Extended(1)).value(), 0.0L);
  EXPECT_NEAR(static_cast<double>(Ln(Extended(2)).value()), 0.6931471805599453, 1e-16);
  EXPECT_NEAR(static_cast<double>(Ln(Extended(10)).value()), 2.302585092994046, 4e-16);
}

TEST(ExtendedValues, ComparesAsNumbers) {
  EXPECT_TRUE(Extended(6) / 2 == 3);
  EXPECT_TRUE(Extended(6.5) / 2 > 3);
  EXPECT_TRUE(Extended(1) / 2 < 3);
}

struct SpoiledState {
  const char* name;
  std::uint16_t control_word;
  bool pending_fault;  // a division by zero left flagged in the status word
};

// Whatever state a fault or foreign code left, the reset brings back a 64-bit significand,
// rounding to nearest with ties to even, all faults masked and none pending. The operands are
// volatile, so every result below is formed at run time under the reset state.
TEST(ArithmeticState, ResetRestoresPrecisionRoundingAndMasksFromASpoiledState) {
  const SpoiledState cases[] = {
      {"24-bit precision", 0x007F, false}, {"53-bit precision", 0x027F, false},
      {"rounding down", 0x077F, false},    {"rounding up", 0x0B7F, false},
      {"rounding to zero", 0x0F7F, false}, {"faults unmasked", 0x0372, false},
      {"pending fault", 0x037F, true},     {"all spoiled", 0x0E7F, true},
  };
  volatile long double one = 1, three = 3, zero = 0;
  for (const auto& c : cases) {
    SetControlWord(c.control_word);
    if (c.pending_fault) {
      volatile long double infinite = one / zero;  // masked here: only the flag is set
      (void)infinite;
    }
    ResetArithmetic();
    EXPECT_EQ(ControlWord(), 0x037F) << c.name;
    EXPECT_EQ(PendingExceptions(), 0) << c.name;
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0) << c.name;
    // 1 + 2^-63 needs all 64 significand bits.
    EXPECT_EQ((Extended(one) + 0x1p-63L).value(), 0x1.0000000000000002p0L) << c.name;
    // 1/3 is 0xA.AAA…A|AAA… in binary: to nearest the 64th bit goes up for either sign.
    EXPECT_EQ((Extended(one) / three).value(), 0xA.AAAAAAAAAAAAAABp-5L) << c.name;
    EXPECT_EQ((-Extended(one) / three).value(), -0xA.AAAAAAAAAAAAAABp-5L) << c.name;
    // A tie: 1 + 2^-64 goes to the even neighbour 1.
    EXPECT_EQ((Extended(one) + 0x1p-64L).value(), 1.0L) << c.name;
  }
  ResetArithmetic();
}

TEST(ArithmeticState, NextCalculationRunsAfterAFault) {
  volatile long double one = 1, three = 3;
  EXPECT_THROW(Extended(one) / 0, EZeroDivide);
  ResetArithmetic();
  EXPECT_EQ(Store(Extended(one) / three), 1.0 / 3);
}

}  // namespace
}  // namespace terrak
