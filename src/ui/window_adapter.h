// Binds the operations a calculation needs to the controls of the main window, found by their
// control names (calc/control_names.h). Texts cross as UTF-8; a page, item or check state is read
// as the window shows it at that moment. Choosing an item or a page, or setting a switch, acts as
// the user's click would, so the window's handlers show and hide what goes with it; a switch the
// window hides (the rods on the vertical page) stays off. A control missing from the window, or of
// a kind that cannot serve its meaning, throws std::logic_error naming it when the adapter is made.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "calc/grounding_window.h"

class QLineEdit;
class QObject;

namespace terrak {

class TForm1;

class WindowAdapter : public InputWindow {
 public:
  explicit WindowAdapter(TForm1& form);

  std::string_view Text(Field field) override;
  void SetText(Field field, std::string text) override;
  int Chosen(Choice choice) override;
  bool Checked(Switch check) override;
  void SetChosen(Choice choice, int item) override;
  void SetChecked(Switch check, bool checked) override;

  // The window's control for each meaning, as found when the adapter was made: the window's code
  // reaches a control by its meaning through these, never by its name.
  QObject* Control(Field field) const { return fields_.at(static_cast<std::size_t>(field)); }
  QObject* Control(Choice choice) const { return choices_.at(static_cast<std::size_t>(choice)); }
  QObject* Control(Switch check) const { return switches_.at(static_cast<std::size_t>(check)); }
  // The line a field's text is typed into and shown in: the field, or its combo box's line.
  QLineEdit* Line(Field field) const;

 private:
  std::array<QObject*, kFieldCount> fields_;
  std::array<QObject*, kChoiceCount> choices_;
  std::array<QObject*, kSwitchCount> switches_;
  std::string text_;  // the last text read, as UTF-8
};

}  // namespace terrak
