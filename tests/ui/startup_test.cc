// Start and end of the program: who it is to the desktop, the two windows it creates, the
// modules it leaves unloaded, and the message loop ending with code 0 by the menu, the button or
// the close box.
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QtTest>
#include <functional>

#include "recording_reporter.h"
#include "terrak_version.h"
#include "ui/application.h"
#include "ui/close_button.h"
#include "ui/identity.h"

using terrak::TerrakWindows;

Q_DECLARE_METATYPE(std::function<void(TerrakWindows&)>)

namespace {

using Close = std::function<void(TerrakWindows&)>;

// What the window manager does when the close box is pressed.
void PressCloseBox(TerrakWindows& windows) {
  QCloseEvent close;
  QCoreApplication::sendEvent(windows.Form1.windowHandle(), &close);
}

void ChooseExit(TerrakWindows& windows) {
  windows.Form1.Exit->trigger();
}

void PressExitButton(TerrakWindows& windows) {
  QTest::mouseClick(windows.Form1.BitBtn1, Qt::LeftButton);
}

}  // namespace

class StartupTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { terrak::SetApplicationIdentity(); }

  void Identity() {
    // A display name would be appended to every caption on X11: "Заземление — …".
    QCOMPARE(QApplication::applicationDisplayName(), QApplication::applicationName());
    QCOMPARE(QApplication::applicationName(), QString("terrak"));
    QCOMPARE(QApplication::desktopFileName(), QString("terrak"));
    QCOMPARE(QApplication::applicationVersion(), QString(terrak::kVersion));
  }

  // 32 x 32 in no more than the 16 colours of a 4-bit icon.
  void Icon() {
    const QIcon icon = QApplication::windowIcon();
    QVERIFY(icon.availableSizes().contains(QSize(32, 32)));
    const QImage image = icon.pixmap(32, 32).toImage();
    QCOMPARE(image.size(), QSize(32, 32));
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
    }
    QVERIFY2(colours.size() <= 16, qPrintable(QString::number(colours.size())));
  }

  void WindowsAtStart() {
    terrak::RecordingReporter reporter;
    TerrakWindows windows(reporter);
    QCOMPARE(windows.Form1.windowTitle(), QString::fromUtf8("Заземление"));
    QCOMPARE(windows.AboutBox.parentWidget(), &windows.Form1);
    windows.Form1.show();
    QVERIFY(QTest::qWaitForWindowExposed(&windows.Form1));
    QVERIFY(!windows.AboutBox.isVisible());
    QVERIFY(reporter.reports.isEmpty());
  }

  // QCustomPlot and Qt's print support come with the sweep window's and the printing's modules,
  // loaded when first used; the windows at start need neither.
  void StartLoadsNoModule() {
#ifndef Q_OS_LINUX
    QSKIP("reads the libraries loaded from /proc/self/maps");
#else
    terrak::RecordingReporter reporter;
    TerrakWindows windows(reporter);
    windows.Form1.show();
    QVERIFY(QTest::qWaitForWindowExposed(&windows.Form1));
    QFile maps("/proc/self/maps");
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QByteArray loaded = maps.readAll();
    QVERIFY(loaded.contains("libQt6Widgets"));
    for (const char* library :
         {"libQCustomPlot", "libQt6PrintSupport", "terrak_sweep", "terrak_print"}) {
      QVERIFY2(!loaded.contains(library), library);
    }
#endif
  }

  void AboutShowsTheOneAboutWindow() {
    terrak::RecordingReporter reporter;
    TerrakWindows windows(reporter);
    windows.Form1.show();
    QVERIFY(QTest::qWaitForWindowExposed(&windows.Form1));
    windows.Form1.About1->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(&windows.AboutBox));
    windows.Form1.About1->trigger();
    QVERIFY(windows.AboutBox.isVisible());
    QCOMPARE(windows.Form1.findChildren<terrak::TAboutBox*>().size(), 1);
    // Hidden by a click, shown again by the menu.
    QTest::mouseClick(windows.AboutBox.ProgramIcon, Qt::LeftButton);
    QVERIFY(!windows.AboutBox.isVisible());
    windows.Form1.About1->trigger();
    QVERIFY(windows.AboutBox.isVisible());
  }

  void EndsWithCodeZero_data() {
    QTest::addColumn<Close>("close");
    QTest::addColumn<bool>("about_shown");
    QTest::newRow("menu Exit") << Close(ChooseExit) << false;
    QTest::newRow("button Выход") << Close(PressExitButton) << false;
    QTest::newRow("close box") << Close(PressCloseBox) << false;
    QTest::newRow("menu Exit, About shown") << Close(ChooseExit) << true;
    QTest::newRow("button Выход, About shown") << Close(PressExitButton) << true;
    QTest::newRow("close box, About shown") << Close(PressCloseBox) << true;
  }

  // The message loop runs as the program's does, and ends once the main window closes.
  void EndsWithCodeZero() {
    QFETCH(Close, close);
    QFETCH(bool, about_shown);
    terrak::RecordingReporter reporter;
    TerrakWindows windows(reporter);
    windows.Form1.show();
    QVERIFY(QTest::qWaitForWindowExposed(&windows.Form1));
    if (about_shown) {
      windows.Form1.About1->trigger();
      QVERIFY(QTest::qWaitForWindowExposed(&windows.AboutBox));
    }
    QTimer::singleShot(0, &windows.Form1, [&] { close(windows); });
    QTimer stuck;
    stuck.setSingleShot(true);
    QObject::connect(&stuck, &QTimer::timeout, [] { QApplication::exit(99); });
    stuck.start(10000);
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!windows.Form1.isVisible());
    QVERIFY(reporter.reports.isEmpty());
  }

  // The program itself, offscreen, closing its main window once it is on screen.
  void ProgramRunsAndEndsWithCodeZero() {
#ifndef TERRAK_PROGRAM
    QSKIP("built without the program");
#else
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("TERRAK_QUIT_ON_EXPOSE", "1");
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TERRAK_PROGRAM), {});
    QVERIFY2(program.waitForFinished(30000), "the program did not end");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
#endif
  }
};

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
