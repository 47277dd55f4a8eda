// A run of terrak-batch from its settings to its exit status: the output opened and checked
// against the inputs, the source of rows, the rows, the summary.
#pragma once

#include <cstdio>

#include "batch/options/settings.h"
#include "batch/writing/byte_sink.h"

namespace terrak::batch {

struct ToolStreams {
  ByteSink* output = nullptr;    // instead of settings.output or standard output, when set
  std::FILE* messages = stderr;  // the summary and the messages of a stop
};

// Inside a handler, for the exception it handles: a fault's exit status (exit_status.h), its
// message written to `messages`. An exception that is no std::exception goes on.
int FaultStatus(std::FILE* messages);

// The exit status (exit_status.h); every fault a run meets ends in one, with its message written
// to streams.messages. The calling thread must run under the program's arithmetic settings.
int RunTool(const ToolSettings& settings, const ToolStreams& streams = {});

}  // namespace terrak::batch
