// Rows per second of the batch pipeline (a CSV file in, CSV out) on one thread and on two,
// beside the bare Go loop on the same rows in the same run. Ends with the ratios of the median
// times: "ratio batch/go 1.2" (one thread, CPU time) and "ratio batch2/batch1 0.55" (wall time,
// since two threads share the work).
//
// A press of "Рассчитать" also works out the method checks, and so does every batch row by
// default (their columns are in the output): "batch/go_checks" sets the batch beside the loop
// that does both, which is the batch's own cost; "batch/go" beside the bare Go keeps the checks'
// cost in. "batch_plain/go" is the batch writing the inputs and results only, through the column
// table; "jsonl/csv" is the same batch writing JSON Lines instead of CSV.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "batch/reading/csv_reader.h"
#include "batch/reading/row_reader.h"
#include "batch/run/row_computer.h"
#include "batch/run/run.h"
#include "batch/sources/file_rows.h"
#include "batch/writing/byte_sink.h"
#include "batch/writing/output_columns.h"
#include "calc/control_names.h"
#include "calc/run_policy.h"
#include "inputset/csv_text.h"
#include "inputset/defaults.h"
#include "inputset/items.h"
#include "inputset/set_window.h"
#include "inputset/window_copy.h"
#include "median_reporter.h"
#include "numtext/extended.h"
#include "numtext/numtext.h"

namespace terrak::batch {
namespace {

constexpr int kRows = 4096;

// A mix of what engineers run: the layouts, strips, rods, natural grounding, and a failing row
// now and then.
std::vector<MemoryWindow> MakeRows() {
  std::vector<MemoryWindow> rows;
  std::uint32_t seed = 12345;
  const auto next = [&] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7FFF; };
  for (int i = 0; i < kRows; ++i) {
    MemoryWindow w = WindowOf(DefaultInputSet(','));
    w.Value(Choice::Layout) = static_cast<int>(next() % 3);
    w.Value(Choice::Section) = static_cast<int>(next() % 2);
    w.Value(Choice::ContourShape) = static_cast<int>(next() % 2);
    w.Value(Switch::Reinforce) = w.Value(Choice::Layout) != 2 && next() % 2;
    w.Value(Switch::NaturalGrounding) = next() % 4 == 0;
    w.Value(Choice::RodSoil) = static_cast<int>(next() % 3);
    w.Value(Field::SoilResistivity) = std::to_string(50 + next() % 1000);
    w.Value(Field::RayCount) = std::to_string(1 + next() % 4);
    w.Value(Field::RayLength) = std::to_string(1 + next() % 40) + "," + std::to_string(next() % 10);
    w.Value(Field::Depth) = "0," + std::to_string(5 + next() % 5);
    w.Value(Field::RodCount) = std::to_string(1 + next() % 4);
    if (next() % 50 == 0) w.Value(Field::Depth) = "0.8";  // the wrong mark: a failing row
    rows.push_back(w);
  }
  return rows;
}

const std::vector<MemoryWindow>& Rows() {
  static const std::vector<MemoryWindow> rows = MakeRows();
  return rows;
}

// The rows as a CSV file with every input column, as terrak-batch writes them.
const std::string& CsvPath() {
  static const std::string path = [] {
    char name[] = "/tmp/terrak-bench-batch-XXXXXX";
    const int fd = ::mkstemp(name);
    std::string text;
    bool first = true;
    for (int i = 0; i < kInputCount; ++i) {
      (first ? text : text += ';') += Key(static_cast<Field>(i)), first = false;
    }
    for (int i = 0; i < kChoiceCount; ++i) (text += ';') += Key(static_cast<Choice>(i));
    for (int i = 0; i < kSwitchCount; ++i) (text += ';') += Key(static_cast<Switch>(i));
    text += '\n';
    for (const MemoryWindow& w : Rows()) {
      first = true;
      for (int i = 0; i < kInputCount; ++i) {
        if (!first) text += ';';
        first = false;
        AppendCsvField(text, w.Value(static_cast<Field>(i)), ';');
      }
      for (int i = 0; i < kChoiceCount; ++i) {
        const auto c = static_cast<Choice>(i);
        (text += ';') += ItemName(c, w.Value(c));
      }
      for (int i = 0; i < kSwitchCount; ++i) {
        (text += ';') += w.Value(static_cast<Switch>(i)) ? "true" : "false";
      }
      text += '\n';
    }
    if (fd < 0 || ::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
      std::abort();
    }
    ::close(fd);
    return std::string(name);
  }();
  return path;
}

class NullSink : public ByteSink {
 public:
  void Write(std::string_view bytes) override { benchmark::DoNotOptimize(bytes.data()); }
};

void GoLoop(benchmark::State& state) {
  MemoryWindow window;
  for (auto _ : state) {
    for (const MemoryWindow& row : Rows()) {
      window = row;
      benchmark::DoNotOptimize(RunGo(window));
    }
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}

// The go loop with the method checks and the cross-check of each run, by the batch's own listener.
void GoChecksLoop(benchmark::State& state) {
  MemoryWindow window;
  ChecksListener checks;
  for (auto _ : state) {
    for (const MemoryWindow& row : Rows()) {
      window = row;
      checks.Start(ProtectionLevel::None);
      benchmark::DoNotOptimize(RunGo(window, &checks));
      benchmark::DoNotOptimize(checks.Cells());
    }
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}

void RunBatch(benchmark::State& state, RunSettings settings) {
  NullSink sink;
  for (auto _ : state) {
    FileRows rows({{CsvPath(), TextFormat::Csv}}, ';');
    const Summary summary = RunRows(rows, settings, sink);
    if (summary.rows != kRows) state.SkipWithError("rows lost");
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}

void Batch(benchmark::State& state) {
  RunSettings settings;
  settings.style = {TextFormat::Csv, ';'};
  settings.threads = static_cast<int>(state.range(0));
  RunBatch(state, settings);
}

void BatchPlain(benchmark::State& state) {
  RunSettings settings;
  settings.style = {TextFormat::Csv, ';'};
  settings.style.columns = ChosenColumns("inputs,results,error", {});
  RunBatch(state, settings);
}

void BatchJsonLines(benchmark::State& state) {
  RunSettings settings;
  settings.style = {TextFormat::JsonLines, ';'};
  RunBatch(state, settings);
}

// The two halves of the batch's own work, to see where its time goes: reading rows into input
// sets (splitting the file into records, then building each set), and writing a computed row.
void SplitRows(benchmark::State& state) {
  for (auto _ : state) {
    FileRows rows({{CsvPath(), TextFormat::Csv}}, ';');
    UnreadRow row;
    while (rows.Next(row)) benchmark::DoNotOptimize(row.record.size());
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}

void ReadRows(benchmark::State& state) {
  for (auto _ : state) {
    FileRows rows({{CsvPath(), TextFormat::Csv}}, ';');
    RowReader reader(DefaultInputSet(','));
    UnreadRow row;
    while (rows.Next(row)) benchmark::DoNotOptimize(reader.Read(row).texts.data());
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}

// The copy of an input set that the go loop makes before each Go, which the batch does without
// (it runs on each row's set where it stands): of "read", only what exceeds this is the batch's
// own.
void CopyRows(benchmark::State& state) {
  MemoryWindow window;
  for (auto _ : state) {
    for (const MemoryWindow& row : Rows()) {
      window = row;
      benchmark::DoNotOptimize(window);
    }
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}

void WriteRows(benchmark::State& state) {
  std::vector<InputSet> sets;
  for (MemoryWindow row : Rows()) sets.push_back(TakeInputSet(row, ','));
  std::vector<InputSetWindow> computed(sets.size());
  std::vector<std::optional<std::string>> errors(sets.size());
  std::vector<RowChecks> checks(sets.size());
  ChecksListener listener;
  for (std::size_t i = 0; i < sets.size(); ++i) {
    computed[i].Start(sets[i]);
    listener.Start(sets[i].protection_level);
    errors[i] = RunGo(computed[i], &listener);
    if (listener.Cells() != nullptr) checks[i] = *listener.Cells();
  }
  const RowWriter writer(OutputStyle{TextFormat::Csv, ';'});
  std::string out;
  for (auto _ : state) {
    out.clear();
    for (std::size_t i = 0; i < sets.size(); ++i) {
      writer.Append(out, RowValues{computed[i], errors[i], &checks[i]});
    }
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}

}  // namespace
}  // namespace terrak::batch

int main(int argc, char** argv) {
  using namespace terrak::batch;
  terrak::ResetArithmetic();
  terrak::SetDecimalMark(',');
  constexpr int kRepetitions = 10;
  Rows();
  CsvPath();
  benchmark::RegisterBenchmark("go", GoLoop)
      ->Repetitions(kRepetitions)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("go_checks", GoChecksLoop)
      ->Repetitions(kRepetitions)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("batch", Batch)
      ->Arg(1)
      ->Repetitions(kRepetitions)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("batch_plain", BatchPlain)
      ->Repetitions(kRepetitions)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("batch_jsonl", BatchJsonLines)
      ->Repetitions(kRepetitions)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("split", SplitRows)
      ->Repetitions(kRepetitions)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("read", ReadRows)
      ->Repetitions(kRepetitions)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("copy", CopyRows)
      ->Repetitions(kRepetitions)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("write", WriteRows)
      ->Repetitions(kRepetitions)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("batch_wall", Batch)
      ->Arg(1)
      ->Arg(2)
      ->UseRealTime()
      ->Repetitions(kRepetitions)
      ->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  terrak::bench::MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  ::unlink(CsvPath().c_str());
  const std::optional<double> go = reporter.Median("go");
  const std::optional<double> batch = reporter.Median("batch/1");
  const std::optional<double> batch1 = reporter.WallMedian("batch_wall/1");
  const std::optional<double> batch2 = reporter.WallMedian("batch_wall/2");
  const std::optional<double> go_checks = reporter.Median("go_checks");
  const std::optional<double> plain = reporter.Median("batch_plain");
  const std::optional<double> jsonl = reporter.Median("batch_jsonl");
  if (go && batch && *go > 0) std::printf("ratio batch/go %.2f\n", *batch / *go);
  if (go_checks && batch && *go_checks > 0) {
    std::printf("ratio batch/go_checks %.2f\n", *batch / *go_checks);
  }
  if (go && plain && *go > 0) std::printf("ratio batch_plain/go %.2f\n", *plain / *go);
  if (batch && jsonl && *batch > 0) std::printf("ratio jsonl/csv %.2f\n", *jsonl / *batch);
  if (batch1 && batch2 && *batch1 > 0) std::printf("ratio batch2/batch1 %.2f\n", *batch2 / *batch1);
  return 0;
}
