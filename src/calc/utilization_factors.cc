#include "calc/utilization_factors.h"

#include "numtext/extended.h"

namespace terrak {

// Each later test that holds replaces the value of an earlier one.
double RayGroupFactor(std::int32_t rayCount, double rayLength) {
  double f = 1.0;
  if (rayCount == 3) {
    if (rayLength < 41) f = 0.85;
    if (rayLength < 21) f = 0.8;
    if (rayLength < 11) f = 0.8;  // three short rays keep the 11-to-21 m value
  }
  if (rayCount == 4) {
    if (rayLength < 41) f = 0.75;
    if (rayLength < 21) f = 0.7;
    if (rayLength < 11) f = 0.65;
  }
  return f;
}

double MainLength(const TGroundingInput& input) {
  return input.Layout == TElectrodeLayout::elContour ? input.ContourDiameter : input.RayLength;
}

double RodGroupFactor(std::int32_t rodCount, double mainLength, double rodLength,
                      double factorInForce) {
  // The ratio stays extended and is formed afresh for each test, so it is 3 exactly only when
  // mainLength is exactly three times rodLength.
  const auto lengthRatio = [=] { return Extended(mainLength) / rodLength; };
  double f = factorInForce;
  if (rodCount == 2) {
    if (lengthRatio() < 3) f = 0.8;
    if (lengthRatio() > 3) f = 0.85;
  }
  if (rodCount == 3) {
    if (lengthRatio() < 3) f = 0.75;
    if (lengthRatio() > 3) f = 0.8;
  }
  if (rodCount == 4) {
    if (lengthRatio() < 3) f = 0.65;
    if (lengthRatio() > 3) f = 0.7;
  }
  return f;
}

}  // namespace terrak
