#include "calc/resistance_limit.h"

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "calc/grounding_input.h"
#include "calc/installation.h"
#include "numtext/numtext.h"

namespace terrak {

namespace {

// The width of every result field's text.
constexpr int kShownWidth = 8;
constexpr int kTotalWithRodsDecimals = 2;

// Below this magnitude a text of 8 decimals has its every digit from FixedText's intermediate
// of 18 significant digits, so that it is within half a unit of its last decimal of the value
// and a little more, and a double's step is far below that unit.
constexpr double kNearMagnitude = 1e6;

}  // namespace

double ShownValue(double value, int decimals) {
  const std::string text = FixedText(value, kShownWidth, decimals);
  std::string_view digits(text);
  digits.remove_prefix(digits.find_first_not_of(' '));
  // The nearest double to the decimal text: its order against another decimal's nearest double
  // is the order of the two decimals.
  double shown = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), shown);
  return shown;
}

bool ShownAtMost(double value, int decimals, double limit) {
  if (std::fabs(value) < kNearMagnitude && std::fabs(limit) < kNearMagnitude &&
      (decimals == 2 || decimals == 8)) {
    const double unit = decimals == 2 ? 1e-2 : 1e-8;
    if (value < limit - unit) return true;
    if (value > limit + unit) return false;
  }
  return ShownValue(value, decimals) <= limit;
}

double ShownInstallationResistance(const CalculationRecord& record) {
  return ShownValue(InstallationResistance(record), kInstallationDecimals);
}

double ShownTotalResistance(const CalculationRecord& record) {
  if (record.input.Reinforce) {
    return ShownValue(record.result.TotalResistance, kTotalWithRodsDecimals);
  }
  return ShownValue(record.result.MainResistance, 8);
}

LimitVerdict JudgeShownValue(double shown, double limit_ohms) {
  LimitVerdict verdict;
  verdict.value = shown;
  verdict.met = shown <= limit_ohms;
  verdict.margin = (limit_ohms - shown) / limit_ohms * 100;
  return verdict;
}

bool LimitMet(const CalculationRecord& record, const ResistanceLimit& limit) {
  if (limit.applies_to == LimitAppliesTo::Installation) {
    return ShownAtMost(InstallationResistance(record), kInstallationDecimals, limit.ohms);
  }
  if (record.input.Reinforce) {
    return ShownAtMost(record.result.TotalResistance, kTotalWithRodsDecimals, limit.ohms);
  }
  return ShownAtMost(record.result.MainResistance, 8, limit.ohms);
}

LimitVerdict JudgeLimit(const CalculationRecord& record, const ResistanceLimit& limit) {
  if (limit.applies_to == LimitAppliesTo::Installation) {
    return JudgeShownValue(ShownInstallationResistance(record), limit.ohms);
  }
  LimitVerdict verdict = JudgeShownValue(ShownTotalResistance(record), limit.ohms);
  const TGroundingInput& input = record.input;
  verdict.one_ray =
      input.Layout == TElectrodeLayout::elHorizontal && input.RayCount > 1 && !input.Reinforce;
  return verdict;
}

}  // namespace terrak
