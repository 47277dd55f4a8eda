#include "ui/up_down.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <algorithm>

namespace terrak {

namespace {

QToolButton* ArrowButton(Qt::ArrowType arrow, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setArrowType(arrow);
  button->setAutoRepeat(true);
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

}  // namespace

TUpDown::TUpDown(QWidget* parent)
    : QWidget(parent),
      up_(ArrowButton(Qt::UpArrow, this)),
      down_(ArrowButton(Qt::DownArrow, this)) {
  up_->setObjectName("Up");
  down_->setObjectName("Down");
  up_->setAccessibleName(tr("Больше"));
  down_->setAccessibleName(tr("Меньше"));
  connect(up_, &QToolButton::clicked, this, [this] { Step(1); });
  connect(down_, &QToolButton::clicked, this, [this] { Step(-1); });
}

void TUpDown::SetAssociate(QLineEdit* edit) {
  if (associate_) associate_->removeEventFilter(this);
  associate_ = edit;
  if (associate_) {
    associate_->installEventFilter(this);
    WriteAssociate();
  }
}

void TUpDown::SetRange(int min, int max) {
  min_ = min;
  max_ = max;
  SetPosition(position_);
}

void TUpDown::SetPosition(int position) {
  const int clamped = std::clamp(position, min_, max_);
  const bool changed = clamped != position_;
  position_ = clamped;
  WriteAssociate();
  if (changed) emit PositionChanged(position_);
}

void TUpDown::Step(int steps) {
  // A whole number typed into the box within the range is where the step starts from; any
  // other text leaves the last position in force.
  if (associate_) {
    bool whole = false;
    const int typed = associate_->text().toInt(&whole);
    if (whole && typed >= min_ && typed <= max_) position_ = typed;
  }
  SetPosition(position_ + steps * increment_);
}

void TUpDown::WriteAssociate() {
  if (associate_) associate_->setText(QString::number(position_));
}

bool TUpDown::eventFilter(QObject* watched, QEvent* event) {
  if (watched == associate_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
      Step(key->key() == Qt::Key_Up ? 1 : -1);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TUpDown::resizeEvent(QResizeEvent*) {
  const int upper = (height() + 1) / 2;
  up_->setGeometry(0, 0, width(), upper);
  down_->setGeometry(0, upper, width(), height() - upper);
}

}  // namespace terrak
