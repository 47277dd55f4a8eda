#include "inputset/keys.h"

#include <optional>

#include "calc/control_names.h"

namespace terrak {

KeyMeaning MeaningOfKey(std::string_view key) {
  KeyMeaning meaning;
  using Kind = KeyMeaning::Kind;
  if (const std::optional<Field> field = FieldOfKey(key)) {
    meaning.kind = IsResult(*field) ? Kind::Result : Kind::Text;
    meaning.field = *field;
  } else if (const std::optional<Choice> choice = ChoiceOfKey(key)) {
    meaning.kind = Kind::Choice;
    meaning.choice = *choice;
  } else if (const std::optional<Switch> check = SwitchOfKey(key)) {
    meaning.kind = Kind::Switch;
    meaning.check = *check;
  } else if (key == kProtectionLevelKey) {
    meaning.kind = Kind::ProtectionLevel;
  } else if (key == kObjectNameKey) {
    meaning.kind = Kind::ObjectName;
  } else if (key == kResistanceLimitKey) {
    meaning.kind = Kind::ResistanceLimit;
  } else if (key == kLimitAppliesToKey) {
    meaning.kind = Kind::LimitAppliesTo;
  } else if (key == kDecimalMarkKey) {
    meaning.kind = Kind::DecimalMark;
  } else if (key == kFormatKey) {
    meaning.kind = Kind::Format;
  } else if (key == kVersionKey) {
    meaning.kind = Kind::Version;
  } else if (key == kErrorKey || key == kChecksKey || key == kIndependentResistanceKey ||
             key == kIndependentFormulaKey || key == kRodIndependentResistanceKey) {
    meaning.kind = Kind::Result;
  }
  return meaning;
}

}  // namespace terrak
