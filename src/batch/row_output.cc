#include "batch/row_output.h"

#include <cstring>
#include <nlohmann/json.hpp>
#include <string_view>

#include "batch/csv.h"
#include "batch/keys.h"
#include "calc/control_names.h"

namespace terrak::batch {
namespace {

std::string_view ItemName(const MemoryWindow& window, Choice choice) {
  const auto names = ItemNames(choice);
  const int item = window.Value(choice);
  return item >= 0 && static_cast<std::size_t>(item) < names.size() ? names[item] : "";
}

// The row is written into room reserved for its longest form, then cut to what it took: no
// capacity check and no call per field.
void AppendCsvRow(std::string& out, char separator, const MemoryWindow& window,
                  const std::optional<std::string>& error) {
  constexpr std::string_view kTrue = "true", kFalse = "false";
  std::size_t room = 1;  // the line break
  for (const Field field : kInputFields) room += CsvFieldRoom(window.Value(field).size()) + 1;
  for (const Choice choice : kChoices) room += ItemName(window, choice).size() + 1;
  room += kSwitches.size() * (kFalse.size() + 1);
  for (const Field field : kResultFields) room += CsvFieldRoom(window.Value(field).size()) + 1;
  if (error) room += CsvFieldRoom(error->size());

  const std::size_t start = out.size();
  out.resize(start + room);
  char* const begin = out.data() + start;
  char* end = begin;
  for (const Field field : kInputFields) {
    end = PutCsvField(end, window.Value(field), separator);
    *end++ = separator;
  }
  // Item names and the switches' words never need quotes.
  for (const Choice choice : kChoices) {
    const std::string_view name = ItemName(window, choice);
    std::memcpy(end, name.data(), name.size());
    end += name.size();
    *end++ = separator;
  }
  for (const Switch check : kSwitches) {
    const std::string_view word = window.Value(check) ? kTrue : kFalse;
    std::memcpy(end, word.data(), word.size());
    end += word.size();
    *end++ = separator;
  }
  for (const Field field : kResultFields) {
    end = PutCsvField(end, window.Value(field), separator);
    *end++ = separator;
  }
  if (error) end = PutCsvField(end, *error, separator);
  *end++ = '\n';
  out.resize(start + static_cast<std::size_t>(end - begin));
}

void AppendJsonRow(std::string& out, const MemoryWindow& window,
                   const std::optional<std::string>& error) {
  nlohmann::ordered_json row;
  for (const Field field : kInputFields) row[std::string(Key(field))] = window.Value(field);
  for (const Choice choice : kChoices) row[std::string(Key(choice))] = ItemName(window, choice);
  for (const Switch check : kSwitches) row[std::string(Key(check))] = window.Value(check);
  for (const Field field : kResultFields) row[std::string(Key(field))] = window.Value(field);
  row[kErrorKey] = error ? nlohmann::ordered_json(*error) : nlohmann::ordered_json(nullptr);
  // Texts are UTF-8 already; a byte that is not would have been refused on reading.
  out += row.dump();
  out += '\n';
}

}  // namespace

std::string HeaderLine(const OutputStyle& style) {
  if (style.format != TextFormat::Csv) return "";
  std::string line;
  const auto add = [&](std::string_view key) {
    line += key;
    line += style.separator;
  };
  for (const Field field : kInputFields) add(Key(field));
  for (const Choice choice : kChoices) add(Key(choice));
  for (const Switch check : kSwitches) add(Key(check));
  for (const Field field : kResultFields) add(Key(field));
  line += kErrorKey;
  line += '\n';
  return line;
}

void AppendRow(std::string& out, const OutputStyle& style, const MemoryWindow& window,
               const std::optional<std::string>& error) {
  if (style.format == TextFormat::Csv) {
    AppendCsvRow(out, style.separator, window, error);
  } else {
    AppendJsonRow(out, window, error);
  }
}

}  // namespace terrak::batch
