#include "ui/window_adapter.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTabWidget>
#include <stdexcept>
#include <string>

#include "calc/control_names.h"
#include "ui/combo_box.h"
#include "ui/main_window.h"
#include "ui/radio_group.h"

namespace terrak {

namespace {

bool HoldsText(QObject* control) {
  return qobject_cast<QLineEdit*>(control) || qobject_cast<TComboBox*>(control);
}
bool HoldsChoice(QObject* control) {
  return qobject_cast<TRadioGroup*>(control) || qobject_cast<TComboBox*>(control) ||
         qobject_cast<QTabWidget*>(control);
}
bool HoldsSwitch(QObject* control) {
  return qobject_cast<QAbstractButton*>(control);
}

// The control of that name, which must be of a kind that serves the meaning. A window that lacks
// one is a defect of the program, not of the user's input, so it stops the binding outright.
template <typename Meaning>
QObject* Control(TForm1& form, Meaning meaning, bool (*serves)(QObject*)) {
  const std::string name(ControlName(meaning));
  QObject* control = form.findChild<QObject*>(QString::fromStdString(name));
  if (!control || !serves(control)) {
    throw std::logic_error("the main window has no control " + name + " of the kind it needs");
  }
  return control;
}

template <typename Meaning, std::size_t kCount>
std::array<QObject*, kCount> Controls(TForm1& form, bool (*serves)(QObject*)) {
  std::array<QObject*, kCount> controls{};
  for (std::size_t i = 0; i < kCount; ++i) {
    controls[i] = Control(form, static_cast<Meaning>(i), serves);
  }
  return controls;
}

}  // namespace

WindowAdapter::WindowAdapter(TForm1& form)
    : fields_(Controls<Field, kFieldCount>(form, HoldsText)),
      choices_(Controls<Choice, kChoiceCount>(form, HoldsChoice)),
      switches_(Controls<Switch, kSwitchCount>(form, HoldsSwitch)) {}

std::string_view WindowAdapter::Text(Field field) {
  QObject* control = fields_.at(static_cast<std::size_t>(field));
  if (auto* combo = qobject_cast<TComboBox*>(control)) {
    text_ = combo->currentText().toStdString();
  } else {
    text_ = qobject_cast<QLineEdit*>(control)->text().toStdString();
  }
  return text_;
}

void WindowAdapter::SetText(Field field, std::string text) {
  QObject* control = fields_.at(static_cast<std::size_t>(field));
  if (auto* combo = qobject_cast<TComboBox*>(control)) {
    combo->setEditText(QString::fromStdString(text));
    return;
  }
  qobject_cast<QLineEdit*>(control)->setText(QString::fromStdString(text));
}

int WindowAdapter::Chosen(Choice choice) {
  QObject* control = choices_.at(static_cast<std::size_t>(choice));
  if (auto* group = qobject_cast<TRadioGroup*>(control)) return group->ItemIndex();
  if (auto* combo = qobject_cast<TComboBox*>(control)) return combo->ItemIndex();
  return qobject_cast<QTabWidget*>(control)->currentIndex();
}

bool WindowAdapter::Checked(Switch check) {
  return qobject_cast<QAbstractButton*>(switches_.at(static_cast<std::size_t>(check)))->isChecked();
}

void WindowAdapter::SetChosen(Choice choice, int item) {
  QObject* control = choices_.at(static_cast<std::size_t>(choice));
  if (auto* group = qobject_cast<TRadioGroup*>(control)) {
    group->ClickItem(item);
  } else if (auto* combo = qobject_cast<TComboBox*>(control)) {
    combo->SetItemIndex(item);
  } else {
    qobject_cast<QTabWidget*>(control)->setCurrentIndex(item);
  }
}

QLineEdit* WindowAdapter::Line(Field field) const {
  QObject* control = Control(field);
  if (auto* combo = qobject_cast<TComboBox*>(control)) return combo->lineEdit();
  return qobject_cast<QLineEdit*>(control);
}

void WindowAdapter::SetChecked(Switch check, bool checked) {
  auto* button = qobject_cast<QAbstractButton*>(switches_.at(static_cast<std::size_t>(check)));
  // Hidden by a handler, not merely on a page or in a window not shown yet: the window does not
  // offer it now.
  const bool withdrawn =
      button->isHidden() && button->testAttribute(Qt::WA_WState_ExplicitShowHide);
  button->setChecked(checked && !withdrawn);
}

}  // namespace terrak
