// An independent value beside the handbook's, for the main electrode and for one rod: the
// formula that gives it, the handbook value it is compared with, and their ratio.
#pragma once

#include <optional>
#include <string_view>

#include "calc/calculation_record.h"
#include "calc/grounding_input.h"
#include "calc/grounding_window.h"

namespace terrak {

// None: the run's shape has no independent formula (a star of other than 1, 2, 3, 4, 6 or 8
// rays), and the window says so.
enum class CrossCheckFormula {
  None,
  DwightRay,
  DwightTwoRays,
  DwightStar3,
  DwightStar4,
  DwightStar6,
  DwightStar8,
  DwightRing,
  AveragePotentialRod,
};

// ASCII, for a CSV column: "dwight-star-6"; "none" for None.
std::string_view FormulaId(CrossCheckFormula formula);
// Russian, for the window and the report: "Dwight 1936, звезда из 6 лучей".
std::string_view FormulaName(CrossCheckFormula formula);

// A ratio inside these bounds, bounds included, agrees.
inline constexpr double kAgreementLow = 0.9;
inline constexpr double kAgreementHigh = 1.1;

struct CrossCheck {
  CrossCheckFormula formula = CrossCheckFormula::None;
  Field field = Field::MainResistance;  // the result field whose value is compared
  double handbook = 0;                  // ohms
  double independent = 0;               // ohms; NaN with None
  double ratio = 0;                     // handbook / independent; NaN with None

  bool HasIndependent() const { return formula != CrossCheckFormula::None; }
  // A warning: an independent value whose ratio is outside the bounds, or could not be formed.
  bool Disagrees() const;
};

struct CrossChecks {
  std::optional<CrossCheck> main;  // none for a page index that names no layout
  std::optional<CrossCheck> rod;   // none without rods
};

// What is compared with what:
// - rays: R/(n·η), the star as the method forms it in its impulse step, against Dwight's wire
//   of length L (one ray), of length 2L (two rays in line) or Dwight's star (3, 4, 6, 8 rays);
// - contour: R against Dwight's ring of diameter D;
// - vertical: R against the average-potential rod of length L, its top at t = h;
// - one rod: its R against the average-potential rod of its length and diameter, t = h, in the
//   rods' soil.
// The conductor's radius is d/2; a strip's w/4, w its width; angle steel's 0.95·d/2, the
// diameter the method's vertical formula takes. s = 2h.
CrossChecks FindCrossChecks(const CalculationRecord& record);

// The main electrode's handbook value that its independent value is compared with, as the window
// names it: "R/(n·η)" for rays, "R основн" for a contour or a vertical electrode.
std::string_view ComparedValueName(TElectrodeLayout layout);

}  // namespace terrak
