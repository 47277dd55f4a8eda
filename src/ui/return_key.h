// Return or Enter in a watched control asks for the calculation, as in a dialog whose default
// button is "Рассчитать". The key goes no further, so a combo box adds no item on it.
#pragma once

#include <QObject>

class QWidget;

namespace terrak {

class ReturnKeyFilter : public QObject {
  Q_OBJECT

 public:
  explicit ReturnKeyFilter(QObject* parent) : QObject(parent) {}
  void Watch(QWidget* widget);

 signals:
  void Pressed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace terrak
