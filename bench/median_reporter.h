// The console table of Google Benchmark, keeping the median CPU and wall time of each benchmark
// ("name", or "name/arg" for one with an argument) for the "ratio" lines a program prints after
// it. Ratios take CPU time where they can, since the machine may be shared and wall time counts
// the waits for another process; a run across threads needs wall time.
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
        std::string name = run.run_name.function_name;
        if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
        medians_[name] = run.GetAdjustedCPUTime();
        wall_medians_[name] = run.GetAdjustedRealTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  // In the benchmarks' common time unit; nothing for a benchmark that did not run.
  std::optional<double> Median(const std::string& name) const { return Find(medians_, name); }
  std::optional<double> WallMedian(const std::string& name) const {
    return Find(wall_medians_, name);
  }

 private:
  static std::optional<double> Find(const std::map<std::string, double>& medians,
                                    const std::string& name) {
    const auto found = medians.find(name);
    if (found == medians.end()) return std::nullopt;
    return found->second;
  }

  std::map<std::string, double> medians_, wall_medians_;
};

}  // namespace terrak::bench
