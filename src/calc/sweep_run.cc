#include "calc/sweep_run.h"

#include "calc/go.h"
#include "numtext/errors.h"
#include "numtext/extended.h"

namespace terrak {

MemoryWindow InputsOf(GroundingWindow& window) {
  MemoryWindow inputs;
  for (int i = 0; i < static_cast<int>(kFirstResult); ++i) {
    const auto field = static_cast<Field>(i);
    inputs.Value(field) = std::string(window.Text(field));
  }
  for (int i = 0; i < kChoiceCount; ++i) {
    const auto choice = static_cast<Choice>(i);
    inputs.Value(choice) = window.Chosen(choice);
  }
  for (int i = 0; i < kSwitchCount; ++i) {
    const auto check = static_cast<Switch>(i);
    inputs.Value(check) = window.Checked(check);
  }
  return inputs;
}

SweepPoint RunSweepPoint(const MemoryWindow& inputs, Field input, const std::string& text) {
  MemoryWindow window = inputs;
  window.Value(input) = text;
  SweepPoint point;
  point.input = text;
  try {
    Go(window);
  } catch (const EMathError& e) {
    ResetArithmetic();
    point.error = e.Message();
  } catch (const Exception& e) {
    point.error = e.Message();
  }
  for (std::size_t i = 0; i < point.results.size(); ++i) {
    point.results[i] = window.Value(static_cast<Field>(static_cast<int>(kFirstResult) + i));
  }
  return point;
}

std::vector<SweepPoint> RunSweep(const MemoryWindow& inputs, Field input,
                                 const std::vector<std::string>& texts) {
  std::vector<SweepPoint> points;
  points.reserve(texts.size());
  for (const std::string& text : texts) points.push_back(RunSweepPoint(inputs, input, text));
  return points;
}

}  // namespace terrak
