#include "inputset/values.h"

#include <optional>
#include <string>

#include "calc/control_names.h"
#include "inputset/items.h"
#include "inputset/keys.h"
#include "inputset/problem.h"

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

}  // namespace terrak
