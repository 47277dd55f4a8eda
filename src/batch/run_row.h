// One calculation on one input set, as the window's button runs it: the texts written up to an
// error stay, and the error's message is returned instead of being shown in a box.
#pragma once

#include <optional>
#include <string>

#include "calc/memory_window.h"

namespace terrak::batch {

// The message of the error that stopped the run, or nothing when it ran to the end.
std::optional<std::string> RunRow(MemoryWindow& window);

}  // namespace terrak::batch
