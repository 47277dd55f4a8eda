// Any text either reads or is rejected with exactly its own message; nothing else may happen.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "numtext/numtext.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    terrak::TextToInteger(text);
  } catch (const terrak::EConvertError& e) {
    if (e.Message() != "'" + std::string(text) + "' is not a valid integer value") std::abort();
  }
  return 0;
}
