// What a reader makes of a text: the value, or the message of its rejection.
#pragma once

#include <optional>
#include <string>

#include "numtext/errors.h"

namespace terrak {

template <typename Value>
struct ReadOutcome {
  std::optional<Value> value;
  std::string message;
};

template <typename Value, typename Reader>
ReadOutcome<Value> ReadWith(Reader reader, const std::string& text) {
  try {
    return {reader(text), ""};
  } catch (const EConvertError& e) {
    return {std::nullopt, e.Message()};
  }
}

}  // namespace terrak
