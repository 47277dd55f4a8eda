#include "ui/application.h"

#include <QApplication>
#include <clocale>

#include "numtext/extended.h"
#include "numtext/numtext.h"
#include "ui/identity.h"
#include "ui/quit_on_expose.h"

namespace terrak {

TerrakWindows::TerrakWindows(ErrorReporter& reporter) : Form1(reporter), AboutBox(&Form1) {
  QObject::connect(&Form1, &TForm1::AboutRequested, &AboutBox, &TAboutBox::Present);
}

int RunTerrak(int argc, char** argv) {
  ResetArithmetic();
  SetDecimalMark(DecimalMarkFromLocale());
  QApplication application(argc, argv);
  // Qt takes the user's locale for the C library too; the program's numbers keep their own mark.
  std::setlocale(LC_NUMERIC, "C");
  SetApplicationIdentity();
  MessageBoxReporter reporter;
  TerrakWindows windows(reporter);
  reporter.SetOwner(&windows.Form1);
  QuitOnFirstExpose measurement_hook(windows.Form1);
  windows.Form1.show();
  return QApplication::exec();
}

}  // namespace terrak
