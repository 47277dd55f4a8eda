// What one finished calculation hands to a listener beside the window: the records it filled,
// the working values that lead to the results, and every text it read and wrote, so that a
// report shows the very texts of the window without computing or formatting anything again.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "calc/formula_steps.h"
#include "calc/grounding_input.h"
#include "calc/grounding_result.h"
#include "calc/grounding_window.h"

namespace terrak {

// Where the impulse coefficient came from: the table's row and column, and whether the current
// fell outside the columns and took the nearest one.
struct ImpulseLookup {
  int row = 0;
  int column = 0;
  bool clamped = false;
};

// What a run read besides its texts' contents, in the order it first read each: the inputs, the
// choices and the switches that mattered to it.
struct ReadInputs {
  std::vector<Field> fields;
  std::vector<Choice> choices;
  std::vector<Switch> switches;
};

struct CalculationRecord {
  TGroundingInput input;
  TGroundingResult result;
  // Kiloamperes: the main electrode's share, the rod group's and one rod's (0 without rods).
  double main_current = 0;
  double main_impulse_alone = 0;  // ohms, the main electrode's before the natural grounding
  double rod_group_current = 0;
  double rod_current = 0;
  double rod_group_resistance = 0;  // ohms, the rods in parallel; 0 without rods
  double main_length = 0;           // metres, what the rods are compared with; 0 without rods
  // Metres: the diameter the main electrode's formula took, 0.95·d for angle steel.
  double formula_diameter = 0;
  // The rods' factor came from their own table, not from the rays' η (false without rods).
  bool rod_factor_tabulated = false;
  ImpulseLookup main_impulse;
  ImpulseLookup rod_impulse;  // all 0 without rods
  // The method's formulas as this run took them, in the order it took them.
  std::vector<FormulaStep> steps;
  // By field: the text the run read, and the text it wrote last; none where it did neither, and
  // none at all for a listener that keeps no texts.
  std::array<std::optional<std::string>, kFieldCount> read;
  std::array<std::optional<std::string>, kFieldCount> written;
  // The inputs, choices and switches read, in order; empty for a listener that keeps no texts.
  ReadInputs first_read;
};

class CalculationListener {
 public:
  virtual ~CalculationListener() = default;
  // Called once, after the last write of a run that ended normally; never after an error.
  virtual void Finished(const CalculationRecord& record) = 0;
  // A listener that needs the numbers alone, as the method checks do, spares the run the copy of
  // every text it reads and writes.
  virtual bool KeepsTexts() const { return true; }
};

}  // namespace terrak
