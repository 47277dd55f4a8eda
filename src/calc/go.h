// One calculation: reads the window's inputs, computes, and writes each result text the moment
// it is formed. A rejected text or a floating-point fault raises its error there, with the
// earlier writes in place.
#pragma once

#include "calc/grounding_window.h"

namespace terrak {

void Go(GroundingWindow& window);

}  // namespace terrak
