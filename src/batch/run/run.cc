#include "batch/run/run.h"

#include <algorithm>
#include <thread>
#include <vector>

#include "batch/run/chunk.h"
#include "batch/run/pipeline.h"
#include "batch/run/row_computer.h"
#include "batch/run/summary_writer.h"
#include "numtext/extended.h"
#include "numtext/numtext.h"

namespace terrak::batch {

Summary RunRows(RowSource& source, const RunSettings& settings, ByteSink& sink) {
  Summary summary;
  const RowComputer computer(settings.style, DecimalMark(), settings.keep_going);
  sink.Write(HeaderLine(settings.style));
  SummaryWriter writer(settings, sink, summary);

  std::optional<std::string> source_error;
  const int threads = std::max(1, settings.threads);
  if (threads == 1) {
    // Each row is computed as soon as it is read, while its bytes are still in the cache; the
    // output goes out whenever this much of it is pending.
    constexpr std::size_t kFlushBytes = 1 << 16;
    ComputedRows pending;
    UnreadRow row;
    Workspace workspace = computer.NewWorkspace();
    for (;;) {
      const bool added =
          NextRow(source, row, source_error) && computer.Add(row, workspace, pending);
      if (!added || pending.output.size() >= kFlushBytes) {
        if (!writer.Write(pending)) break;
        pending.output.clear();
        pending.rows = pending.failed = 0;
      }
      if (!added) break;
    }
  } else {
    Pipeline pipeline(source, computer, writer, threads);
    std::vector<std::thread> helpers;
    for (int i = 1; i < threads; ++i) {
      helpers.emplace_back([&pipeline, i] {
        // The x87 control word belongs to the thread.
        ResetArithmetic();
        pipeline.Work(i);
      });
    }
    pipeline.Work(0);
    for (std::thread& helper : helpers) helper.join();
    source_error = pipeline.Finish();
  }
  if (!summary.input_error) summary.input_error = source_error;
  return summary;
}

}  // namespace terrak::batch
