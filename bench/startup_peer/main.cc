// The yardstick of the start-up benchmark on Windows: a bare Qt Widgets window of terrak's size
// with one line of Russian text, since the first text drawn loads the fonts, as terrak's window
// does. With TERRAK_QUIT_ON_EXPOSE=1 it ends once the window is exposed, as terrak does.
#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include "ui/quit_on_expose.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Расчет заземления"));
  window.resize(665, 263);
  auto* layout = new QVBoxLayout(&window);
  layout->addWidget(new QLabel(QStringLiteral("Расчет заземления молниезащиты"), &window));
  terrak::QuitOnFirstExpose measurement_hook(window);
  window.show();
  return QApplication::exec();
}
