// The integer reader: leading spaces, then a signed decimal number or an unsigned hexadecimal
// one ("$1F", "x1F", "0x1F"), and nothing after it.
#include <cstdint>
#include <string_view>

#include "numtext/numtext.h"
#include "numtext/reject.h"

namespace terrak {
namespace {

// Before each further digit the value so far may not exceed these, so neither can wrap.
constexpr std::uint32_t kDecimalGuard = 214748364;
constexpr std::uint32_t kHexGuard = 0xFFFFFFF;

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

std::int32_t TextToInteger(std::string_view text) {
  const char* p = text.data();
  const char* const end = p + text.size();
  while (p != end && *p == ' ') ++p;
  if (p == end) detail::Reject<detail::ReadAs::Integer>(text);

  bool negative = false;
  if (*p == '-' || *p == '+') {
    negative = *p == '-';
    ++p;
  } else if (*p == '$' || *p == 'x' || *p == 'X' ||
             (*p == '0' && end - p >= 2 && (p[1] == 'x' || p[1] == 'X'))) {
    p += *p == '0' ? 2 : 1;
    if (p == end) detail::Reject<detail::ReadAs::Integer>(text);
    std::uint32_t value = 0;
    for (; p != end; ++p) {
      const int digit = HexDigit(*p);
      if (digit < 0 || value > kHexGuard) detail::Reject<detail::ReadAs::Integer>(text);
      value = value << 4 | static_cast<std::uint32_t>(digit);
    }
    // Eight digits fill all 32 bits, so "$FFFFFFFF" is -1.
    return static_cast<std::int32_t>(value);
  }

  if (p == end) detail::Reject<detail::ReadAs::Integer>(text);
  std::uint32_t value = 0;
  for (; p != end; ++p) {
    const unsigned digit = static_cast<unsigned char>(*p) - '0';
    if (digit > 9 || value > kDecimalGuard) detail::Reject<detail::ReadAs::Integer>(text);
    value = value * 10 + digit;
  }
  if (negative) {
    if (value > 2147483648u) detail::Reject<detail::ReadAs::Integer>(text);
    return static_cast<std::int32_t>(0u - value);
  }
  if (value > 2147483647u) detail::Reject<detail::ReadAs::Integer>(text);
  return static_cast<std::int32_t>(value);
}

}  // namespace terrak
