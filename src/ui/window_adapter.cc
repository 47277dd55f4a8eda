#include "ui/window_adapter.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>

#include "ui/combo_box.h"
#include "ui/main_window.h"
#include "ui/radio_group.h"

namespace terrak {

TWindowAdapter::TWindowAdapter(TForm1& form)
    : form_(form), edits_{form.Edit1,  form.Edit2,  form.Edit3,  form.Edit4,  form.Edit5,
                          form.Edit6,  form.Edit7,  form.Edit8,  form.Edit9,  form.Edit10,
                          form.Edit11, form.Edit12, form.Edit13, form.Edit14, form.Edit15,
                          form.Edit16, form.Edit17, form.Edit18, form.Edit19, form.Edit20,
                          form.Edit21, form.Edit22, form.Edit23} {}

QLineEdit* TWindowAdapter::Box(TEditBox edit) const {
  return edits_.at(static_cast<std::size_t>(edit) - 1);
}

std::string TWindowAdapter::EditText(TEditBox edit) {
  return Box(edit)->text().toStdString();
}

void TWindowAdapter::SetEditText(TEditBox edit, const std::string& text) {
  Box(edit)->setText(QString::fromStdString(text));
}

std::string TWindowAdapter::ComboBox2Text() {
  return form_.ComboBox2->currentText().toStdString();
}

int TWindowAdapter::RadioGroup1ItemIndex() {
  return form_.RadioGroup1->ItemIndex();
}
int TWindowAdapter::RadioGroup2ItemIndex() {
  return form_.RadioGroup2->ItemIndex();
}
int TWindowAdapter::ComboBox1ItemIndex() {
  return form_.ComboBox1->ItemIndex();
}
int TWindowAdapter::PageControl1ActivePageIndex() {
  return form_.PageControl1->currentIndex();
}

bool TWindowAdapter::CheckBox1Checked() {
  return form_.CheckBox1->isChecked();
}
bool TWindowAdapter::CheckBox2Checked() {
  return form_.CheckBox2->isChecked();
}
bool TWindowAdapter::CheckBox3Checked() {
  return form_.CheckBox3->isChecked();
}

}  // namespace terrak
