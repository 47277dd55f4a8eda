#include "inputset/json_row.h"

#include <string>

#include "inputset/json_object.h"
#include "inputset/keys.h"
#include "inputset/problem.h"
#include "inputset/saved_file.h"
#include "inputset/values.h"

namespace terrak {

namespace {

using Kind = InputSetProblem::Kind;
using Type = JsonMember::Type;

// A text given as a string, or as a number, taken as the characters written: "-0", "1e1" and
// thirty digits reach the calculation and its messages unchanged.
const std::string& TextOf(const JsonMember& member) {
  if (member.type != Type::String && member.type != Type::Number) {
    throw InputSetProblem(Kind::NotText, member.key, member.text);
  }
  return member.text;
}

}  // namespace

void ReadJsonRow(std::string_view json, InputSet& set) {
  const std::vector<JsonMember> members = ReadJsonObject(json);
  char row_mark = set.decimal_mark;
  for (const JsonMember& member : members) {
    if (member.key == kDecimalMarkKey) row_mark = DecimalMarkOf(TextOf(member));
  }
  for (const JsonMember& member : members) {
    const KeyMeaning meaning = MeaningOfKey(member.key);
    switch (meaning.kind) {
      case KeyMeaning::Kind::Text: {
        std::string& text = set.Text(meaning.field);
        text = TextOf(member);
        ChangeDecimalMark(text, row_mark, set.decimal_mark);
        break;
      }
      case KeyMeaning::Kind::Choice:
        set.Chosen(meaning.choice) = ItemOf(meaning.choice, TextOf(member));
        break;
      case KeyMeaning::Kind::Switch:
        if (member.type != Type::Boolean) {
          throw InputSetProblem(Kind::NotSwitch, member.key, member.text);
        }
        set.Checked(meaning.check) = member.text == "true";
        break;
      case KeyMeaning::Kind::ProtectionLevel:
        set.protection_level = LevelOf(TextOf(member));
        break;
      case KeyMeaning::Kind::ObjectName:
        set.object_name = TextOf(member);
        break;
      case KeyMeaning::Kind::ResistanceLimit: {
        // A JSON number is written with a point, whatever the row's mark.
        const char mark = member.type == Type::Number ? '.' : row_mark;
        LimitOhmsOf(TextOf(member), mark);
        set.resistance_limit = member.text;
        ChangeDecimalMark(set.resistance_limit, mark, set.decimal_mark);
        break;
      }
      case KeyMeaning::Kind::LimitAppliesTo:
        set.limit_applies_to = LimitAppliesToOf(TextOf(member));
        break;
      case KeyMeaning::Kind::Format:
        CheckFormatName(TextOf(member));
        break;
      case KeyMeaning::Kind::Version:
        CheckFormatVersion(TextOf(member));
        break;
      case KeyMeaning::Kind::Unknown:
        throw InputSetProblem(Kind::UnknownKey, member.key);
      case KeyMeaning::Kind::DecimalMark:
      case KeyMeaning::Kind::Result:
        break;
    }
  }
}

}  // namespace terrak
