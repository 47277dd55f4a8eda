// The design search beside its peer in the same run: a plain loop over the same candidates, each
// a run of Go with its checks (as bench_calc's GoWithChecks). The space is the design window's
// prefilled one at the window's defaults, with a norm of 10 Ω on the installation. Ends with
//   ratio search/GoWithChecks per candidate   (exhaustive, one thread, CPU time)
//   ratio 2 threads/1 thread                  (exhaustive and skipping, wall time; and the
//                                             CPU time of both threads against one's)
//   prefilled space: candidates, tried, and the skipping search's wall time on 2 threads
//   stop: the time from the stop request to the search's return, asked at the first progress
//   report and 20 ms into a skipping search of a million candidates (median of 9)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "calc/cross_check.h"
#include "calc/go.h"
#include "calc/memory_window.h"
#include "calc/method_checks.h"
#include "design/design_search.h"
#include "inputset/defaults.h"
#include "inputset/window_copy.h"
#include "median_reporter.h"
#include "numtext/extended.h"
#include "numtext/numtext.h"

namespace terrak {
namespace {

const InputSet& Site() {
  static const InputSet site = DefaultInputSet(',');
  return site;
}

DesignSettings Settings(bool skip, int threads) {
  DesignSettings settings;
  settings.limit = {10, LimitAppliesTo::Installation};
  settings.skip = skip;
  settings.threads = threads;
  return settings;
}

std::int64_t Candidates() {
  static const std::int64_t count = CandidateCount(PrefilledDesignSpace());
  return count;
}

class CheckingListener : public CalculationListener {
 public:
  void Finished(const CalculationRecord& record) override {
    const CrossChecks cross = FindCrossChecks(record);
    FindMethodChecks(record, ProtectionLevel::None, cross, checks_);
    benchmark::DoNotOptimize(cross);
    benchmark::DoNotOptimize(checks_.data());
  }
  bool KeepsTexts() const override { return false; }

 private:
  std::vector<MethodCheck> checks_;
};

// The prefilled space's candidates in a plain loop, each a run of Go with its checks.
void GoWithChecks(benchmark::State& state) {
  const DesignSpace space = PrefilledDesignSpace();
  MemoryWindow window = WindowOf(Site());
  CheckingListener listener;
  const auto texts = [](const InputGrid& grid) {
    std::vector<std::string> points;
    for (std::int64_t i = 0; i < grid.range.count; ++i) points.push_back(grid.range.Text(i, ','));
    return points;
  };
  const std::vector<std::string> counts = texts(space.layouts[0].grids[0]);
  const std::vector<std::string> rays = texts(space.layouts[0].grids[1]);
  const std::vector<std::string> rings = texts(space.layouts[1].grids[0]);
  const std::vector<std::string> verticals = texts(space.layouts[2].grids[0]);
  const std::vector<std::string> rod_counts = texts(space.rod_grids[0]);
  const std::vector<std::string> rod_lengths = texts(space.rod_grids[1]);
  std::int64_t runs = 0;
  const auto with_rods = [&](auto&& run) {
    window.Value(Switch::Reinforce) = false;
    run();
    window.Value(Switch::Reinforce) = true;
    for (const std::string& m : rod_counts) {
      window.Value(Field::RodCount) = m;
      for (const std::string& l : rod_lengths) {
        window.Value(Field::RodLength) = l;
        run();
      }
    }
  };
  const auto go = [&] {
    Go(window, &listener);
    ++runs;
  };
  for (auto _ : state) {
    window.Choose(TElectrodeLayout::elHorizontal);
    for (const std::string& n : counts) {
      window.Value(Field::RayCount) = n;
      for (const std::string& length : rays) {
        window.Value(Field::RayLength) = length;
        with_rods(go);
      }
    }
    window.Value(Field::RayCount) = "1";
    window.Value(Field::RayLength) = "1";
    window.Choose(TElectrodeLayout::elContour);
    for (const std::string& d : rings) {
      window.Value(Field::ContourDiameter) = d;
      with_rods(go);
    }
    window.Choose(TElectrodeLayout::elVertical);
    window.Value(Switch::Reinforce) = false;
    for (const std::string& length : verticals) {
      window.Value(Field::RayLength) = length;
      go();
    }
  }
  state.SetItemsProcessed(runs);
  state.counters["runs"] = static_cast<double>(runs) / static_cast<double>(state.iterations());
}

void Search(benchmark::State& state, bool skip) {
  const DesignSpace space = PrefilledDesignSpace();
  const DesignSettings settings = Settings(skip, static_cast<int>(state.range(0)));
  std::int64_t tried = 0;
  for (auto _ : state) {
    const DesignResult result = SearchDesigns(Site(), space, settings);
    tried = result.counts.tried;
    benchmark::DoNotOptimize(result.designs.data());
  }
  state.counters["tried"] = static_cast<double>(tried);
  state.SetItemsProcessed(state.iterations() * Candidates());
}

void Exhaustive(benchmark::State& state) {
  Search(state, false);
}
void Skipping(benchmark::State& state) {
  Search(state, true);
}

DesignSpace MillionCandidates() {
  DesignSpace space;
  space.layouts = {{TElectrodeLayout::elHorizontal,
                    {ParseInputGrid(Field::RayCount, "1", "10", "1"),
                     ParseInputGrid(Field::RayLength, "0,01", "1000", "0,01")}}};
  return space;
}

// Seconds from the stop request, made in the first progress report, to the search's return.
double StopLatency() {
  DesignSettings settings = Settings(false, 2);
  std::atomic<bool> stop = false;
  settings.stop = &stop;
  std::chrono::steady_clock::time_point asked;
  settings.progress = [&](std::int64_t, std::int64_t) {
    if (stop) return;
    asked = std::chrono::steady_clock::now();
    stop = true;
  };
  SearchDesigns(Site(), MillionCandidates(), settings);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - asked).count();
}

// The same for a skipping search of a million candidates asked to stop 20 ms after it starts,
// in its plan by cost or soon after.
double StopLatencyWhilePlanning() {
  DesignSettings settings = Settings(true, 2);
  std::atomic<bool> stop = false;
  settings.stop = &stop;
  std::chrono::steady_clock::time_point asked;
  std::thread stopper([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    asked = std::chrono::steady_clock::now();
    stop = true;
  });
  SearchDesigns(Site(), MillionCandidates(), settings);
  const auto returned = std::chrono::steady_clock::now();
  stopper.join();
  return std::chrono::duration<double>(returned - asked).count();
}

}  // namespace
}  // namespace terrak

int main(int argc, char** argv) {
  terrak::ResetArithmetic();
  terrak::SetDecimalMark(',');
  constexpr int kRepetitions = 9;
  benchmark::RegisterBenchmark("GoWithChecks", terrak::GoWithChecks)->Repetitions(kRepetitions);
  for (const int threads : {1, 2}) {
    // CPU time of the whole process: the work of both threads.
    benchmark::RegisterBenchmark("exhaustive", terrak::Exhaustive)
        ->Arg(threads)
        ->Repetitions(kRepetitions)
        ->MeasureProcessCPUTime()
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("skipping", terrak::Skipping)
        ->Arg(threads)
        ->Repetitions(kRepetitions)
        ->MeasureProcessCPUTime()
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  terrak::bench::MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  const double candidates = static_cast<double>(terrak::Candidates());
  const std::optional<double> peer = reporter.Median("GoWithChecks");
  const std::optional<double> one = reporter.Median("exhaustive/1");
  // The peer's time is in nanoseconds per loop over the space; the searches' in milliseconds.
  if (peer && one && *peer > 0) {
    std::printf("ratio search/GoWithChecks per candidate %.2f\n", *one * 1e6 / *peer);
  }
  for (const char* name : {"exhaustive", "skipping"}) {
    const std::optional<double> wall_one = reporter.WallMedian(std::string(name) + "/1");
    const std::optional<double> wall_two = reporter.WallMedian(std::string(name) + "/2");
    if (wall_one && wall_two && *wall_one > 0) {
      std::printf("ratio %s 2 threads/1 thread %.2f (%.2f ms, %.2f ms)\n", name,
                  *wall_two / *wall_one, *wall_one, *wall_two);
    }
    // On a machine whose cores other processes share, the wall time of two threads says little:
    // the work both threads did together against one thread's says what the split costs.
    const std::optional<double> cpu_one = reporter.Median(std::string(name) + "/1");
    const std::optional<double> cpu_two = reporter.Median(std::string(name) + "/2");
    if (cpu_one && cpu_two && *cpu_one > 0) {
      std::printf("ratio %s CPU of 2 threads/1 thread %.2f\n", name, *cpu_two / *cpu_one);
    }
  }
  terrak::DesignSettings settings = terrak::Settings(true, 2);
  const terrak::DesignResult result =
      terrak::SearchDesigns(terrak::Site(), terrak::PrefilledDesignSpace(), settings);
  std::printf("prefilled space: %.0f candidates, %lld tried, %lld met, %zu designs\n", candidates,
              static_cast<long long>(result.counts.tried),
              static_cast<long long>(result.counts.met), result.designs.size());
  if (const std::optional<double> wall = reporter.WallMedian("skipping/2")) {
    std::printf("prefilled space on 2 threads: %.2f ms\n", *wall);
  }
  using Latency = double (*)();
  const std::pair<const char*, Latency> stops_of[] = {
      {"in a run", terrak::StopLatency}, {"skipping from 20 ms", terrak::StopLatencyWhilePlanning}};
  for (const auto& [what, latency] : stops_of) {
    std::vector<double> stops;
    for (int i = 0; i < 9; ++i) stops.push_back(latency());
    std::sort(stops.begin(), stops.end());
    std::printf(
        "stop while %s: %.3f ms from the request to the return (median of 9; worst %.3f ms)\n",
        what, stops[4] * 1e3, stops.back() * 1e3);
  }
  return 0;
}
