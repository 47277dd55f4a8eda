#include "calc/cross_check.h"

#include <cmath>

#include "calc/grounding_input.h"
#include "calc/independent_formulas.h"

namespace terrak {

namespace {

struct FormulaText {
  std::string_view id;
  std::string_view name;
};

// By CrossCheckFormula.
constexpr FormulaText kFormulaTexts[] = {
    {"none", "нет независимой формулы"},
    {"dwight-ray", "Dwight 1936, луч"},
    {"dwight-two-rays", "Dwight 1936, два луча в линию"},
    {"dwight-star-3", "Dwight 1936, звезда из 3 лучей"},
    {"dwight-star-4", "Dwight 1936, звезда из 4 лучей"},
    {"dwight-star-6", "Dwight 1936, звезда из 6 лучей"},
    {"dwight-star-8", "Dwight 1936, звезда из 8 лучей"},
    {"dwight-ring", "Dwight 1936, кольцо"},
    {"average-potential-rod", "Средний потенциал, стержень с отображением"},
};

const FormulaText& TextOf(CrossCheckFormula formula) {
  return kFormulaTexts[static_cast<int>(formula)];
}

CrossCheckFormula StarFormula(int rays) {
  switch (rays) {
    case 3:
      return CrossCheckFormula::DwightStar3;
    case 4:
      return CrossCheckFormula::DwightStar4;
    case 6:
      return CrossCheckFormula::DwightStar6;
    case 8:
      return CrossCheckFormula::DwightStar8;
    default:
      return CrossCheckFormula::None;
  }
}

// A strip acts as a wire of a quarter of its width in radius.
double ConductorRadius(const CalculationRecord& record) {
  const TGroundingInput& input = record.input;
  if (input.Layout == TElectrodeLayout::elVertical && input.AngleSteel) {
    return record.formula_diameter / 2;
  }
  if (input.Section == TElectrodeSection::esStrip) return input.StripWidth / 4;
  return input.ElectrodeDiameter / 2;
}

CrossCheck Compare(CrossCheckFormula formula, Field field, double handbook, double independent) {
  CrossCheck check;
  check.formula = formula;
  check.field = field;
  check.handbook = handbook;
  check.independent = formula == CrossCheckFormula::None ? std::nan("") : independent;
  check.ratio = handbook / check.independent;
  return check;
}

CrossCheck RaysCheck(const CalculationRecord& record, double radius, double s) {
  const TGroundingInput& input = record.input;
  const double star =
      record.result.MainResistance / (input.RayCount * record.result.RayUtilizationFactor);
  const double length = input.RayLength;
  const double rho = input.SoilResistivity;
  switch (input.RayCount) {
    case 1:
      return Compare(CrossCheckFormula::DwightRay, Field::MainResistance, star,
                     DwightWire(rho, length, radius, s));
    case 2:
      return Compare(CrossCheckFormula::DwightTwoRays, Field::MainResistance, star,
                     DwightWire(rho, 2 * length, radius, s));
    default: {
      const CrossCheckFormula formula = StarFormula(input.RayCount);
      const double independent = formula == CrossCheckFormula::None
                                     ? 0
                                     : DwightStar(input.RayCount, rho, length, radius, s);
      return Compare(formula, Field::MainResistance, star, independent);
    }
  }
}

std::optional<CrossCheck> MainCheck(const CalculationRecord& record) {
  const TGroundingInput& input = record.input;
  const double radius = ConductorRadius(record);
  const double s = 2 * input.Depth;
  const double rho = input.SoilResistivity;
  switch (input.Layout) {
    case TElectrodeLayout::elHorizontal:
      return RaysCheck(record, radius, s);
    case TElectrodeLayout::elContour:
      return Compare(CrossCheckFormula::DwightRing, Field::MainResistance,
                     record.result.MainResistance,
                     DwightRing(rho, input.ContourDiameter, 2 * radius, s));
    case TElectrodeLayout::elVertical:
      return Compare(CrossCheckFormula::AveragePotentialRod, Field::MainResistance,
                     record.result.MainResistance,
                     AveragePotentialRod(rho, input.RayLength, radius, input.Depth));
  }
  return std::nullopt;
}

}  // namespace

std::string_view FormulaId(CrossCheckFormula formula) {
  return TextOf(formula).id;
}

std::string_view FormulaName(CrossCheckFormula formula) {
  return TextOf(formula).name;
}

std::string_view ComparedValueName(TElectrodeLayout layout) {
  return layout == TElectrodeLayout::elHorizontal ? "R/(n·η)" : "R основн";
}

bool CrossCheck::Disagrees() const {
  return HasIndependent() && !(ratio >= kAgreementLow && ratio <= kAgreementHigh);
}

CrossChecks FindCrossChecks(const CalculationRecord& record) {
  CrossChecks checks;
  checks.main = MainCheck(record);
  const TGroundingInput& input = record.input;
  if (input.Reinforce) {
    checks.rod = Compare(CrossCheckFormula::AveragePotentialRod, Field::RodResistance,
                         record.result.RodResistance,
                         AveragePotentialRod(input.RodSoilResistivity, input.RodLength,
                                             input.RodDiameter / 2, input.Depth));
  }
  return checks;
}

}  // namespace terrak
