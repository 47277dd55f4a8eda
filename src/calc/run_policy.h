// One policy for an error that stops a calculation, wherever the calculation runs: the window's
// guard, a batch row, a sweep point. The error's message is kept; after any error but a rejected
// text the arithmetic starts afresh, since the x87 keeps a fault's state and the next
// calculation must not meet it.
#pragma once

#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "calc/calculation_record.h"
#include "calc/grounding_window.h"
#include "numtext/errors.h"

namespace terrak {

// The message of an error that ended a calculation, after recovering from it.
std::string Recovered(const std::exception& error);

// An error that ended a calculation: what it is, the text a reader rejected (empty for a fault),
// and the English message the window shows.
struct RunError {
  ErrorKind kind = ErrorKind::Other;
  std::string text;
  std::string message;
};

// Go on a window in memory, as the button runs it: the texts written up to an error stay, and
// the error is returned instead of being shown; none when the run went through.
std::optional<RunError> TryGo(GroundingWindow& window, CalculationListener* listener = nullptr);

// The same with the error's message alone.
inline std::optional<std::string> RunGo(GroundingWindow& window,
                                        CalculationListener* listener = nullptr) {
  std::optional<RunError> error = TryGo(window, listener);
  if (!error) return std::nullopt;
  return std::move(error->message);
}

}  // namespace terrak
