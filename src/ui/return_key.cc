#include "ui/return_key.h"

#include <QKeyEvent>
#include <QWidget>

namespace terrak {

void ReturnKeyFilter::Watch(QWidget* widget) {
  widget->installEventFilter(this);
}

bool ReturnKeyFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
        modifiers == Qt::NoModifier) {
      emit Pressed();
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace terrak
