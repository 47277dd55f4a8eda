#include "inputset/saved_file.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

#include "calc/control_names.h"
#include "inputset/cells.h"
#include "inputset/columns.h"
#include "inputset/items.h"
#include "inputset/json_object.h"
#include "inputset/keys.h"
#include "inputset/problem.h"
#include "inputset/values.h"

namespace terrak {

namespace {

using Kind = InputSetProblem::Kind;
using Type = JsonMember::Type;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string KeyOf(std::string_view key) {
  return std::string(key);
}

// The file's members by key, each looked up by the rules in their fixed order, so that a file
// with two faults is refused for the same one wherever it is opened.
class Members {
 public:
  explicit Members(std::vector<JsonMember> members) : members_(std::move(members)) {}

  const JsonMember& Get(std::string_view key) const {
    for (const JsonMember& member : members_) {
      if (member.key == key) return member;
    }
    throw InputSetProblem(Kind::Missing, KeyOf(key));
  }
  const JsonMember* Find(std::string_view key) const {
    for (const JsonMember& member : members_) {
      if (member.key == key) return &member;
    }
    return nullptr;
  }

  const std::string& Text(std::string_view key) const {
    const JsonMember& member = Get(key);
    if (member.type != Type::String) throw InputSetProblem(Kind::NotText, KeyOf(key), member.text);
    return member.text;
  }

 private:
  std::vector<JsonMember> members_;
};

}  // namespace

void CheckFormatName(std::string_view name) {
  if (name != kFormatName) throw InputSetProblem(Kind::NotInputSet, KeyOf(kFormatKey), KeyOf(name));
}

int CheckFormatVersion(std::string_view number) {
  if (!IsJsonNumber(number)) {
    throw InputSetProblem(Kind::BadVersion, KeyOf(kVersionKey), KeyOf(number));
  }
  double value = 0;
  const auto error = std::from_chars(number.data(), number.data() + number.size(), value).ec;
  if (error == std::errc::result_out_of_range && number.front() != '-' && Overflows(number)) {
    throw InputSetProblem(Kind::NewerVersion, KeyOf(kVersionKey), KeyOf(number));
  }
  if (error != std::errc() || value < 1 || value != std::floor(value)) {
    throw InputSetProblem(Kind::BadVersion, KeyOf(kVersionKey), KeyOf(number));
  }
  if (value > kFormatVersion) {
    throw InputSetProblem(Kind::NewerVersion, KeyOf(kVersionKey), KeyOf(number));
  }
  return static_cast<int>(value);
}

std::string WriteSavedFile(const InputSet& set) {
  nlohmann::ordered_json object;
  object[KeyOf(kFormatKey)] = kFormatName;
  object[KeyOf(kVersionKey)] = kFormatVersion;
  object[KeyOf(kDecimalMarkKey)] = std::string(1, set.decimal_mark);
  // Every input by the columns' model, each in its kind: a switch a JSON literal, all else a
  // string.
  const InputSetRow row(set);
  const auto write = [&](const Column& column) {
    const Cell cell = CellOf(column, row);
    nlohmann::ordered_json& member = object[KeyOf(ColumnName(column))];
    if (cell.kind == CellKind::Boolean) {
      member = cell.text == SwitchWord(true);
    } else {
      member = std::string(cell.text);
    }
  };
  for (const Column& column : kInputColumns) write(column);
  for (const Column& column : kLimitColumns) write(column);
  // A text that is not UTF-8 cannot come from the window; should one come all the same, its bad
  // bytes are written as U+FFFD rather than failing the save.
  return object.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

InputSet ReadSavedFile(std::string_view bytes, char mark) {
  if (static_cast<std::int64_t>(bytes.size()) > kMaxSavedFileBytes) {
    throw InputSetProblem(Kind::TooLarge);
  }
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  if (bytes.find_first_not_of(" \t\r\n") == std::string_view::npos) {
    throw InputSetProblem(Kind::Empty);
  }
  const Members members(ReadJsonObject(bytes));

  const JsonMember* format = members.Find(kFormatKey);
  if (format == nullptr) throw InputSetProblem(Kind::NotInputSet, KeyOf(kFormatKey));
  if (format->type != Type::String) {
    throw InputSetProblem(Kind::NotInputSet, KeyOf(kFormatKey), format->text);
  }
  CheckFormatName(format->text);
  const JsonMember& version = members.Get(kVersionKey);
  if (version.type != Type::Number) {
    throw InputSetProblem(Kind::BadVersion, KeyOf(kVersionKey), version.text);
  }
  const int read_version = CheckFormatVersion(version.text);

  InputSet set;
  set.decimal_mark = DecimalMarkOf(members.Text(kDecimalMarkKey));
  for (int i = 0; i < kInputCount; ++i) {
    const auto input = static_cast<Field>(i);
    set.Text(input) = members.Text(Key(input));
  }
  for (int i = 0; i < kChoiceCount; ++i) {
    const auto choice = static_cast<Choice>(i);
    set.Chosen(choice) = ItemOf(choice, members.Text(Key(choice)));
  }
  for (int i = 0; i < kSwitchCount; ++i) {
    const auto check = static_cast<Switch>(i);
    const JsonMember& member = members.Get(Key(check));
    if (member.type != Type::Boolean) {
      throw InputSetProblem(Kind::NotSwitch, KeyOf(Key(check)), member.text);
    }
    set.Checked(check) = member.text == "true";
  }
  if (read_version >= 2) {
    set.protection_level = LevelOf(members.Text(kProtectionLevelKey));
    set.object_name = members.Text(kObjectNameKey);
  }
  if (read_version >= 3) {
    const std::string& limit = members.Text(kResistanceLimitKey);
    LimitOhmsOf(limit, set.decimal_mark);
    set.resistance_limit = limit;
    set.limit_applies_to = LimitAppliesToOf(members.Text(kLimitAppliesToKey));
  }
  ChangeDecimalMark(set, mark);
  return set;
}

}  // namespace terrak
