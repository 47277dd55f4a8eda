#include "calc/main_electrode.h"

#include "calc/constants.h"
#include "numtext/extended.h"

namespace terrak {

double EquivalentDiameter(double a, double b) {
  const Extended A = a, B = b;
  return Store(Sqrt((4 * A * B) / kPi));
}

namespace {

// One horizontal ray of length L at depth h: ρ/(2πL) · [ln(2L/d) + ln(L/2h)].
double RayResistance(Extended rho, Extended h, Extended L, Extended d) {
  const Extended a = Ln((2 * L) / d);
  const Extended b = Ln(L / (2 * h));
  const Extended k = rho / (kTwoPi * L);
  return Store((b + a) * k);
}

// A ring of diameter D at depth h: ρ/(2π²D) · [ln(8D/d) + ln(πD/4h)].
double ContourResistance(Extended rho, Extended h, Extended D, Extended d) {
  const Extended a = Ln((8 * D) / d);
  const Extended b = Ln((kPi * D) / (4 * h));
  const Extended k = rho / (kTwoPiSquared * D);
  return Store((b + a) * k);
}

// A single vertical electrode of length L: ρ/(2πL) · ln(4L/d'); depth plays no part.
double VerticalResistance(Extended rho, Extended L, double d, bool angleSteel) {
  const Extended dPrime = angleSteel ? Store(kAngleSteelScale * d) : d;
  const Extended a = Ln((4 * L) / dPrime);
  const Extended k = rho / (kTwoPi * L);
  return Store(a * k);
}

}  // namespace

double SpreadingResistance(const TGroundingInput& input) {
  const Extended rho = input.SoilResistivity;
  switch (input.Layout) {
    case TElectrodeLayout::elHorizontal:
      return RayResistance(rho, input.Depth, input.RayLength, input.ElectrodeDiameter);
    case TElectrodeLayout::elContour:
      return ContourResistance(rho, input.Depth, input.ContourDiameter, input.ElectrodeDiameter);
    case TElectrodeLayout::elVertical:
      return VerticalResistance(rho, input.RayLength, input.ElectrodeDiameter, input.AngleSteel);
  }
  return 0;
}

}  // namespace terrak
