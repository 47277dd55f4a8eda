#include "calc/formula_steps.h"

#include <stdexcept>

#include "calc/calculation_record.h"
#include "calc/constants.h"

namespace terrak {

FormulaStep::FormulaStep(Formula taken, std::initializer_list<StepNumber> values)
    : formula(taken), count(values.size()) {
  if (values.size() > kMaxNumbers) throw std::logic_error("a formula step with too many numbers");
  std::size_t i = 0;
  for (const StepNumber& value : values) numbers[i++] = value;
}

void FillFormulaSteps(CalculationRecord& record) {
  using Number = StepNumber;
  const TGroundingInput& in = record.input;
  const TGroundingResult& out = record.result;
  auto& steps = record.steps;
  steps.clear();
  const auto add = [&](Formula formula, std::initializer_list<StepNumber> numbers) {
    steps.emplace_back(formula, numbers);
  };
  const Number rho = Number::Count(in.SoilResistivity);
  const Number h = Number::Value(in.Depth);
  const Number l = Number::Value(in.RayLength);
  const Number d = Number::Value(in.ElectrodeDiameter);
  const Number n = Number::Count(in.RayCount);
  const Number eta = Number::Value(out.RayUtilizationFactor);
  const Number r = Number::Result(Field::MainResistance, out.MainResistance);
  const Number alpha = Number::Result(Field::ImpulseCoefficient, out.ImpulseCoefficient);
  const Number impulse = Number::Result(Field::MainImpulseResistance, out.MainImpulseResistance);
  const Number i_main = Number::Value(record.main_current);
  const Number m = Number::Count(in.RodCount);
  const Number rod_length = Number::Count(in.RodLength);

  if (in.Section == TElectrodeSection::esStrip) {
    add(Formula::StripDiameter,
        {Number::Value(in.StripThickness), Number::Value(in.StripWidth), d});
  }
  switch (in.Layout) {
    case TElectrodeLayout::elHorizontal:
      add(Formula::RayResistance, {rho, l, d, h, r});
      break;
    case TElectrodeLayout::elContour: {
      const Number big_d = Number::Value(in.ContourDiameter);
      if (in.ContourShape == TContourShape::csRectangle) {
        add(Formula::ContourDiameter,
            {Number::Value(in.ContourLength), Number::Value(in.ContourWidth), big_d});
      }
      add(Formula::ContourResistance, {rho, big_d, d, h, r});
      break;
    }
    case TElectrodeLayout::elVertical:
      if (in.AngleSteel) {
        add(Formula::AngleSteelResistance,
            {rho, l, d, r, Number::Value(static_cast<double>(kAngleSteelScale.value()))});
      } else {
        add(Formula::VerticalResistance, {rho, l, d, r});
      }
      break;
  }
  add(Formula::RayFactor, {eta, n, l});
  const Number rod_current = Number::Value(record.rod_current);
  if (in.Reinforce) {
    const Number rod_r = Number::Result(Field::RodResistance, out.RodResistance);
    add(Formula::RodResistance,
        {h, Number::Value(in.RodDiameter), Number::Count(in.RodSoilResistivity), rod_length, rod_r,
         Number::Value(static_cast<double>(kRodLengthRatioWeight.value()))});
    add(Formula::RodGroup, {rod_r, m, Number::Value(record.rod_group_resistance)});
    add(Formula::MainShare, {i_main});
    add(Formula::RodCurrents, {Number::Value(record.rod_group_current), rod_current});
  } else {
    add(Formula::WholeCurrent, {i_main});
  }
  add(Formula::ElectrodeCurrent,
      {i_main, n, Number::Result(Field::ElectrodeCurrent, out.ElectrodeCurrent)});
  add(Formula::MainImpulseCoefficient,
      {Number::Count(record.main_impulse.row), Number::Count(record.main_impulse.column), alpha});
  if (in.NaturalGrounding) {
    const Number alone = Number::Value(record.main_impulse_alone);
    add(Formula::MainImpulseAlone, {r, alpha, n, eta, alone});
    add(Formula::NaturalParallel,
        {Number::Value(static_cast<double>(in.NaturalResistance)), alone, impulse});
  } else {
    add(Formula::MainImpulse, {r, alpha, n, eta, impulse});
  }
  if (in.Reinforce) {
    const Number rod_alpha =
        Number::Result(Field::RodImpulseCoefficient, out.RodImpulseCoefficient);
    const Number rod_impulse =
        Number::Result(Field::RodImpulseResistance, out.RodImpulseResistance);
    const Number rod_eta = Number::Result(Field::RodUtilizationFactor, out.RodUtilizationFactor);
    add(Formula::RodImpulseCoefficient, {Number::Count(record.rod_impulse.row),
                                         Number::Count(record.rod_impulse.column), rod_alpha});
    add(Formula::RodImpulse, {rod_current, rod_alpha, rod_impulse});
    add(Formula::RodFactor, {rod_eta, m, Number::Value(record.main_length), rod_length});
    add(Formula::TotalWithRods, {rod_impulse, impulse, rod_eta,
                                 Number::Result(Field::TotalResistance, out.TotalResistance)});
  } else {
    add(Formula::TotalWithoutRods, {Number::Result(Field::TotalResistance, out.TotalResistance)});
  }
}

}  // namespace terrak
