// The results of one calculation, in ohms, kiloamperes or plain factors.
#pragma once

namespace terrak {

struct TGroundingResult {
  double MainResistance = 0;         // Edit22, and Edit19 without rods
  double RayUtilizationFactor = 0;   // not shown by itself
  double RodResistance = 0;          // Edit20: one rod
  double ElectrodeCurrent = 0;       // Edit7
  double ImpulseCoefficient = 0;     // Edit8
  double MainImpulseResistance = 0;  // Edit9
  double RodImpulseCoefficient = 0;  // Edit14
  double RodImpulseResistance = 0;   // Edit18
  double RodUtilizationFactor = 0;   // Edit21
  double TotalResistance = 0;        // Edit19 with rods
};

}  // namespace terrak
