#include "batch/tool_run.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "batch/errors.h"
#include "batch/exit_status.h"
#include "batch/options/formats.h"
#include "batch/progress_line.h"
#include "batch/run/run.h"
#include "batch/sources/file_rows.h"
#include "batch/sources/sweep_rows.h"
#include "batch/terminal.h"
#include "batch/writing/byte_sink.h"
#include "batch/writing/output_columns.h"
#include "batch/writing/output_file.h"
#include "inputset/defaults.h"
#include "numtext/numtext.h"

namespace terrak::batch {
namespace {

// Standard input for a sweep named no file: read when something comes on it, so that rows piped
// in are swept each; an empty one or a terminal leaves the sweep around the defaults. The bytes
// read to tell are handed on first.
std::optional<InputFile> StandardInputWithRows(TextFormat format, TextEncoding encoding) {
  if (InputIsTerminal()) return std::nullopt;
  auto first = std::make_shared<std::string>(1 << 16, '\0');
  ssize_t n;
  do {
    n = ::read(STDIN_FILENO, first->data(), first->size());
  } while (n < 0 && errno == EINTR);
  if (n < 0) throw InputError(std::string("cannot read standard input: ") + std::strerror(errno));
  if (n == 0) return std::nullopt;
  first->resize(static_cast<std::size_t>(n));
  InputFile file{"-", format, {}, encoding};
  file.read_some = [first, handed = false](char* to, std::size_t room) mutable -> std::size_t {
    if (!handed) {
      handed = true;
      // The first read of ByteInput asks for its whole buffer, as large as this.
      const std::size_t size = std::min(room, first->size());
      std::memcpy(to, first->data(), size);
      first->erase(0, size);
      if (!first->empty()) handed = false;
      return size;
    }
    for (;;) {
      const ssize_t got = ::read(STDIN_FILENO, to, room);
      if (got >= 0) return static_cast<std::size_t>(got);
      if (errno != EINTR) {
        throw InputError(std::string("cannot read standard input: ") + std::strerror(errno));
      }
    }
  };
  return file;
}

// The files' rows, or a sweep around each of them (around the defaults when there are none).
// The first file is opened, so that the output's columns can carry its own.
std::unique_ptr<RowSource> SourceOf(const ToolSettings& settings,
                                    std::vector<CarriedColumn>& carried) {
  const InputSet defaults = DefaultInputSet(settings.decimal_mark);
  if (settings.files.empty()) return std::make_unique<SweepRows>(defaults, settings.sweeps);
  auto files = std::make_unique<FileRows>(settings.files, settings.separator, settings.strict);
  files->Start();
  carried = files->Carried();
  if (settings.sweeps.empty()) return files;
  return std::make_unique<SweepRows>(std::move(files), defaults, settings.sweeps);
}

// Refuses an output that is one of the inputs, before anything is read: the run would read
// its own rows, or replace what it has not read yet. Standard output counts when it is a
// regular file ("terrak-batch x.jsonl >> x.jsonl").
void RefuseOutputAmongInputs(const ToolSettings& settings, const OutputFile* file) {
  const std::optional<FileIdentity> output =
      file != nullptr ? file->Replaced() : RegularFileIdentity(STDOUT_FILENO);
  if (!output) return;
  const std::string output_name = file != nullptr ? "'" + settings.output + "'" : "standard output";
  for (const InputFile& input : settings.files) {
    if (input.read_some && input.path != "-") continue;
    const std::optional<FileIdentity> identity =
        input.path == "-" ? RegularFileIdentity(STDIN_FILENO) : IdentityOf(input.path);
    if (identity && *identity == *output) {
      const std::string input_name = input.path == "-" ? "standard input" : "'" + input.path + "'";
      throw UsageError(input_name + " and " + output_name +
                       " are the same file: the run would read its own output");
    }
  }
}

std::string Rows(std::int64_t count) {
  return std::to_string(count) + (count == 1 ? " row" : " rows");
}

int Run(ToolSettings settings, const ToolStreams& streams) {
  // Every thread reads it; it is set once, before any of them starts.
  SetDecimalMark(settings.decimal_mark);

  std::unique_ptr<OutputFile> file;
  std::unique_ptr<FdSink> standard_output;
  ByteSink* sink = streams.output;
  if (sink != nullptr) {
  } else if (settings.output.empty() || settings.output == "-") {
    standard_output = std::make_unique<FdSink>(STDOUT_FILENO, "standard output");
    sink = standard_output.get();
  } else {
    RemoveTemporaryOnSignal();
    file = std::make_unique<OutputFile>(settings.output);
    sink = &file->Sink();
  }
  std::unique_ptr<Cp1251Sink> encoded;
  if (settings.encoding == TextEncoding::Cp1251) {
    encoded = std::make_unique<Cp1251Sink>(
        *sink, file ? "'" + settings.output + "'" : std::string("standard output"));
    sink = encoded.get();
  }
  if (!settings.sweeps.empty() && settings.files.empty() && streams.output == nullptr) {
    if (std::optional<InputFile> input =
            StandardInputWithRows(settings.standard_input_format, settings.encoding)) {
      settings.files.push_back(std::move(*input));
    }
  }
  if (streams.output == nullptr) RefuseOutputAmongInputs(settings, file.get());
  RunSettings run;
  run.style = settings.style;
  const std::unique_ptr<RowSource> source = SourceOf(settings, run.style.carried);
  if (!settings.columns.empty()) {
    run.style.columns = ChosenColumns(settings.columns, run.style.carried);
  }
  run.threads = settings.threads;
  run.keep_going = settings.keep_going;
  Summary summary;
  {
    // Wiped when it goes, before the summary below is written.
    ProgressLine progress(!settings.quiet && streams.messages == stderr && ErrorIsTerminal());
    run.progress = std::ref(progress);
    summary = RunRows(*source, run, *sink);
  }
  std::FILE* const messages = streams.messages;
  if (summary.input_error) {
    std::fprintf(messages, "terrak-batch: %s\n", summary.input_error->c_str());
    if (file && !file->WritesThrough()) {
      std::fprintf(messages, "terrak-batch: nothing written to '%s'\n", settings.output.c_str());
    }
    if (!settings.quiet) {
      std::fprintf(messages, "terrak-batch: stopped after %s, %lld ok, %lld failed\n",
                   Rows(summary.rows).c_str(),
                   static_cast<long long>(summary.rows - summary.failed),
                   static_cast<long long>(summary.failed));
    }
    return kBadInput;
  }
  if (file) file->Commit();
  if (!settings.quiet) {
    std::fprintf(messages, "terrak-batch: %s, %lld ok, %lld failed\n", Rows(summary.rows).c_str(),
                 static_cast<long long>(summary.rows - summary.failed),
                 static_cast<long long>(summary.failed));
  }
  return summary.failed > 0 ? kSomeRowsFailed : kAllRowsOk;
}

}  // namespace

int FaultStatus(std::FILE* messages) {
  int status = kBadInput;
  const char* message = "";  // the handled exception lives until the caller's handler ends
  try {
    throw;
  } catch (const UsageError& e) {
    status = kBadUsage;
    message = e.what();
  } catch (const InputError& e) {
    message = e.what();
  } catch (const OutputError& e) {
    status = kCannotWrite;
    message = e.what();
  } catch (const std::exception& e) {
    // Nothing else is expected; should a library throw all the same, the run ends as bad input
    // with its message rather than an abort.
    message = e.what();
  }
  std::fprintf(messages, "terrak-batch: %s\n", message);
  return status;
}

int RunTool(const ToolSettings& settings, const ToolStreams& streams) {
  try {
    return Run(settings, streams);
  } catch (...) {
    return FaultStatus(streams.messages);
  }
}

}  // namespace terrak::batch
