// Short texts compare by their bytes and length only: what lies after a text in memory never
// counts, a difference in any byte does, and a longer text never equals a short one.
#include "batch/short_text.h"

#include <gtest/gtest.h>

#include <string>

namespace terrak::batch {
namespace {

// `text` at the start of a buffer with `after` in the bytes that follow it.
ShortText At(std::string& buffer, const std::string& text, char after) {
  buffer.assign(text);
  buffer.append(kShortTextBytes + 2, after);
  return ShortTextAt(buffer.data(), text.size());
}

TEST(ShortText, EqualExactlyWhenBytesAndLengthAre) {
  std::string a, b;
  for (std::size_t length = 0; length <= kShortTextBytes + 2; ++length) {
    std::string text;
    for (std::size_t i = 0; i < length; ++i) text += static_cast<char>('a' + i);
    // The bytes after the text differ, as a record's next field does.
    EXPECT_EQ(At(a, text, 'x'), At(b, text, '\0')) << "length " << length;
    if (length <= kShortTextBytes) {
      EXPECT_EQ(At(a, text, 'x'), ShortTextOf(text));
    }
    for (std::size_t i = 0; i < length && i < kShortTextBytes; ++i) {
      std::string other = text;
      other[i] = static_cast<char>(other[i] ^ 0x20);
      EXPECT_FALSE(At(a, text, 'x') == At(b, other, 'x')) << "length " << length << " byte " << i;
    }
    // One byte shorter, whose next byte is the one it lacks.
    if (length > 0) {
      const ShortText whole = At(a, text, 'x');
      EXPECT_FALSE(whole == ShortTextAt(a.data(), length - 1)) << "length " << length;
    }
    // A NUL where the padding has zeros.
    if (length < kShortTextBytes) {
      EXPECT_FALSE(At(a, text, 'x') == At(b, text + '\0', 'x')) << "length " << length;
    }
  }
  const std::string name = "horizontal";
  EXPECT_FALSE(ShortTextOf(name) == At(a, name + std::string(10, 'z'), '\0'));
  EXPECT_THROW(ShortTextOf(std::string(kShortTextBytes + 1, 'a')), std::length_error);
}

}  // namespace
}  // namespace terrak::batch
