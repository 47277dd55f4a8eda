// Rod reinforcement: the resistance of one rod, the split of the lightning current between the
// main electrode and the rods, and resistances in parallel.
#pragma once

#include <cstdint>

#include "numtext/extended.h"

namespace terrak {

// One rod of length l (whole metres, as a double) and diameter d at depth t in soil of
// resistivity rho: (ln(2t/d) + 0.5·ln((2l + l/2)/(2l − l/2))) · rho/(2πl), in ohms.
// d = 0 raises EZeroDivide, l = 0 EInvalidOp (0/0 in the second logarithm).
double RodSpreadingResistance(std::int32_t rod_soil_resistivity, double depth, double rod_length,
                              double rod_diameter);

struct CurrentSplit {
  double main_current = 0;       // kA
  double rod_group_current = 0;  // kA
};

// The main electrode takes the share min/max of the two resistances of the lightning current,
// the rods (1 − share) of the main electrode's current, so the two do not add up to the whole.
CurrentSplit SplitCurrent(double rod_group_resistance, double main_resistance,
                          double lightning_current);

// (a·b)/(a + b).
Extended ParallelResistance(Extended a, Extended b);

}  // namespace terrak
