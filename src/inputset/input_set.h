// One input set: every input of the main window as the user typed it, the chosen items and page,
// the check boxes, and the decimal mark its texts are written with. The window saves and opens
// it, terrak-batch reads it from rows, the sweep steps one of its inputs; all of them through
// this folder:
//   defaults.h     the texts the window opens with
//   items.h        the names of the choices' items
//   window_copy.h  a window to an input set and back
//   saved_file.h   the .terrak format
//   json_row.h, csv_columns.h  rows of JSON Lines and CSV
//   csv_text.h     CSV as written
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "calc/grounding_window.h"
#include "calc/protection_level.h"
#include "calc/resistance_limit.h"

namespace terrak {

struct InputSet {
  std::array<std::string, kInputCount> texts;  // by Field, the inputs only
  std::array<int, kChoiceCount> chosen{};      // by Choice: an item or page, -1 for none
  std::array<bool, kSwitchCount> checked{};    // by Switch
  // Beside the window's controls: the class the method checks judge the installation by, and the
  // name of the object the report is titled with.
  ProtectionLevel protection_level = ProtectionLevel::None;
  std::string object_name;
  // The norm the installation's resistance is judged by: its text in ohms, written with the set's
  // decimal mark as the window's number rule reads it; empty for no norm (values.h reads it). And
  // the value it applies to.
  std::string resistance_limit;
  LimitAppliesTo limit_applies_to = LimitAppliesTo::Installation;
  char decimal_mark = ',';

  std::string& Text(Field input) { return texts.at(static_cast<std::size_t>(input)); }
  const std::string& Text(Field input) const { return texts.at(static_cast<std::size_t>(input)); }
  int& Chosen(Choice choice) { return chosen.at(static_cast<std::size_t>(choice)); }
  int Chosen(Choice choice) const { return chosen.at(static_cast<std::size_t>(choice)); }
  bool& Checked(Switch check) { return checked.at(static_cast<std::size_t>(check)); }
  bool Checked(Switch check) const { return checked.at(static_cast<std::size_t>(check)); }

  friend bool operator==(const InputSet&, const InputSet&) = default;
};

// `text` with every `from` turned into `to`: a text typed with one decimal mark, read where the
// other is in force. "0,8" -> "0.8". Inline: rows call it for every text, mostly with one mark.
inline void ChangeDecimalMark(std::string& text, char from, char to) {
  if (from == to) return;
  for (char& c : text) {
    if (c == from) c = to;
  }
}

// Every text of the set written with `mark` from now on.
void ChangeDecimalMark(InputSet& set, char mark);

}  // namespace terrak
