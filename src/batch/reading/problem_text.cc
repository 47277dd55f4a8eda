#include "batch/reading/problem_text.h"

#include <optional>
#include <string_view>

#include "batch/quoted.h"
#include "calc/control_names.h"
#include "inputset/items.h"
#include "inputset/keys.h"
#include "inputset/saved_file.h"

namespace terrak::batch {

namespace {

std::string ItemList(std::string_view key) {
  std::string list;
  const auto add = [&](std::string_view name) {
    if (!list.empty()) list += ", ";
    list += name;
  };
  if (const std::optional<Choice> choice = ChoiceOfKey(key)) {
    for (const std::string_view name : ItemNames(*choice)) add(name);
  } else if (key == kProtectionLevelKey) {
    for (int i = 0; i <= static_cast<int>(ProtectionLevel::IV); ++i) {
      add(LevelName(static_cast<ProtectionLevel>(i)));
    }
  } else if (key == kLimitAppliesToKey) {
    for (const LimitAppliesToItem& item : kLimitAppliesToItems) add(item.name);
  }
  return list;
}

}  // namespace

std::string ProblemText(const InputSetProblem& problem, Notation notation) {
  using Kind = InputSetProblem::Kind;
  const std::string& key = problem.key();
  const std::string& text = problem.text();
  switch (problem.kind()) {
    case Kind::Empty:
      return "empty: not a saved input set";
    case Kind::TooLarge:
      return "longer than " + std::to_string(kMaxSavedFileBytes) + " bytes: not a saved input set";
    case Kind::NotUtf8:
      return problem.column() > 0
                 ? "bytes that are not UTF-8 in column " + std::to_string(problem.column())
                 : "bytes that are not UTF-8";
    case Kind::NotJson:
      return "not valid JSON: " + text;
    case Kind::NotObject:
      return "not a JSON object";
    case Kind::RepeatedKey:
      return (notation == Notation::Csv ? "column " : "key ") + Quoted(key) + " appears twice";
    case Kind::UnknownKey:
      return "unknown column " + Quoted(key) + " (see terrak-batch --help for the keys)";
    case Kind::NotInputSet:
      return text.empty()
                 ? "not a saved input set: no \"format\": \"" + std::string(kFormatName) + "\""
                 : "format: " + Quoted(text) + " is not \"" + std::string(kFormatName) + "\"";
    case Kind::BadVersion:
      return "version: " + Quoted(text) + " is not a whole number from 1";
    case Kind::NewerVersion:
      return "version " + text + " is newer than this program reads (" +
             std::to_string(kFormatVersion) + ")";
    case Kind::Missing:
      return "no " + Quoted(key) + ": a saved input set holds every key";
    case Kind::BadMark:
      return "decimal_mark: " + Quoted(text) + " is neither \",\" nor \".\"";
    case Kind::NotText:
      return key + ": expected a text in quotes, such as \"0,8\", not " + text;
    case Kind::NotItem:
      return key + ": " + Quoted(text) + " is not one of " + ItemList(key);
    case Kind::NotSwitch:
      return key + ": " + Quoted(text) + " is neither true nor false";
    case Kind::NotLimit:
      return key + ": " + Quoted(text) +
             " is not a positive number of ohms (leave it empty for no norm)";
    case Kind::WrongFieldCount:
      return std::to_string(problem.count()) + " fields where the header has " +
             std::to_string(problem.expected());
  }
  return "not an input set";
}

}  // namespace terrak::batch
