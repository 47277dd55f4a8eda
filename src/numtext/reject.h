// A reader's rejection of a text.
#pragma once

#include <string>
#include <string_view>

#include "numtext/errors.h"

namespace terrak::detail {

enum class ReadAs { Integer, FloatingPoint };

// EConvertError with "'<text>' is not a valid integer value" (or floating point value), the
// text unchanged. The message is built only here, off the path of a text that reads. The kind
// is fixed at compile time and the function is local to each reader's file: a call with the
// text alone then needs no stack frame on the readers' fast paths.
template <ReadAs kKind>
[[noreturn, gnu::cold, gnu::noinline]] static void Reject(std::string_view text) {
  // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) on "'" + std::string.
  std::string message = "'";
  message += text;
  message += kKind == ReadAs::Integer ? "' is not a valid integer value"
                                      : "' is not a valid floating point value";
  throw EConvertError(
      std::move(message),
      kKind == ReadAs::Integer ? ErrorKind::NotAnInteger : ErrorKind::NotARealNumber,
      std::string(text));
}

}  // namespace terrak::detail
