#include "calc/rods.h"

#include "calc/constants.h"

namespace terrak {

double RodSpreadingResistance(std::int32_t rodSoilResistivity, double depth, double rodLength,
                              double rodDiameter) {
  const Extended rho = rodSoilResistivity, t = depth, l = rodLength, d = rodDiameter;
  const Extended a = Ln((2 * t) / d);
  const Extended b = 0.5L * Ln((2 * l + l / 2) / (2 * l - l / 2));  // 5/3 for any l but 0
  const Extended k = rho / (kTwoPi * l);
  return Store((b + a) * k);
}

namespace {

// The smaller resistance over the larger, at most 1. Never stored: each use forms it afresh.
Extended CurrentShare(double rodGroupResistance, double mainResistance) {
  const Extended r = Extended(rodGroupResistance) / mainResistance;
  if (r >= 1) return Extended(mainResistance) / rodGroupResistance;
  return r;
}

}  // namespace

TCurrentSplit SplitCurrent(double rodGroupResistance, double mainResistance,
                           double lightningCurrent) {
  TCurrentSplit split;
  split.MainCurrent = Store(CurrentShare(rodGroupResistance, mainResistance) * lightningCurrent);
  split.RodGroupCurrent =
      Store((1 - CurrentShare(rodGroupResistance, mainResistance)) * split.MainCurrent);
  return split;
}

Extended ParallelResistance(Extended a, Extended b) {
  return (a * b) / (a + b);
}

}  // namespace terrak
