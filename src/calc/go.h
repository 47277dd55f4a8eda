// One calculation: reads the window's inputs, computes, and writes each result text the moment
// it is formed. A rejected text or a floating-point fault raises its error there, with the
// earlier writes in place. A listener, when given, receives the record of a run that ended
// normally.
#pragma once

#include "calc/calculation_record.h"
#include "calc/grounding_window.h"

namespace terrak {

void Go(GroundingWindow& window, CalculationListener* listener = nullptr);

// Whether Go reads the input with the integer reader, so that it takes whole numbers only (a
// sweep of it too); every other input is read as a real number. Go's readers check it.
constexpr bool TakesWholeNumbers(Field input) {
  switch (input) {
    case Field::SoilResistivity:
    case Field::LightningCurrent:
    case Field::RayCount:
    case Field::RodCount:
    case Field::RodLength:
      return true;
    default:
      return false;
  }
}

}  // namespace terrak
