// One calculation: reads the window's inputs, computes, and writes each result text the moment
// it is formed. A rejected text or a floating-point fault raises its error there, with the
// earlier writes in place. A listener, when given, receives the record of a run that ended
// normally.
#pragma once

#include "calc/calculation_record.h"
#include "calc/grounding_window.h"

namespace terrak {

void Go(GroundingWindow& window, CalculationListener* listener = nullptr);

}  // namespace terrak
