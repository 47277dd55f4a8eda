#include "ui/window_adapter.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTabWidget>

#include "calc/control_names.h"
#include "ui/combo_box.h"
#include "ui/main_window.h"
#include "ui/radio_group.h"

namespace terrak {

namespace {

template <typename Widget, typename Meaning>
Widget* Control(TForm1& form, Meaning meaning) {
  const QString name = QString::fromLatin1(ControlName(meaning));
  auto* control = form.findChild<Widget*>(name);
  Q_ASSERT_X(control, "WindowAdapter", qPrintable(name));
  return control;
}

template <typename Widget, typename Meaning, std::size_t kCount>
std::array<Widget*, kCount> Controls(TForm1& form) {
  std::array<Widget*, kCount> controls{};
  for (std::size_t i = 0; i < kCount; ++i) {
    controls[i] = Control<Widget>(form, static_cast<Meaning>(i));
  }
  return controls;
}

}  // namespace

WindowAdapter::WindowAdapter(TForm1& form)
    : fields_(Controls<QObject, Field, kFieldCount>(form)),
      choices_(Controls<QObject, Choice, kChoiceCount>(form)),
      switches_(Controls<QAbstractButton, Switch, kSwitchCount>(form)) {}

std::string WindowAdapter::Text(Field field) {
  QObject* control = fields_.at(static_cast<std::size_t>(field));
  if (auto* combo = qobject_cast<TComboBox*>(control)) return combo->currentText().toStdString();
  return qobject_cast<QLineEdit*>(control)->text().toStdString();
}

void WindowAdapter::SetText(Field field, const std::string& text) {
  qobject_cast<QLineEdit*>(fields_.at(static_cast<std::size_t>(field)))
      ->setText(QString::fromStdString(text));
}

int WindowAdapter::Chosen(Choice choice) {
  QObject* control = choices_.at(static_cast<std::size_t>(choice));
  if (auto* group = qobject_cast<TRadioGroup*>(control)) return group->ItemIndex();
  if (auto* combo = qobject_cast<TComboBox*>(control)) return combo->ItemIndex();
  return qobject_cast<QTabWidget*>(control)->currentIndex();
}

bool WindowAdapter::Checked(Switch check) {
  return switches_.at(static_cast<std::size_t>(check))->isChecked();
}

}  // namespace terrak
