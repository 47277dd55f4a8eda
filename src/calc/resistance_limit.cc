#include "calc/resistance_limit.h"

#include <charconv>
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
