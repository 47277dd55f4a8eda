// A reader's rejection of a text.
#pragma once

#include <string>
#include <string_view>

#include "numtext/errors.h"

namespace terrak::detail {

// EConvertError with "'<text>' is not a valid <kind> value", the text unchanged. The message
// is built only here, off the path of a text that reads.
[[noreturn, gnu::cold, gnu::noinline]] inline void Reject(std::string_view text,
                                                          std::string_view kind) {
  // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) on "'" + std::string.
  std::string message = "'";
  message += text;
  message += "' is not a valid ";
  message += kind;
  message += " value";
  throw EConvertError(std::move(message));
}

}  // namespace terrak::detail
