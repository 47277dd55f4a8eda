// The results of one calculation, in ohms, kiloamperes or plain factors.
#pragma once

namespace terrak {

struct TGroundingResult {
  double MainResistance = 0;
  double RayUtilizationFactor = 0;  // not shown by itself
  double RodResistance = 0;         // one rod
  double ElectrodeCurrent = 0;
  double ImpulseCoefficient = 0;
  double MainImpulseResistance = 0;
  double RodImpulseCoefficient = 0;
  double RodImpulseResistance = 0;
  double RodUtilizationFactor = 0;
  double TotalResistance = 0;
};

}  // namespace terrak
