// A text of up to sixteen bytes held as two words, zero past its end, so that comparing two of
// them takes two integer compares and no branch on their length or bytes. Each row compares
// four item names and three true/false words; a byte-by-byte compare of varying texts
// mispredicts its way through them.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace terrak::batch {

inline constexpr std::size_t kShortTextBytes = 16;

struct ShortText {
  std::uint64_t low = 0;
  std::uint64_t high = 0;
  std::size_t size = 0;  // may exceed kShortTextBytes: such a text equals no short one

  // All three compared at once: `a && b && c` would branch on each.
  bool operator==(const ShortText& other) const {
    return ((low ^ other.low) | (high ^ other.high) | (size ^ other.size)) == 0;
  }
};

// The text at `text`, which must be followed by kShortTextBytes readable bytes whatever its
// size (a CSV record's fields are).
inline ShortText ShortTextAt(const char* text, std::size_t size) {
  // Sixteen 0xFF then sixteen zeros: the sixteen bytes from kShortTextBytes - n on keep n bytes.
  static constexpr unsigned char kKeep[2 * kShortTextBytes] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                                               0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                                               0xFF, 0xFF, 0xFF, 0xFF};
  const std::size_t kept = size < kShortTextBytes ? size : kShortTextBytes;
  std::uint64_t word[2], keep[2];
  std::memcpy(word, text, sizeof word);
  std::memcpy(keep, kKeep + kShortTextBytes - kept, sizeof keep);
  return {word[0] & keep[0], word[1] & keep[1], size};
}

// Any text, copied first; for tables made once. Throws std::length_error beyond sixteen bytes.
ShortText ShortTextOf(std::string_view text);

}  // namespace terrak::batch
