#include "batch/writing/json_row.h"

#include <array>
#include <cstring>
#include <string_view>

namespace terrak::batch {
namespace {

// Which bytes a JSON string must escape: the quote, the backslash and the control characters.
constexpr std::array<bool, 256> kEscaped = [] {
  std::array<bool, 256> escaped{};
  for (int c = 0; c < 0x20; ++c) escaped[static_cast<std::size_t>(c)] = true;
  escaped['"'] = escaped['\\'] = true;
  return escaped;
}();

// Writes `text` as a JSON string at `to`, which has room for its longest form (six bytes for
// each byte, two quotes); returns its end.
char* PutJsonString(char* to, std::string_view text) {
  *to++ = '"';
  for (const char byte : text) {
    const auto c = static_cast<unsigned char>(byte);
    if (!kEscaped[c]) {
      *to++ = byte;
      continue;
    }
    *to++ = '\\';
    switch (c) {
      case '"':
      case '\\':
        *to++ = byte;
        break;
      case '\n':
        *to++ = 'n';
        break;
      case '\r':
        *to++ = 'r';
        break;
      case '\t':
        *to++ = 't';
        break;
      default: {
        constexpr char kHex[] = "0123456789abcdef";
        std::memcpy(to, "u00", 3);
        to[3] = kHex[c >> 4];
        to[4] = kHex[c & 15];
        to += 5;
      }
    }
  }
  *to++ = '"';
  return to;
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view text) {
  const std::size_t start = out.size();
  out.resize(start + 6 * text.size() + 2);
  char* const end = PutJsonString(out.data() + start, text);
  out.resize(static_cast<std::size_t>(end - out.data()));
}

std::vector<std::string> JsonKeys(const OutputStyle& style) {
  std::vector<std::string> keys;
  for (std::size_t i = 0; i < style.columns.size(); ++i) {
    std::string key = i == 0 ? "{" : ",";
    AppendJsonString(key, ColumnName(style.columns[i], style.carried));
    key += ':';
    keys.push_back(std::move(key));
  }
  return keys;
}

void AppendJsonRow(std::string& out, std::span<const std::string> keys,
                   std::span<const CellText> texts, std::span<const CellKind> kinds) {
  // Room for the row's longest form, then cut to what it took: one resize, no check per byte.
  std::size_t room = 3;  // "{" when there are no keys, "}\n"
  for (std::size_t i = 0; i < texts.size(); ++i) {
    room += keys[i].size() + 6 * texts[i].size + 4;  // "null" is the longest text-less value
  }
  const std::size_t start = out.size();
  out.resize(start + room);
  char* const begin = out.data() + start;
  char* to = begin;
  if (texts.empty()) *to++ = '{';
  for (std::size_t i = 0; i < texts.size(); ++i) {
    std::memcpy(to, keys[i].data(), keys[i].size());
    to += keys[i].size();
    const std::string_view text(texts[i].data, texts[i].size);
    switch (kinds[i]) {
      case CellKind::Boolean:
        std::memcpy(to, text.data(), text.size());
        to += text.size();
        break;
      case CellKind::Null:
        std::memcpy(to, "null", 4);
        to += 4;
        break;
      case CellKind::Text:
      case CellKind::Number:
      case CellKind::Word:
        to = PutJsonString(to, text);
        break;
    }
  }
  *to++ = '}';
  *to++ = '\n';
  out.resize(start + static_cast<std::size_t>(to - begin));
}

}  // namespace terrak::batch
