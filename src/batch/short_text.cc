#include "batch/short_text.h"

#include <stdexcept>
#include <string>

namespace terrak::batch {

ShortText ShortTextOf(std::string_view text) {
  if (text.size() > kShortTextBytes) {
    throw std::length_error("not a short text: '" + std::string(text) + "'");
  }
  char padded[2 * kShortTextBytes] = {};
  std::memcpy(padded, text.data(), text.size());
  return ShortTextAt(padded, text.size());
}

}  // namespace terrak::batch
