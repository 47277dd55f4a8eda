// The console table of Google Benchmark, keeping the median CPU time of each benchmark for the
// "ratio" lines a program prints after it. CPU time, since the machine may be shared and wall
// time counts the waits for another process.
#pragma once

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace terrak::bench {

class MedianReporter : public benchmark::ConsoleReporter {
 public:
  // Colours only on a terminal, so that a piped or saved log has no escape codes.
  MedianReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        medians_[run.run_name.function_name] = run.GetAdjustedCPUTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  // In the benchmarks' common time unit; nothing for a benchmark that did not run.
  std::optional<double> Median(const std::string& name) const {
    const auto found = medians_.find(name);
    if (found == medians_.end()) return std::nullopt;
    return found->second;
  }

 private:
  std::map<std::string, double> medians_;
};

}  // namespace terrak::bench
