#include "calc/rods.h"

#include "calc/constants.h"

namespace terrak {

namespace {

// ln of the rod's length ratio. For a double l, 2l + l/2 and 2l - l/2 are 2.5·l and 1.5·l
// exactly (they need at most 55 significant bits), so their quotient is the same rounded 5/3
// for every l but 0, and so is its logarithm: the slow fyl2x runs once. It runs at the first
// rod calculation, under the arithmetic settings every calculation has; any other quotient
// still gets its own logarithm.
Extended LnOfLengthRatio(Extended ratio) {
  static const Extended kFiveThirds = Extended(5) / 3;
  static const Extended kLnFiveThirds = Ln(kFiveThirds);
  return ratio == kFiveThirds ? kLnFiveThirds : Ln(ratio);
}

}  // namespace

double RodSpreadingResistance(std::int32_t rod_soil_resistivity, double depth, double rod_length,
                              double rod_diameter) {
  const Extended rho = rod_soil_resistivity, t = depth, l = rod_length, d = rod_diameter;
  const Extended a = Ln((2 * t) / d);
  const Extended b = kRodLengthRatioWeight * LnOfLengthRatio((2 * l + l / 2) / (2 * l - l / 2));
  const Extended k = rho / (kTwoPi * l);
  return Store((b + a) * k);
}

namespace {

// The smaller resistance over the larger, at most 1, in extended precision: it is never stored.
Extended CurrentShare(double rod_group_resistance, double main_resistance) {
  const Extended r = Extended(rod_group_resistance) / main_resistance;
  if (r >= 1) return Extended(main_resistance) / rod_group_resistance;
  return r;
}

}  // namespace

CurrentSplit SplitCurrent(double rod_group_resistance, double main_resistance,
                          double lightning_current) {
  // Both uses take the one share: forming it again would give the same bits.
  const Extended share = CurrentShare(rod_group_resistance, main_resistance);
  CurrentSplit split;
  split.main_current = Store(share * lightning_current);
  split.rod_group_current = Store((1 - share) * split.main_current);
  return split;
}

Extended ParallelResistance(Extended a, Extended b) {
  return (a * b) / (a + b);
}

}  // namespace terrak
