// The least a Qt Widgets program does to put a window of terrak's size on screen. With
// TERRAK_QUIT_ON_EXPOSE=1 it ends once the window is exposed, as terrak does for bench/startup.
#include <QApplication>
#include <QWidget>

#include "ui/quit_on_expose.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("bare window"));
  window.resize(665, 263);
  terrak::QuitOnFirstExpose measurement_hook(window);
  window.show();
  return QApplication::exec();
}
