// The runs of a sweep: one input set, one of its inputs stepped through the points of a grid,
// each point a whole run of Go on a window of its own.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "calc/calculation_record.h"
#include "calc/grounding_window.h"
#include "calc/memory_window.h"
#include "numtext/errors.h"

namespace terrak {

struct SweepPoint {
  std::string input;  // the swept input's text at this point
  std::string error;  // the message of the error that stopped the run; empty when it ran through
  // What that error is, and the text a reader rejected, for a message in the reader's language.
  ErrorKind error_kind = ErrorKind::Other;
  std::string error_text;
  // The texts of the result fields after the run, in the order of Field from kFirstResult.
  std::array<std::string, kResultCount> results;

  bool Failed() const { return !error.empty(); }
  const std::string& Result(Field field) const {
    return results.at(static_cast<std::size_t>(field) - static_cast<std::size_t>(kFirstResult));
  }
};

// Go on a copy of `inputs` with `input` set to `text`, its result fields emptied first, so that
// a point shows nothing left over from an earlier run. `listener`, when given, hears the run.
SweepPoint RunSweepPoint(const MemoryWindow& inputs, Field input, const std::string& text,
                         CalculationListener* listener = nullptr);

std::vector<SweepPoint> RunSweep(const MemoryWindow& inputs, Field input,
                                 const std::vector<std::string>& texts);

}  // namespace terrak
