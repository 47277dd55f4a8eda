#include "ui/radio_group.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <algorithm>

namespace terrak {

TRadioGroup::TRadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent), group_(new QButtonGroup(this)) {
  for (int i = 0; i < items.size(); ++i) {
    auto* button = new QRadioButton(items[i], this);
    button->setAccessibleName(items[i]);
    group_->addButton(button, i);
    buttons_.append(button);
  }
  connect(group_, &QButtonGroup::idToggled, this, [this] { UpdateTabStops(); });
  connect(group_, &QButtonGroup::idClicked, this, &TRadioGroup::Clicked);
  UpdateTabStops();
}

int TRadioGroup::ItemIndex() const {
  return group_->checkedId();
}

void TRadioGroup::SetItemIndex(int index) {
  if (QRadioButton* button = Button(index)) {
    button->setChecked(true);
  } else if (QAbstractButton* checked = group_->checkedButton()) {
    group_->setExclusive(false);
    checked->setChecked(false);
    group_->setExclusive(true);
  }
}

void TRadioGroup::UpdateTabStops() {
  const int chosen = std::max(ItemIndex(), 0);
  for (int i = 0; i < buttons_.size(); ++i) {
    buttons_[i]->setFocusPolicy(i == chosen ? Qt::StrongFocus : Qt::ClickFocus);
  }
}

void TRadioGroup::resizeEvent(QResizeEvent* event) {
  QGroupBox::resizeEvent(event);
  if (buttons_.isEmpty()) return;
  // The caption's line height and a margin of 5 come off the top; the rest is shared.
  const int text_height = fontMetrics().height();
  const int room = height() - text_height - 5;
  const int row = room / buttons_.size();
  const int top = text_height + 1 + (room % buttons_.size()) / 2;
  for (int i = 0; i < buttons_.size(); ++i) {
    buttons_[i]->setGeometry(8, top + i * row, width() - 10, row);
  }
}

}  // namespace terrak
