#include "ui/combo_box.h"

#include <QLineEdit>
#include <limits>

namespace terrak {

TComboBox::TComboBox(const QStringList& items, Style style, QWidget* parent) : QComboBox(parent) {
  addItems(items);
  if (style == Style::DropDownList) return;
  setEditable(true);
  // The typed text is the value: Enter adds no item, nothing completes it and nothing cuts it.
  setInsertPolicy(QComboBox::NoInsert);
  setCompleter(nullptr);
  lineEdit()->setMaxLength(std::numeric_limits<int>::max());
  connect(lineEdit(), &QLineEdit::textEdited, this, [this] { typed_ = true; });
  connect(this, &QComboBox::activated, this, [this] { typed_ = false; });
}

void TComboBox::SetItemIndex(int index) {
  typed_ = false;
  setCurrentIndex(index);
}

}  // namespace terrak
