#include "ui/combo_box.h"

#include <QLineEdit>

namespace terrak {

TComboBox::TComboBox(const QStringList& items, QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  // The typed text is the value: Enter adds no item and nothing completes it.
  setInsertPolicy(QComboBox::NoInsert);
  setCompleter(nullptr);
  addItems(items);
  connect(lineEdit(), &QLineEdit::textEdited, this, [this] { typed_ = true; });
  connect(this, &QComboBox::activated, this, [this] { typed_ = false; });
}

void TComboBox::SetItemIndex(int index) {
  typed_ = false;
  setCurrentIndex(index);
}

}  // namespace terrak
