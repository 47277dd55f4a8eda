// The formula steps a finished run hands over: the steps of the method it took, in order, and
// numbers that are the run's own: put into the formula each step stands for, they give the
// step's result, so a constant changed in the engine shows in the step (and in the report's
// line), and a result number is the result the run wrote.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "calc/constants.h"
#include "calc/go.h"
#include "calc/memory_window.h"
#include "inputset/defaults.h"
#include "inputset/window_copy.h"
#include "support/decimal_mark_scope.h"

namespace terrak {
namespace {

using enum Formula;

struct Setting {
  const char* name;
  std::function<void(MemoryWindow&)> set;
  std::vector<Formula> steps;
};

void PrintTo(const Setting& setting, std::ostream* out) {
  *out << setting.name;
}

class Keep : public CalculationListener {
 public:
  void Finished(const CalculationRecord& record) override { kept = record; }
  CalculationRecord kept;
};

double ResultOf(const TGroundingResult& out, Field field) {
  switch (field) {
    case Field::TotalResistance:
      return out.TotalResistance;
    case Field::ElectrodeCurrent:
      return out.ElectrodeCurrent;
    case Field::ImpulseCoefficient:
      return out.ImpulseCoefficient;
    case Field::MainImpulseResistance:
      return out.MainImpulseResistance;
    case Field::MainResistance:
      return out.MainResistance;
    case Field::RodImpulseCoefficient:
      return out.RodImpulseCoefficient;
    case Field::RodResistance:
      return out.RodResistance;
    case Field::RodUtilizationFactor:
      return out.RodUtilizationFactor;
    case Field::RodImpulseResistance:
      return out.RodImpulseResistance;
    default:
      ADD_FAILURE() << "no result field: " << static_cast<int>(field);
      return std::nan("");
  }
}

// Each formula the report writes, in plain double arithmetic: the step's last number from the
// others. Formulas that only name a value found elsewhere are not here.
double Formed(const FormulaStep& step) {
  const auto& v = step.numbers;
  const auto n = [&](std::size_t i) { return v[i].value; };
  constexpr double kPi = std::numbers::pi;
  switch (step.formula) {
    case StripDiameter:
    case ContourDiameter:
      return std::sqrt(4 * n(0) * n(1) / kPi);
    case RayResistance:
      return n(0) / (2 * kPi * n(1)) * (std::log(2 * n(1) / n(2)) + std::log(n(1) / (2 * n(3))));
    case ContourResistance:
      return n(0) / (2 * kPi * kPi * n(1)) *
             (std::log(8 * n(1) / n(2)) + std::log(kPi * n(1) / (4 * n(3))));
    case VerticalResistance:
      return n(0) / (2 * kPi * n(1)) * std::log(4 * n(1) / n(2));
    case AngleSteelResistance:
      return n(0) / (2 * kPi * n(1)) * std::log(4 * n(1) / (n(4) * n(2)));
    case RodResistance:
      return (std::log(2 * n(0) / n(1)) + n(5) * std::log(5.0 / 3)) * n(2) / (2 * kPi * n(3));
    case RodGroup:
    case ElectrodeCurrent:
      return n(0) / n(1);
    case MainImpulse:
    case MainImpulseAlone:
      return n(0) * n(1) / (n(2) * n(3));
    case NaturalParallel:
      return n(0) * n(1) / (n(0) + n(1));
    case RodImpulse:
      return n(0) * n(1);
    case TotalWithRods:
      return n(0) * n(1) / (n(0) + n(1)) / n(2);
    default:
      return std::nan("");
  }
}

// The number a step forms: the one the formula ends with.
std::size_t FormedIndex(const FormulaStep& step) {
  switch (step.formula) {
    case VerticalResistance:
    case AngleSteelResistance:
      return 3;
    case RayResistance:
    case ContourResistance:
    case RodResistance:
      return 4;
    case TotalWithRods:
      return 3;
    default:
      return step.count - 1;
  }
}

class FormulaStepsTest : public testing::TestWithParam<Setting> {};

TEST_P(FormulaStepsTest, NumbersAreTheRunsAndFormTheStepsResult) {
  DecimalMarkScope mark(',');
  MemoryWindow window = WindowOf(DefaultInputSet(','));
  GetParam().set(window);
  Keep keep;
  Go(window, &keep);
  const CalculationRecord& record = keep.kept;

  std::vector<Formula> taken;
  for (const FormulaStep& step : record.steps) taken.push_back(step.formula);
  EXPECT_EQ(taken, GetParam().steps);

  for (const FormulaStep& step : record.steps) {
    SCOPED_TRACE("formula " + std::to_string(static_cast<int>(step.formula)));
    for (std::size_t i = 0; i < step.count; ++i) {
      const StepNumber& number = step.numbers[i];
      if (number.kind != StepNumber::Kind::Result) continue;
      EXPECT_EQ(number.value, ResultOf(record.result, number.field)) << i;
      EXPECT_TRUE(record.written.at(static_cast<std::size_t>(number.field)).has_value()) << i;
    }
    const double formed = Formed(step);
    if (std::isnan(formed)) continue;
    const double wanted = step.numbers[FormedIndex(step)].value;
    EXPECT_NEAR(formed, wanted, std::abs(wanted) * 1e-12);
  }

  // The numbers that no formula above forms: the run's values where the record keeps them.
  for (const FormulaStep& step : record.steps) {
    const auto n = [&](std::size_t i) { return step.numbers[i].value; };
    switch (step.formula) {
      case RayFactor:
        EXPECT_EQ(n(0), record.result.RayUtilizationFactor);
        EXPECT_EQ(n(1), record.input.RayCount);
        break;
      case WholeCurrent:
        EXPECT_EQ(n(0), record.input.LightningCurrent);
        break;
      case MainShare:
        EXPECT_EQ(n(0), record.main_current);
        break;
      case RodCurrents:
        EXPECT_EQ(n(0), record.rod_group_current);
        EXPECT_EQ(n(1), record.rod_current);
        break;
      case MainImpulseCoefficient:
        EXPECT_EQ(n(0), record.main_impulse.row);
        EXPECT_EQ(n(1), record.main_impulse.column);
        break;
      case RodImpulseCoefficient:
        EXPECT_EQ(n(0), record.rod_impulse.row);
        EXPECT_EQ(n(1), record.rod_impulse.column);
        break;
      case RodFactor:
        EXPECT_EQ(n(2), record.main_length);
        EXPECT_EQ(n(3), record.input.RodLength);
        break;
      case AngleSteelResistance:
        EXPECT_EQ(n(4), static_cast<double>(kAngleSteelScale.value()));
        break;
      case RodResistance:
        EXPECT_EQ(n(5), static_cast<double>(kRodLengthRatioWeight.value()));
        break;
      default:
        break;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, FormulaStepsTest,
    testing::Values(
        Setting{"Rays",
                [](MemoryWindow&) {},
                {RayResistance, RayFactor, WholeCurrent, ElectrodeCurrent, MainImpulseCoefficient,
                 MainImpulse, TotalWithoutRods}},
        Setting{"StripRaysRodsNatural",
                [](MemoryWindow& w) {
                  w.Value(Choice::Section) = 1;
                  w.Value(Field::RayCount) = "3";
                  w.Value(Switch::Reinforce) = true;
                  w.Value(Field::RodCount) = "2";
                  w.Value(Switch::NaturalGrounding) = true;
                },
                {StripDiameter, RayResistance, RayFactor, RodResistance, RodGroup, MainShare,
                 RodCurrents, ElectrodeCurrent, MainImpulseCoefficient, MainImpulseAlone,
                 NaturalParallel, RodImpulseCoefficient, RodImpulse, RodFactor, TotalWithRods}},
        Setting{"ContourRectangle",
                [](MemoryWindow& w) {
                  w.Value(Choice::Layout) = 1;
                  w.Value(Choice::ContourShape) = 1;
                },
                {ContourDiameter, ContourResistance, RayFactor, WholeCurrent, ElectrodeCurrent,
                 MainImpulseCoefficient, MainImpulse, TotalWithoutRods}},
        Setting{"Vertical",
                [](MemoryWindow& w) { w.Value(Choice::Layout) = 2; },
                {VerticalResistance, RayFactor, WholeCurrent, ElectrodeCurrent,
                 MainImpulseCoefficient, MainImpulse, TotalWithoutRods}},
        Setting{"VerticalAngleSteel",
                [](MemoryWindow& w) {
                  w.Value(Choice::Layout) = 2;
                  w.Value(Switch::AngleSteel) = true;
                },
                {AngleSteelResistance, RayFactor, WholeCurrent, ElectrodeCurrent,
                 MainImpulseCoefficient, MainImpulse, TotalWithoutRods}}),
    [](const testing::TestParamInfo<Setting>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace terrak
