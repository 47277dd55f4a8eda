#include "calc/sweep_run.h"

#include "calc/run_policy.h"

namespace terrak {

SweepPoint RunSweepPoint(const MemoryWindow& inputs, Field input, const std::string& text,
                         CalculationListener* listener) {
  MemoryWindow window = inputs;
  window.ClearResults();
  window.Value(input) = text;
  SweepPoint point;
  point.input = text;
  if (auto error = TryGo(window, listener)) {
    point.error = std::move(error->message);
    point.error_kind = error->kind;
    point.error_text = std::move(error->text);
  }
  for (std::size_t i = 0; i < point.results.size(); ++i) {
    point.results[i] = window.Value(static_cast<Field>(kInputCount + static_cast<int>(i)));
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
