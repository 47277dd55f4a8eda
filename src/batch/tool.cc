#include "batch/tool.h"

#include <cstdio>
#include <optional>

#include "batch/options/command_line.h"
#include "batch/options/settings.h"
#include "batch/tool_run.h"

namespace terrak::batch {

int Main(int argc, char** argv) {
  Options options;
  if (const std::optional<int> status = ParseCommandLine(argc, argv, options)) return *status;
  ToolSettings settings;
  try {
    settings = SettingsOf(options);
  } catch (...) {
    return FaultStatus(stderr);
  }
  return RunTool(settings);
}

}  // namespace terrak::batch
