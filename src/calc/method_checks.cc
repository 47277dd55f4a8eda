#include "calc/method_checks.h"

#include <algorithm>
#include <cmath>

#include "calc/check_numbers.h"
#include "calc/constants.h"
#include "calc/grounding_input.h"
#include "calc/installation.h"

namespace terrak {

// Severity and marked result fields per code. A check marks the fields that show the value it
// questions, not every field computed from that value. The fields go by their Field names; the
// total is marked as the main resistance's only "without rods", when it shows that resistance.
//
// column-clamped         warning when a clamped current is <= 5 kA: the 10 kA column's
//                        coefficient is lower than a smaller current's, so the impulse
//                        resistance is low; note when only above 85 kA: the 80 kA column errs
//                        high, safe.
//                        Marks ImpulseCoefficient, MainImpulseResistance (main);
//                        RodImpulseCoefficient, RodImpulseResistance, TotalResistance (rod).
// hidden-inputs-used     warning when n·η ≠ 1 (the shown impulse value is divided by it), note
//                        otherwise (only the table's row depends on L).
//                        Marks ImpulseCoefficient, MainImpulseResistance.
// one-ray                warning: one ray's R stands for the star.
//                        Marks MainResistance, TotalResistance without rods.
// no-utilization-factor  warning: independent rays give too low R. Marks MainImpulseResistance.
// rod-factor-fallback    warning: the factor used has no basis.
//                        Marks RodUtilizationFactor, TotalResistance.
// ray-too-short          warning: formula outside its range.
//                        Marks MainResistance, TotalResistance without rods.
// contour-small          warning: formula outside its range.
//                        Marks MainResistance, TotalResistance without rods.
// vertical-depth         warning when the cross-check disagrees or L/d' < 20, note otherwise.
//                        Marks MainResistance, TotalResistance without rods.
// rod-depth              warning when the cross-check disagrees, note otherwise.
//                        Marks RodResistance.
// rods-no-group-factor   note: the group factor enters the total; only the current split goes
//                        without it. Marks ElectrodeCurrent, RodImpulseResistance.
// strip-equal-area       note: a known simplification; the cross-check weighs it.
//                        Marks MainResistance, TotalResistance without rods.
// iec-length, iec-ring   warning: a requirement of the standard. Marks none.
// over-10-ohm            warning: above the recommended value. Marks TotalResistance.
// shallow                warning: a requirement of the standard. Marks none.

using Q = CheckQuantity;

namespace {

constexpr std::string_view kCodeTexts[kCheckCodeCount] = {
    "column-clamped",
    "hidden-inputs-used",
    "one-ray",
    "no-utilization-factor",
    "rod-factor-fallback",
    "ray-too-short",
    "contour-small",
    "vertical-depth",
    "rod-depth",
    "rods-no-group-factor",
    "strip-equal-area",
    "iec-length",
    "iec-ring",
    "over-10-ohm",
    "shallow",
};

constexpr double kMaximumResistance = 10;  // ohms, IEC 62305-3, 5.4.1
constexpr double kMinimumDepth = 0.5;      // metres, IEC 62305-3, 5.4.3
constexpr double kMinimumSlenderness = 20;

class CheckFinder {
 public:
  CheckFinder(const CalculationRecord& record, ProtectionLevel level, const CrossChecks& cross,
              std::vector<MethodCheck>& checks)
      : record_(record),
        input_(record.input),
        result_(record.result),
        cross_(cross),
        level_(level),
        minimum_length_(MinimumElectrodeLength(level, record.input.SoilResistivity)),
        installation_resistance_(InstallationResistance(record)),
        checks_(checks) {}

  void Find() {
    checks_.clear();
    ColumnClamped();
    HiddenInputsUsed();
    Rays();
    RodFactorFallback();
    RayTooShort();
    ContourSmall();
    VerticalDepth();
    Rods();
    StripEqualArea();
    IecLength();
    IecRing();
    Over10Ohm();
    Shallow();
  }

 private:
  bool Is(TElectrodeLayout layout) const { return input_.Layout == layout; }

  MethodCheck& Add(CheckCode code, CheckSeverity severity) {
    return checks_.emplace_back(code, severity);
  }

  // R is shown as the main resistance, and as the total too when no rods take that field over.
  void MarkMainResistance(MethodCheck& check) const {
    check.Mark(Field::MainResistance);
    if (!input_.Reinforce) check.Mark(Field::TotalResistance);
  }

  void ColumnClamped() {
    const bool main = record_.main_impulse.clamped;
    const bool rod = input_.Reinforce && record_.rod_impulse.clamped;
    if (!main && !rod) return;
    const bool low =
        (main && record_.main_impulse.column == 1) || (rod && record_.rod_impulse.column == 1);
    MethodCheck& check =
        Add(CheckCode::ColumnClamped, low ? CheckSeverity::Warning : CheckSeverity::Note);
    if (main) {
      check.Add(Q::ElectrodeCurrent, result_.ElectrodeCurrent);
      check.Add(Q::ElectrodeColumnCurrent, 10.0 * record_.main_impulse.column);
      check.Mark(Field::ImpulseCoefficient);
      check.Mark(Field::MainImpulseResistance);
    }
    if (rod) {
      check.Add(Q::RodCurrent, record_.rod_current);
      check.Add(Q::RodColumnCurrent, 10.0 * record_.rod_impulse.column);
      check.Mark(Field::RodImpulseCoefficient);
      check.Mark(Field::RodImpulseResistance);
      check.Mark(Field::TotalResistance);
    }
  }

  void HiddenInputsUsed() {
    const bool vertical_with_rays = Is(TElectrodeLayout::elVertical) &&
                                    (input_.RayCount != 1 || result_.RayUtilizationFactor != 1);
    if (!Is(TElectrodeLayout::elContour) && !vertical_with_rays) return;
    const double divisor = input_.RayCount * result_.RayUtilizationFactor;
    MethodCheck& check = Add(CheckCode::HiddenInputsUsed,
                             divisor != 1 ? CheckSeverity::Warning : CheckSeverity::Note);
    check.Add(Q::RayCount, input_.RayCount);
    check.Add(Q::RayLength, input_.RayLength);
    check.Add(Q::RayFactor, result_.RayUtilizationFactor);
    check.Add(Q::RayDivisor, divisor);
    check.Mark(Field::ImpulseCoefficient);
    check.Mark(Field::MainImpulseResistance);
  }

  void Rays() {
    if (!Is(TElectrodeLayout::elHorizontal)) return;
    const std::int32_t n = input_.RayCount;
    if (n > 1) {
      MethodCheck& check = Add(CheckCode::OneRay, CheckSeverity::Warning);
      check.Add(Q::MainResistance, result_.MainResistance);
      check.Add(Q::RayCount, n);
      check.Add(Q::RayFactor, result_.RayUtilizationFactor);
      check.Add(Q::StarResistance, MainElectrodeResistance(record_));
      MarkMainResistance(check);
    }
    if (n != 1 && n != 3 && n != 4) {
      MethodCheck& check = Add(CheckCode::NoUtilizationFactor, CheckSeverity::Warning);
      check.Add(Q::RayCount, n);
      check.Add(Q::RayFactor, result_.RayUtilizationFactor);
      check.Mark(Field::MainImpulseResistance);
    }
  }

  void RodFactorFallback() {
    if (!input_.Reinforce || record_.rod_factor_tabulated) return;
    MethodCheck& check = Add(CheckCode::RodFactorFallback, CheckSeverity::Warning);
    check.Add(Q::RodCount, input_.RodCount);
    check.Add(Q::LengthRatio, record_.main_length / input_.RodLength);
    check.Add(Q::RodFactor, result_.RodUtilizationFactor);
    check.Mark(Field::RodUtilizationFactor);
    check.Mark(Field::TotalResistance);
  }

  void RayTooShort() {
    if (!Is(TElectrodeLayout::elHorizontal)) return;
    const double h = input_.Depth;
    const bool short_ray = input_.RayLength < 2 * h;
    const bool thick = input_.ElectrodeDiameter >= h;
    if (!short_ray && !thick) return;
    MethodCheck& check = Add(CheckCode::RayTooShort, CheckSeverity::Warning);
    check.Add(Q::RayLength, input_.RayLength);
    check.Add(Q::Depth, h);
    check.Add(Q::Diameter, input_.ElectrodeDiameter);
    if (short_ray) check.Add(Q::LengthLimit, 2 * h);
    if (thick) check.Add(Q::DiameterLimit, h);
    MarkMainResistance(check);
  }

  void ContourSmall() {
    if (!Is(TElectrodeLayout::elContour)) return;
    const long double big_d = input_.ContourDiameter, h = input_.Depth;
    if (!(big_d < 3 * h)) return;
    MethodCheck& check = Add(CheckCode::ContourSmall, CheckSeverity::Warning);
    check.Add(Q::ContourDiameter, input_.ContourDiameter);
    check.Add(Q::Depth, input_.Depth);
    check.Add(Q::ContourLimit, static_cast<double>(3 * h));
    // The argument of the formula's second logarithm, formed as the formula forms it.
    if ((kPi.value() * big_d) / (4 * h) <= 1) {
      check.Add(Q::LogarithmLimit, static_cast<double>(4 * h / kPi.value()));
    }
    MarkMainResistance(check);
  }

  void VerticalDepth() {
    if (!Is(TElectrodeLayout::elVertical)) return;
    const double slenderness = input_.RayLength / record_.formula_diameter;
    const bool deep = input_.Depth > 0;
    const bool thick = slenderness < kMinimumSlenderness;
    if (!deep && !thick) return;
    const bool disagrees = cross_.main && cross_.main->Disagrees();
    MethodCheck& check = Add(CheckCode::VerticalDepth,
                             disagrees || thick ? CheckSeverity::Warning : CheckSeverity::Note);
    if (deep) check.Add(Q::Depth, input_.Depth);
    if (thick) check.Add(Q::Slenderness, slenderness);
    check.Add(Q::MainResistance, result_.MainResistance);
    if (cross_.main) check.Add(Q::IndependentResistance, cross_.main->independent);
    MarkMainResistance(check);
  }

  void Rods() {
    if (!input_.Reinforce) return;
    const bool disagrees = cross_.rod && cross_.rod->Disagrees();
    MethodCheck& depth =
        Add(CheckCode::RodDepth, disagrees ? CheckSeverity::Warning : CheckSeverity::Note);
    depth.Add(Q::Depth, input_.Depth);
    depth.Add(Q::RodLength, input_.RodLength);
    depth.Add(Q::RodResistance, result_.RodResistance);
    if (cross_.rod) depth.Add(Q::IndependentResistance, cross_.rod->independent);
    depth.Mark(Field::RodResistance);
    if (input_.RodCount < 2) return;
    MethodCheck& group = Add(CheckCode::RodsNoGroupFactor, CheckSeverity::Note);
    group.Add(Q::RodCount, input_.RodCount);
    group.Add(Q::RodResistance, result_.RodResistance);
    group.Add(Q::RodGroupResistance, record_.rod_group_resistance);
    group.Mark(Field::ElectrodeCurrent);
    group.Mark(Field::RodImpulseResistance);
  }

  void StripEqualArea() {
    if (input_.Section != TElectrodeSection::esStrip) return;
    MethodCheck& check = Add(CheckCode::StripEqualArea, CheckSeverity::Note);
    check.Add(Q::StripThickness, input_.StripThickness);
    check.Add(Q::StripWidth, input_.StripWidth);
    check.Add(Q::Diameter, input_.ElectrodeDiameter);
    check.Add(Q::StripHalfWidth, input_.StripWidth / 2);
    MarkMainResistance(check);
  }

  void AddLevel(MethodCheck& check) const {
    check.Add(Q::ProtectionLevel, static_cast<int>(level_));
    check.Add(Q::SoilResistivity, input_.SoilResistivity);
    check.Add(Q::MinimumLength, *minimum_length_);
  }

  void IecLength() {
    if (!minimum_length_ || installation_resistance_ < kMaximumResistance) return;
    const bool rays = Is(TElectrodeLayout::elHorizontal);
    if (!rays && !Is(TElectrodeLayout::elVertical)) return;
    const double limit = rays ? *minimum_length_ : 0.5 * *minimum_length_;
    if (!(input_.RayLength < limit)) return;
    MethodCheck& check = Add(CheckCode::IecLength, CheckSeverity::Warning);
    AddLevel(check);
    check.Add(rays ? Q::RayLength : Q::VerticalLength, input_.RayLength);
    check.Add(Q::LengthLimit, limit);
    check.Add(Q::InstallationResistance, installation_resistance_);
  }

  void IecRing() {
    if (!minimum_length_ || !Is(TElectrodeLayout::elContour)) return;
    const double radius = input_.ContourDiameter / 2;
    if (!(radius < *minimum_length_)) return;
    MethodCheck& check = Add(CheckCode::IecRing, CheckSeverity::Warning);
    AddLevel(check);
    check.Add(Q::RingRadius, radius);
    check.Add(Q::AddedHorizontal, *minimum_length_ - radius);
    check.Add(Q::AddedVertical, (*minimum_length_ - radius) / 2);
  }

  void Over10Ohm() {
    if (!(installation_resistance_ > kMaximumResistance)) return;
    MethodCheck& check = Add(CheckCode::Over10Ohm, CheckSeverity::Warning);
    check.Add(Q::InstallationResistance, installation_resistance_);
    check.Add(Q::MainElectrodeResistance, MainElectrodeResistance(record_));
    if (input_.Reinforce) check.Add(Q::RodGroupResistance, record_.rod_group_resistance);
    if (input_.NaturalGrounding) {
      check.Add(Q::NaturalResistance, static_cast<double>(input_.NaturalResistance));
    }
    check.Mark(Field::TotalResistance);
  }

  void Shallow() {
    if (!(input_.Depth < kMinimumDepth)) return;
    Add(CheckCode::Shallow, CheckSeverity::Warning).Add(Q::Depth, input_.Depth);
  }

  const CalculationRecord& record_;
  const TGroundingInput& input_;
  const TGroundingResult& result_;
  const CrossChecks& cross_;
  ProtectionLevel level_;
  std::optional<double> minimum_length_;
  double installation_resistance_;
  std::vector<MethodCheck>& checks_;
};

}  // namespace

std::string_view CodeText(CheckCode code) {
  return kCodeTexts[static_cast<int>(code)];
}

std::optional<double> MethodCheck::Number(CheckQuantity quantity) const {
  for (const CheckNumber& number : Numbers()) {
    if (number.quantity == quantity) return number.value;
  }
  return std::nullopt;
}

bool MethodCheck::Concerns(Field field) const {
  const std::span<const Field> fields = Fields();
  return std::find(fields.begin(), fields.end(), field) != fields.end();
}

void MethodCheck::Add(CheckQuantity quantity, double value) {
  numbers_.at(number_count_++) = {quantity, value};
}

void MethodCheck::Mark(Field field) {
  fields_.at(field_count_++) = field;
}

void FindMethodChecks(const CalculationRecord& record, ProtectionLevel level,
                      const CrossChecks& cross, std::vector<MethodCheck>& checks) {
  CheckFinder(record, level, cross, checks).Find();
}

std::vector<MethodCheck> FindMethodChecks(const CalculationRecord& record, ProtectionLevel level,
                                          const CrossChecks& cross) {
  std::vector<MethodCheck> checks;
  FindMethodChecks(record, level, cross, checks);
  return checks;
}

std::vector<MethodCheck> FindMethodChecks(const CalculationRecord& record, ProtectionLevel level) {
  return FindMethodChecks(record, level, FindCrossChecks(record));
}

std::optional<CheckSeverity> HighestSeverity(std::span<const MethodCheck> checks,
                                             const CrossChecks& cross) {
  std::optional<CheckSeverity> highest;
  const auto raise = [&](CheckSeverity severity) {
    if (!highest || severity > *highest) highest = severity;
  };
  for (const MethodCheck& check : checks) raise(check.Severity());
  for (const std::optional<CrossCheck>& check : {cross.main, cross.rod}) {
    if (check && check->Disagrees()) raise(CheckSeverity::Warning);
  }
  return highest;
}

}  // namespace terrak
