#include "batch/row_output.h"

#include <nlohmann/json.hpp>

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

void AppendCsvRow(std::string& out, char separator, const MemoryWindow& window,
                  const std::optional<std::string>& error) {
  for (const Field field : kInputFields) {
    AppendCsvField(out, window.Value(field), separator);
    out += separator;
  }
  for (const Choice choice : kChoices) {
    out += ItemName(window, choice);
    out += separator;
  }
  for (const Switch check : kSwitches) {
    out += window.Value(check) ? "true" : "false";
    out += separator;
  }
  for (const Field field : kResultFields) {
    AppendCsvField(out, window.Value(field), separator);
    out += separator;
  }
  if (error) AppendCsvField(out, *error, separator);
  out += '\n';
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
