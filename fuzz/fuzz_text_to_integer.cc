// Any text either reads or is rejected with exactly its own message, and the outcome is the C
// library's: a signed decimal number after spaces as strtoll reads it, within 32 bits; a "$",
// "x" or "0x" number as strtoull reads its hexadecimal digits, held in 32 bits; nothing else.
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "numtext/numtext.h"

namespace {

bool AllOf(std::string_view text, bool (*is)(char)) {
  for (const char c : text) {
    if (!is(c)) return false;
  }
  return true;
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsHexDigit(char c) {
  return IsDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

std::optional<std::int32_t> CLibraryReading(std::string_view text) {
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return std::nullopt;
  std::string_view rest = text.substr(start);
  const bool signed_number = rest[0] == '-' || rest[0] == '+';
  const std::string_view digits = signed_number ? rest.substr(1) : rest;
  if (!digits.empty() && AllOf(digits, IsDigit)) {
    errno = 0;
    const long long value = std::strtoll(std::string(rest).c_str(), nullptr, 10);
    if (errno != 0 || value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
      return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
  }
  for (const std::string_view prefix : {"$", "x", "X", "0x", "0X"}) {
    if (!rest.starts_with(prefix)) continue;
    const std::string_view hex = rest.substr(prefix.size());
    if (hex.empty() || !AllOf(hex, IsHexDigit)) return std::nullopt;
    errno = 0;
    const unsigned long long value = std::strtoull(std::string(hex).c_str(), nullptr, 16);
    if (errno != 0 || value > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
  }
  return std::nullopt;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::optional<std::int32_t> ours;
  try {
    ours = terrak::TextToInteger(text);
  } catch (const terrak::EConvertError& e) {
    if (e.Message() != "'" + std::string(text) + "' is not a valid integer value") std::abort();
  }
  const std::optional<std::int32_t> expected = CLibraryReading(text);
  if (ours != expected) {
    std::fprintf(stderr, "'%.*s': read %s, the C library %s\n", static_cast<int>(size), text.data(),
                 ours ? std::to_string(*ours).c_str() : "rejected",
                 expected ? std::to_string(*expected).c_str() : "rejected");
    std::abort();
  }
  return 0;
}
