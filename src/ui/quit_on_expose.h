// A measurement hook, for the start-up benchmark only: with TERRAK_QUIT_ON_EXPOSE=1 in the
// environment a program closes its main window as soon as that window is first exposed, so a run
// lasts exactly its start-up. Nothing else in the program reads the environment.
#pragma once

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace terrak {

class QuitOnFirstExpose : public QObject {
 public:
  // Watches `window` when the hook is asked for; `window` must outlive the message loop.
  explicit QuitOnFirstExpose(QWidget& window) : window_(window) {
    if (qEnvironmentVariableIntValue("TERRAK_QUIT_ON_EXPOSE") != 1) return;
    window.winId();  // creates the native window, whose expose events are watched
    window.windowHandle()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && window_.windowHandle()->isExposed()) {
      watched->removeEventFilter(this);
      QTimer::singleShot(0, &window_, &QWidget::close);
    }
    return false;
  }

 private:
  QWidget& window_;
};

}  // namespace terrak
