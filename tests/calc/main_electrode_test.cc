#include "calc/main_electrode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "calc/constants.h"
#include "numtext/extended.h"
#include "support/centimetres.h"
#include "support/fault_message.h"

namespace terrak {
namespace {

using enum TElectrodeLayout;

// The window's defaults: ρ 100, depth 0.8 m, one ray of 1 m, a pipe of 1.4273 cm, contour 8 m.
TGroundingInput Defaults(TElectrodeLayout layout) {
  TGroundingInput input;
  input.SoilResistivity = 100;
  input.Depth = 0.8;
  input.RayCount = 1;
  input.RayLength = 1;
  input.ElectrodeDiameter = Centimetres(1.4273L);
  input.ContourDiameter = 8;
  input.Layout = layout;
  return input;
}

// The constants against the numbers themselves. In hexadecimal, π = 0xC.90FDAA22168C234 C4C6...p-2:
// the 64 bits, then a remainder of more than half a unit, so the nearest value rounds up.
TEST(Constants, AreTheExtendedValuesNearestToTheirNumbers) {
  EXPECT_EQ(kPi.value(), 0xc.90fdaa22168c235p-2L);
  EXPECT_EQ(kPi.value(), std::numbers::pi_v<long double>);
  // Doubling is exact: the same 64 bits, one binade up.
  EXPECT_EQ(kTwoPi.value(), 0xc.90fdaa22168c235p-1L);
  // 0.95 = 0xF.333...p-4, the remainder 0.2 of a unit: rounded down, and not the double 0.95.
  EXPECT_EQ(kAngleSteelScale.value(), 0xf.333333333333333p-4L);
  EXPECT_NE(kAngleSteelScale.value(), static_cast<long double>(0.95));
}

// 2π² = 19.73920880217871723766898199975230227...; its nearest 64-bit value ends in ...2D2, while
// the product (2π)·π of the two rounded constants, rounded once, ends one unit higher.
TEST(Constants, TwoPiSquaredIsTheRoundedProductNotTheNearestValue) {
  constexpr long double kNearest = 0x9.de9e64df22ef2d2p+1L;
  EXPECT_EQ(kNearest, 19.73920880217871723766898199975230227L);
  EXPECT_EQ(kTwoPiSquared.value(), 0x9.de9e64df22ef2d3p+1L);
  EXPECT_EQ(kTwoPiSquared.value(), std::nextafter(kNearest, 20.0L));
}

TEST(EquivalentDiameter, IsTheDiameterOfTheCircleOfEqualArea) {
  EXPECT_EQ(EquivalentDiameter(Centimetres(0.4L), Centimetres(4)), 0.01427299292922217);
  EXPECT_EQ(EquivalentDiameter(1, 1), 1.1283791670955126);
  EXPECT_EQ(EquivalentDiameter(0, 1), 0);
}

TEST(EquivalentDiameter, ANegativeSideIsInvalid) {
  EXPECT_THROW(EquivalentDiameter(-1, 1), EInvalidOp);
  EXPECT_THROW(EquivalentDiameter(1, -0.5), EInvalidOp);
}

struct ResistanceCase {
  const char* name;
  TGroundingInput input;
  double expected;  // to 8 decimals
};

TGroundingInput With(TGroundingInput input, auto change) {
  change(input);
  return input;
}

TEST(SpreadingResistance, WindowDefaultsInEachLayout) {
  const ResistanceCase cases[] = {
      {"rays", Defaults(elHorizontal), 71.18251287},
      {"contour of 8 m", Defaults(elContour), 6.62975492},
      {"contour 1 x 1 m",
       With(Defaults(elContour), [](auto& in) { in.ContourDiameter = EquivalentDiameter(1, 1); }),
       29.41623920},
      {"vertical", Defaults(elVertical), 89.69463296},
      {"vertical angle steel", With(Defaults(elVertical), [](auto& in) { in.AngleSteel = true; }),
       90.51099109},
      {"rays of strip",
       With(Defaults(elHorizontal),
            [](auto& in) {
              in.ElectrodeDiameter = EquivalentDiameter(Centimetres(0.4L), Centimetres(4));
            }),
       71.18252075},
      {"rho 0", With(Defaults(elHorizontal), [](auto& in) { in.SoilResistivity = 0; }), 0},
      {"negative rho", With(Defaults(elVertical), [](auto& in) { in.SoilResistivity = -100; }),
       -89.69463296},
      {"vertical ignores depth", With(Defaults(elVertical), [](auto& in) { in.Depth = 0; }),
       89.69463296},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(SpreadingResistance(c.input), c.expected, 5e-9) << c.name;
  }
}

TEST(SpreadingResistance, RaysTwiceTheDepthLoseTheDepthTerm) {
  const TGroundingInput input = With(Defaults(elHorizontal), [](auto& in) { in.RayLength = 1.6; });
  const double d = input.ElectrodeDiameter;
  EXPECT_NEAR(SpreadingResistance(input), 100 / (2 * std::numbers::pi * 1.6) * std::log(3.2 / d),
              1e-12);
}

TEST(SpreadingResistance, AngleSteelScalesTheDiameterOnlyForTheVerticalElectrode) {
  for (const auto layout : {elHorizontal, elContour}) {
    const TGroundingInput plain = Defaults(layout);
    const TGroundingInput angle = With(plain, [](auto& in) { in.AngleSteel = true; });
    EXPECT_EQ(SpreadingResistance(angle), SpreadingResistance(plain));
  }
}

struct FaultCase {
  const char* name;
  TGroundingInput input;
  const char* message;
};

TEST(SpreadingResistance, FaultsAtTheFailingStep) {
  constexpr const char* kZeroDivide = "Floating point division by zero";
  constexpr const char* kInvalid = "Invalid floating point operation";
  auto d0 = [](auto& in) { in.ElectrodeDiameter = 0; };
  auto h0 = [](auto& in) { in.Depth = 0; };
  auto l0 = [](auto& in) { in.RayLength = 0; };
  const FaultCase cases[] = {
      {"rays, d = 0", With(Defaults(elHorizontal), d0), kZeroDivide},
      {"contour, d = 0", With(Defaults(elContour), d0), kZeroDivide},
      {"vertical, d = 0", With(Defaults(elVertical), d0), kZeroDivide},
      {"rays, d = 0 and L = 0", With(With(Defaults(elHorizontal), d0), l0), kInvalid},
      {"rays, h = 0", With(Defaults(elHorizontal), h0), kZeroDivide},
      {"contour, h = 0", With(Defaults(elContour), h0), kZeroDivide},
      {"rays, L = 0", With(Defaults(elHorizontal), l0), kZeroDivide},
      {"vertical, L = 0", With(Defaults(elVertical), l0), kZeroDivide},
      {"contour, D = 0", With(Defaults(elContour), [](auto& in) { in.ContourDiameter = 0; }),
       kZeroDivide},
      {"rays, negative L", With(Defaults(elHorizontal), [](auto& in) { in.RayLength = -1; }),
       kInvalid},
      {"rays, negative depth", With(Defaults(elHorizontal), [](auto& in) { in.Depth = -0.8; }),
       kInvalid},
      {"contour, negative D", With(Defaults(elContour), [](auto& in) { in.ContourDiameter = -8; }),
       kInvalid},
      {"vertical, negative d",
       With(Defaults(elVertical), [](auto& in) { in.ElectrodeDiameter = -0.01; }), kInvalid},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FaultMessage<EMathError>([&] { SpreadingResistance(c.input); }), c.message) << c.name;
  }
}

}  // namespace
}  // namespace terrak
