// The message of the program's error that a step raises, for tests that compare messages.
#pragma once

#include <string>

#include "numtext/errors.h"

namespace terrak {

// The message of the Error that step() raises, or "" when it raises none. An error of another
// kind passes through, so the test fails on it rather than reading it as "no error".
template <typename Error = Exception, typename Step>
std::string FaultMessage(Step&& step) {
  try {
    step();
  } catch (const Error& error) {
    return error.Message();
  }
  return {};
}

}  // namespace terrak
