// Rod reinforcement: the resistance of one rod, the split of the lightning current between the
// main electrode and the rods, and resistances in parallel.
#pragma once

#include <cstdint>

#include "numtext/extended.h"

namespace terrak {

// One rod of length l (whole metres, as a double) and diameter d at depth t in soil of
// resistivity rho: (ln(2t/d) + 0.5·ln((2l + l/2)/(2l − l/2))) · rho/(2πl), in ohms.
// d = 0 raises EZeroDivide, l = 0 EInvalidOp (0/0 in the second logarithm).
double RodSpreadingResistance(std::int32_t rodSoilResistivity, double depth, double rodLength,
                              double rodDiameter);

struct TCurrentSplit {
  double MainCurrent = 0;      // kA
  double RodGroupCurrent = 0;  // kA
};

// The main electrode takes the share min/max of the two resistances of the lightning current,
// the rods (1 − share) of the main electrode's current, so the two do not add up to the whole.
TCurrentSplit SplitCurrent(double rodGroupResistance, double mainResistance,
                           double lightningCurrent);

// (a·b)/(a + b).
Extended ParallelResistance(Extended a, Extended b);

}  // namespace terrak
