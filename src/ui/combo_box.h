// A drop-down combo box. In the drop-down style the text is editable and ItemIndex is the item
// last chosen from the list: typing into the text leaves no item chosen (-1) until one is chosen
// again. In the drop-down-list style only the items can be chosen, so the text shown is always
// the chosen item's.
#pragma once

#include <QComboBox>

namespace terrak {

class TComboBox : public QComboBox {
  Q_OBJECT

 public:
  enum class Style { DropDown, DropDownList };

  TComboBox(const QStringList& items, Style style, QWidget* parent = nullptr);

  int ItemIndex() const { return typed_ ? -1 : currentIndex(); }
  void SetItemIndex(int index);

 private:
  bool typed_ = false;
};

}  // namespace terrak
