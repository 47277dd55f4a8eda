// The material of a run's design, its cost: metres of conductor laid flat and driven, and the
// rods. A pure function of the inputs the run read.
#pragma once

#include <cstdint>

#include "calc/grounding_input.h"

namespace terrak {

struct Materials {
  double horizontal = 0;  // metres: rays n·L; a ring π·D; a rectangle 2(a + b)
  double vertical = 0;    // metres: the vertical electrode's L; rods m·l
  double total = 0;       // metres, the two together
  std::int32_t rod_count = 0;
};

// Each product and sum formed in extended precision and stored once, π the method's extended
// value. Rods count only when on. (3 rays of 16 m, 4 rods of 2 m) gives 48, 8, 56, 4; a ring of
// 8 m 25.132741228718345; a 10 × 5 m rectangle 30. A layout outside the three lays nothing
// flat. Raises EOverflow for a length beyond a double.
Materials MaterialsOf(const TGroundingInput& input);

}  // namespace terrak
