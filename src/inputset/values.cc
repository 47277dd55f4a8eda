#include "inputset/values.h"

#include <limits>
#include <optional>
#include <string>

#include "calc/control_names.h"
#include "inputset/items.h"
#include "inputset/keys.h"
#include "inputset/problem.h"
#include "numtext/errors.h"
#include "numtext/numtext.h"

namespace terrak {

using Kind = InputSetProblem::Kind;

char DecimalMarkOf(std::string_view text) {
  if (text == "," || text == ".") return text[0];
  throw InputSetProblem(Kind::BadMark, std::string(kDecimalMarkKey), std::string(text));
}

int ItemOf(Choice choice, std::string_view name) {
  if (const std::optional<int> item = ItemOfName(choice, name)) return *item;
  throw InputSetProblem(Kind::NotItem, std::string(Key(choice)), std::string(name));
}

namespace {

// The word in lower case: ASCII letters, and the Cyrillic capitals А–Я (two bytes in UTF-8) to
// their small letters; other bytes as they are.
std::string Lowered(std::string_view word) {
  std::string lowered;
  for (std::size_t i = 0; i < word.size(); ++i) {
    const auto c = static_cast<unsigned char>(word[i]);
    const auto next = i + 1 < word.size() ? static_cast<unsigned char>(word[i + 1]) : 0u;
    if (c >= 'A' && c <= 'Z') {
      lowered += static_cast<char>(c - 'A' + 'a');
    } else if (c == 0xD0 && next >= 0x90 && next <= 0x9F) {  // А–П to а–п
      lowered += static_cast<char>(0xD0);
      lowered += static_cast<char>(next + 0x20);
      ++i;
    } else if (c == 0xD0 && next >= 0xA0 && next <= 0xAF) {  // Р–Я to р–я
      lowered += static_cast<char>(0xD1);
      lowered += static_cast<char>(next - 0x20);
      ++i;
    } else {
      lowered += static_cast<char>(c);
    }
  }
  return lowered;
}

}  // namespace

bool SwitchOf(Switch check, std::string_view word) {
  // The words the tool itself writes, before the lowering that every other one needs.
  if (word == "true") return true;
  if (word == "false") return false;
  // As spreadsheets export a check box: TRUE, 1, and Russian ones ИСТИНА or да.
  const std::string lowered = Lowered(word);
  for (const std::string_view yes : {"true", "1", "да", "истина"}) {
    if (lowered == yes) return true;
  }
  for (const std::string_view no : {"false", "0", "нет", "ложь"}) {
    if (lowered == no) return false;
  }
  throw InputSetProblem(Kind::NotSwitch, std::string(Key(check)), std::string(word));
}

ProtectionLevel LevelOf(std::string_view name) {
  if (const std::optional<ProtectionLevel> level = LevelOfName(name)) return *level;
  throw InputSetProblem(Kind::NotItem, std::string(kProtectionLevelKey), std::string(name));
}

LimitAppliesTo LimitAppliesToOf(std::string_view name) {
  if (const std::optional<LimitAppliesTo> applies_to = LimitAppliesToOfName(name)) {
    return *applies_to;
  }
  throw InputSetProblem(Kind::NotItem, std::string(kLimitAppliesToKey), std::string(name));
}

std::optional<double> LimitOhmsOf(std::string_view text, char mark) {
  if (text.empty()) return std::nullopt;
  const auto refuse = [&] {
    return InputSetProblem(Kind::NotLimit, std::string(kResistanceLimitKey), std::string(text));
  };
  // The reader takes the process's mark: the text's own is turned into it, and the process's,
  // where it is the other one, is no mark of this text.
  const char reader_mark = DecimalMark();
  std::string read(text);
  if (reader_mark != mark) {
    if (read.find(reader_mark) != std::string::npos) throw refuse();
    ChangeDecimalMark(read, mark, reader_mark);
  }
  long double ohms = 0;
  try {
    ohms = TextToReal(read);
  } catch (const EConvertError&) {
    throw refuse();
  }
  if (!(ohms > 0) || ohms > std::numeric_limits<double>::max()) throw refuse();
  const auto stored = static_cast<double>(ohms);
  if (!(stored > 0)) throw refuse();
  return stored;
}

std::optional<ResistanceLimit> LimitOf(const InputSet& set) {
  const std::optional<double> ohms = LimitOhmsOf(set.resistance_limit, set.decimal_mark);
  if (!ohms) return std::nullopt;
  return ResistanceLimit{*ohms, set.limit_applies_to};
}

}  // namespace terrak
