#include "batch/input_set.h"

#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "batch/input_error.h"
#include "batch/items.h"
#include "batch/keys.h"
#include "batch/utf8.h"
#include "calc/control_names.h"

namespace terrak::batch {
namespace {

constexpr std::string_view kFormatName = "terrak-input-set";
constexpr int kVersion = 1;

std::string Quoted(std::string_view text) {
  return "'" + std::string(text) + "'";
}

std::string ItemList(Choice choice) {
  std::string list;
  for (const std::string_view name : ItemNames(choice)) {
    if (!list.empty()) list += ", ";
    list += name;
  }
  return list;
}

char MarkOf(std::string_view text) {
  if (text == "," || text == ".") return text[0];
  throw InputError("decimal_mark: " + Quoted(text) + " is neither \",\" nor \".\"");
}

void CheckFormat(std::string_view text) {
  if (text != kFormatName) {
    throw InputError("format: " + Quoted(text) + " is not \"" + std::string(kFormatName) + "\"");
  }
}

void CheckVersion(long long version) {
  if (version > kVersion) {
    throw InputError("version " + std::to_string(version) + " is newer than this program reads (" +
                     std::to_string(kVersion) + ")");
  }
}

void CheckVersionText(std::string_view text) {
  std::size_t used = 0;
  long long version = 0;
  try {
    version = std::stoll(std::string(text), &used);
  } catch (const std::exception&) {
    used = 0;
  }
  if (used == 0 || used != text.size()) {
    throw InputError("version: " + Quoted(text) + " is not a whole number");
  }
  CheckVersion(version);
}

// Sets the text in the run's mark: the row's mark, where it differs, becomes the run's.
void SetInRunMark(std::string& target, std::string_view text, char row_mark, char run_mark) {
  target.assign(text);
  if (row_mark != run_mark) {
    for (char& c : target) {
      if (c == row_mark) c = run_mark;
    }
  }
}

int ItemOf(Choice choice, std::string_view name) {
  if (const std::optional<int> item = ItemOfName(choice, name)) return *item;
  throw InputError(std::string(Key(choice)) + ": " + Quoted(name) + " is not one of " +
                   ItemList(choice));
}

bool SwitchOf(Switch check, std::string_view text) {
  if (text == "true") return true;
  if (text == "false") return false;
  throw InputError(std::string(Key(check)) + ": " + Quoted(text) + " is neither true nor false");
}

// ItemOf and SwitchOf for a CSV field, which is also read as a short text: which item or word
// it is takes no branch.
int ItemOfField(Choice choice, const CsvRecord& fields, std::size_t i) {
  const int item = ItemOfShortText(choice, fields.Short(i));
  return item >= 0 ? item : ItemOf(choice, fields[i]);
}

const ShortText kTrueText = ShortTextOf("true");
const ShortText kFalseText = ShortTextOf("false");

bool SwitchOfField(Switch check, const CsvRecord& fields, std::size_t i) {
  const ShortText text = fields.Short(i);
  const bool yes = text == kTrueText;
  const bool no = text == kFalseText;
  return (yes | no) ? yes : SwitchOf(check, fields[i]);
}

}  // namespace

Column ColumnOfKey(std::string_view key) {
  Column column;
  if (const std::optional<Field> field = FieldOfKey(key)) {
    column.kind = IsResult(*field) ? Column::Kind::Result : Column::Kind::Text;
    column.field = *field;
  } else if (const std::optional<Choice> choice = ChoiceOfKey(key)) {
    column.kind = Column::Kind::Choice;
    column.choice = *choice;
  } else if (const std::optional<Switch> check = SwitchOfKey(key)) {
    column.kind = Column::Kind::Switch;
    column.check = *check;
  } else if (key == "decimal_mark") {
    column.kind = Column::Kind::DecimalMark;
  } else if (key == "format") {
    column.kind = Column::Kind::Format;
  } else if (key == "version") {
    column.kind = Column::Kind::Version;
  } else if (key == kErrorKey) {
    column.kind = Column::Kind::Result;
  } else {
    throw InputError("unknown column " + Quoted(key) + " (see terrak-batch --help for the keys)");
  }
  return column;
}

CsvHeader ReadCsvHeader(const std::vector<std::string>& names) {
  CsvHeader header;
  std::set<std::string_view> seen;
  std::array<bool, kFieldCount> set{};
  for (const std::string& name : names) {
    if (!IsUtf8(name)) throw InputError("a column name that is not UTF-8");
    const Column column = ColumnOfKey(name);
    if (!seen.insert(name).second) throw InputError("column " + Quoted(name) + " appears twice");
    const std::size_t at = header.columns.size();
    switch (column.kind) {
      case Column::Kind::Text:
        set[static_cast<std::size_t>(column.field)] = true;
        header.text_columns.push_back(at);
        break;
      case Column::Kind::DecimalMark:
        header.mark_column = at;
        break;
      case Column::Kind::Choice:
      case Column::Kind::Switch:
      case Column::Kind::Format:
      case Column::Kind::Version:
        header.checked_columns.push_back(at);
        break;
      case Column::Kind::Result:
        break;
    }
    header.columns.push_back(column);
  }
  for (int i = 0; i < kFieldCount; ++i) {
    if (!set[static_cast<std::size_t>(i)]) header.unset_fields.push_back(static_cast<Field>(i));
  }
  return header;
}

void ApplyCsvRecord(const CsvHeader& header, const CsvRecord& fields, char mark,
                    MemoryWindow& window, bool ascii) {
  const std::vector<Column>& columns = header.columns;
  if (fields.size() != columns.size()) {
    throw InputError(std::to_string(fields.size()) + " fields where the header has " +
                     std::to_string(columns.size()));
  }
  char row_mark = mark;
  if (!ascii) {
    // In the order of the columns, so that a row with both faults names the first.
    for (std::size_t i = 0; i < columns.size(); ++i) {
      if (!IsUtf8(fields[i])) {
        throw InputError("bytes that are not UTF-8 in column " + std::to_string(i + 1));
      }
      if (i == header.mark_column) row_mark = MarkOf(fields[i]);
    }
  } else if (header.mark_column) {
    row_mark = MarkOf(fields[*header.mark_column]);
  }
  for (const std::size_t i : header.text_columns) {
    SetInRunMark(window.Value(columns[i].field), fields[i], row_mark, mark);
  }
  for (const std::size_t i : header.checked_columns) {
    const Column& column = columns[i];
    switch (column.kind) {
      case Column::Kind::Choice:
        window.Value(column.choice) = ItemOfField(column.choice, fields, i);
        break;
      case Column::Kind::Switch:
        window.Value(column.check) = SwitchOfField(column.check, fields, i);
        break;
      case Column::Kind::Format:
        CheckFormat(fields[i]);
        break;
      case Column::Kind::Version:
        CheckVersionText(fields[i]);
        break;
      case Column::Kind::Text:
      case Column::Kind::DecimalMark:
      case Column::Kind::Result:
        break;
    }
  }
}

nlohmann::json ParseJsonObject(std::string_view text) {
  if (!IsUtf8(text)) throw InputError("bytes that are not UTF-8");
  // nlohmann keeps the last of two equal keys; a repeated key is refused here instead.
  std::vector<std::set<std::string>> keys_by_depth;
  std::string repeated;
  const nlohmann::json::parser_callback_t watch =
      [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        using Event = nlohmann::json::parse_event_t;
        if (event == Event::object_start) {
          keys_by_depth.resize(static_cast<std::size_t>(depth) + 1);
          keys_by_depth[static_cast<std::size_t>(depth)].clear();
        } else if (event == Event::key && depth >= 1 &&
                   static_cast<std::size_t>(depth) <= keys_by_depth.size()) {
          std::set<std::string>& keys = keys_by_depth[static_cast<std::size_t>(depth) - 1];
          if (!keys.insert(parsed.get<std::string>()).second && repeated.empty()) {
            repeated = parsed.get<std::string>();
          }
        }
        return true;
      };
  nlohmann::json object;
  try {
    object = nlohmann::json::parse(text, watch);
  } catch (const nlohmann::json::parse_error& e) {
    std::string what = e.what();
    // "[json.exception.parse_error.101] parse error at line 1, column 2: ..." -> from "line".
    if (const std::size_t at = what.find("at line"); at != std::string::npos) {
      what = what.substr(at + 3);
    }
    throw InputError("not valid JSON: " + what);
  }
  if (!repeated.empty()) throw InputError("key " + Quoted(repeated) + " appears twice");
  if (!object.is_object()) throw InputError("not a JSON object");
  return object;
}

void ApplyJsonObject(const nlohmann::json& object, char mark, MemoryWindow& window) {
  const auto text_of = [](const std::string& key, const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_integer()) return value.dump();
    throw InputError(key + ": expected a text in quotes, such as \"0,8\", not " + value.dump());
  };
  char row_mark = mark;
  if (const auto it = object.find("decimal_mark"); it != object.end()) {
    row_mark = MarkOf(text_of("decimal_mark", *it));
  }
  for (const auto& [key, value] : object.items()) {
    const Column column = ColumnOfKey(key);
    switch (column.kind) {
      case Column::Kind::Text:
        SetInRunMark(window.Value(column.field), text_of(key, value), row_mark, mark);
        break;
      case Column::Kind::Choice:
        window.Value(column.choice) = ItemOf(column.choice, text_of(key, value));
        break;
      case Column::Kind::Switch:
        if (!value.is_boolean())
          throw InputError(key + ": expected true or false, not " + value.dump());
        window.Value(column.check) = value.get<bool>();
        break;
      case Column::Kind::Format:
        CheckFormat(text_of(key, value));
        break;
      case Column::Kind::Version:
        if (value.is_number_unsigned()) {
          if (value.get<unsigned long long>() > kVersion) CheckVersion(kVersion + 1);
        } else if (value.is_number_integer()) {
          CheckVersion(value.get<long long>());
        } else {
          throw InputError("version: not a whole number");
        }
        break;
      case Column::Kind::DecimalMark:
      case Column::Kind::Result:
        break;
    }
  }
}

}  // namespace terrak::batch
