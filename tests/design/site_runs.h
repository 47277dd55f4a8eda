// Runs of Go on a site held in an input set, as the design tests make them: the window's defaults
// with a few texts and choices changed, and the record its listener received.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "calc/calculation_record.h"
#include "calc/memory_window.h"
#include "calc/run_policy.h"
#include "inputset/defaults.h"
#include "inputset/input_set.h"
#include "inputset/window_copy.h"

namespace terrak {

class KeepRecord : public CalculationListener {
 public:
  void Finished(const CalculationRecord& record) override { kept = record; }
  bool KeepsTexts() const override { return false; }
  std::optional<CalculationRecord> kept;
};

// The defaults with "," as the mark; the mark in force must be ",".
inline InputSet Site(const std::function<void(InputSet&)>& change = {}) {
  InputSet set = DefaultInputSet(',');
  if (change) change(set);
  return set;
}

struct SiteRun {
  MemoryWindow window;
  std::optional<std::string> error;
  std::optional<CalculationRecord> record;
};

inline SiteRun RunSite(const InputSet& set) {
  SiteRun run{WindowOf(set), std::nullopt, std::nullopt};
  KeepRecord listener;
  run.error = RunGo(run.window, &listener);
  run.record = listener.kept;
  return run;
}

inline CalculationRecord RecordOf(const InputSet& set) {
  return RunSite(set).record.value();
}

}  // namespace terrak
