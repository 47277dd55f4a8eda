#include "inputset/csv_text.h"

namespace terrak {

bool NeedsCsvQuotes(std::string_view field, char separator) {
  for (const char c : field) {
    if (c == separator || c == '"' || c == '\n' || c == '\r') return true;
  }
  return false;
}

void AppendCsvField(std::string& out, std::string_view field, char separator) {
  if (!NeedsCsvQuotes(field, separator)) {
    out.append(field);
    return;
  }
  out += '"';
  for (const char c : field) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

char* PutSpreadsheetNumber(char* to, std::string_view shown, char mark) {
  const std::size_t first = shown.find_first_not_of(' ');
  if (first == std::string_view::npos) return to;
  shown = shown.substr(first, shown.find_last_not_of(' ') + 1 - first);
  for (const char c : shown) *to++ = c == '.' ? mark : c;
  return to;
}

std::string SpreadsheetNumber(std::string_view shown, char mark) {
  std::string text(shown.size(), '\0');
  text.resize(
      static_cast<std::size_t>(PutSpreadsheetNumber(text.data(), shown, mark) - text.data()));
  return text;
}

void AppendCsvLine(std::string& out, std::span<const std::string_view> fields, char separator) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) out += separator;
    AppendCsvField(out, fields[i], separator);
  }
  out += kCsvLineEnd;
}

}  // namespace terrak
