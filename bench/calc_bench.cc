// Times one run of Go on the window's defaults, with and without rods, beside one logl in the
// same run, and ends with the ratio of their median times: "ratio GoRods/logl 18.5".
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "calc/go.h"
#include "numtext/extended.h"
#include "numtext/numtext.h"
#include "support/recording_window.h"

namespace terrak {
namespace {

void Logl(benchmark::State& state) {
  long double x = 1.4273L;
  for (auto _ : state) {
    benchmark::DoNotOptimize(x);
    long double y = std::log(x);
    benchmark::DoNotOptimize(y);
  }
}

void RunGo(benchmark::State& state, bool rods) {
  RecordingWindow window = DefaultWindow();
  window.StopRecording();
  window.Value(Switch::Reinforce) = rods;
  for (auto _ : state) Go(window);
}

void GoRods(benchmark::State& state) {
  RunGo(state, true);
}
void GoPlain(benchmark::State& state) {
  RunGo(state, false);
}

// Keeps the median CPU time of every benchmark while the console shows the usual table. CPU
// time, since the machine is shared and wall time counts the waits for another process.
class MedianReporter : public benchmark::ConsoleReporter {
 public:
  using ConsoleReporter::ConsoleReporter;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        medians[run.run_name.function_name] = run.GetAdjustedCPUTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> medians;  // in the benchmarks' common time unit
};

// Colours for a terminal only, so that a piped or redirected run is plain text.
benchmark::ConsoleReporter::OutputOptions ConsoleOptions() {
  return isatty(fileno(stdout)) ? benchmark::ConsoleReporter::OO_ColorTabular
                                : benchmark::ConsoleReporter::OO_Tabular;
}

}  // namespace
}  // namespace terrak

int main(int argc, char** argv) {
  terrak::ResetArithmetic();
  terrak::SetDecimalMark(',');
  constexpr int kRepetitions = 15;
  benchmark::RegisterBenchmark("logl", terrak::Logl)->Repetitions(kRepetitions);
  benchmark::RegisterBenchmark("GoRods", terrak::GoRods)->Repetitions(kRepetitions);
  benchmark::RegisterBenchmark("GoPlain", terrak::GoPlain)->Repetitions(kRepetitions);
  benchmark::Initialize(&argc, argv);
  terrak::MedianReporter reporter(terrak::ConsoleOptions());
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  const double logl = reporter.medians["logl"];
  for (const char* name : {"GoRods", "GoPlain"}) {
    if (logl > 0 && reporter.medians.contains(name)) {
      std::printf("ratio %s/logl %.1f\n", name, reporter.medians[name] / logl);
    }
  }
  return 0;
}
