// A drop-down combo box with an editable text. ItemIndex is the item last chosen from the list;
// typing into the text leaves no item chosen (-1) until one is chosen again.
#pragma once

#include <QComboBox>

namespace terrak {

class TComboBox : public QComboBox {
  Q_OBJECT

 public:
  TComboBox(const QStringList& items, QWidget* parent = nullptr);

  int ItemIndex() const { return typed_ ? -1 : currentIndex(); }
  void SetItemIndex(int index);

 private:
  bool typed_ = false;
};

}  // namespace terrak
