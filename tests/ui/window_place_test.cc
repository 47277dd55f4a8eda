// Secondary windows open beside the main window, not over it, and whole inside the screen's
// available area. The geometry is checked case by case; the windows themselves on the screen
// the test is run with (TERRAK_TEST_SCREEN, a screen of the offscreen platform's
// configuration): the checks panel, the report's preview and the sweep window, each opened on
// its own and all three together.
#include "ui/window_place.h"

#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "support/main_window_fixture.h"
#include "ui/checks_line.h"
#include "ui/checks_panel.h"
#include "ui/report_dialog.h"
#include "ui/sweep_host.h"
#include "ui/sweep_loader.h"

Q_DECLARE_METATYPE(QList<QRect>)

namespace terrak {

namespace {

// The main window's frame as it stands at its own place.
const QRect kOwner(48, 227, 675, 290);

}  // namespace

class WindowPlaceTest : public QObject {
  Q_OBJECT

 private slots:
  // The windows go with their main window; the sweep window's host after them.
  void cleanup() { sweep_host_.reset(); }

  void BesideRect_data();
  void BesideRect();
  void EachWindowOpensBeside_data();
  void EachWindowOpensBeside();
  void AllThreeOpenBesideAndApart();
  void AMovedWindowStaysWhereTheUserPutIt();

 private:
  // Opens one of "panel", "report", "sweep" over the fixture's window and returns it.
  QWidget* Open(MainWindowFixture& window, const QString& which);

  std::unique_ptr<SweepHost> sweep_host_;
};

void WindowPlaceTest::BesideRect_data() {
  QTest::addColumn<QSize>("size");
  QTest::addColumn<QSize>("minimum");
  QTest::addColumn<QRect>("available");
  QTest::addColumn<QList<QRect>>("others");
  QTest::addColumn<QRect>("placed");
  const QSize panel(736, 620);
  const QSize least(400, 300);
  // Right of the owner there are 1400 - 731 = 669 columns, below it 1000 - 525 = 475 rows:
  // the panel loses 67 x 620 on the right against 736 x 145 below.
  QTest::newRow("1400 x 1000: right, narrowed")
      << panel << least << QRect(0, 0, 1400, 1000) << QList<QRect>{} << QRect(731, 227, 669, 620);
  // 549 columns on the right lose 187 x 620; below loses less.
  QTest::newRow("1280 x 1000: below, lowered")
      << panel << least << QRect(0, 0, 1280, 1000) << QList<QRect>{} << QRect(48, 525, 736, 475);
  QTest::newRow("2560 x 1440: right, whole")
      << panel << least << QRect(0, 0, 2560, 1440) << QList<QRect>{} << QRect(731, 227, 736, 620);
  // A window exactly as wide as the room on the right is not narrowed.
  QTest::newRow("exactly the room on the right")
      << QSize(669, 620) << least << QRect(0, 0, 1400, 1000) << QList<QRect>{}
      << QRect(731, 227, 669, 620);
  // One column less of room than the least width: the side is not taken.
  QTest::newRow("a column short of the least width on the right")
      << panel << QSize(670, 300) << QRect(0, 0, 1400, 1000) << QList<QRect>{}
      << QRect(48, 525, 736, 475);
  // Level with the owner's top unless the screen's foot is nearer than the window's height.
  QTest::newRow("raised to keep its foot on the screen")
      << QSize(600, 900) << least << QRect(0, 0, 1400, 1000) << QList<QRect>{}
      << QRect(731, 100, 600, 900);
  // The screen's available area may begin elsewhere (a panel at its top, a second screen).
  QTest::newRow("an area that does not start at 0")
      << panel << least << QRect(0, 300, 1400, 700) << QList<QRect>{} << QRect(731, 300, 669, 620);
  // The owner at the right edge: the first side that takes the window whole.
  QTest::newRow("owner at the right edge: below")
      << panel << least << QRect(0, 0, 1920, 1080) << QList<QRect>{} << QRect(1184, 398, 736, 620);
  // The panel already stands right of the owner: the report goes below, clear of it.
  QTest::newRow("beside another window")
      << QSize(736, 650) << least << QRect(0, 0, 1400, 1000)
      << QList<QRect>{QRect(731, 227, 669, 620)} << QRect(0, 525, 736, 475);
  // No side has room for the least size: the far corner, no larger than the screen.
  QTest::newRow("800 x 600: the far corner")
      << panel << least << QRect(0, 0, 800, 600) << QList<QRect>{} << QRect(64, 0, 736, 600);
}

void WindowPlaceTest::BesideRect() {
  QFETCH(QSize, size);
  QFETCH(QSize, minimum);
  QFETCH(QRect, available);
  QFETCH(QList<QRect>, others);
  QFETCH(QRect, placed);
  const QRect owner = QString(QTest::currentDataTag()).startsWith("owner at the right")
                          ? QRect(1200, 100, 675, 290)
                          : kOwner;
  const QRect got = terrak::BesideRect(owner, size, minimum, available, others);
  QCOMPARE(got, placed);
  QVERIFY(available.contains(got));
  if (!QString(QTest::currentDataTag()).contains("far corner")) {
    QVERIFY(!got.intersects(owner));
    QVERIFY(got.width() >= minimum.width() && got.height() >= minimum.height());
  }
}

QWidget* WindowPlaceTest::Open(MainWindowFixture& window, const QString& which) {
  TForm1& form = window.form;
  if (form.LastRun() == nullptr) QTest::mouseClick(form.Button1, Qt::LeftButton);
  if (which == "panel") {
    form.ShowChecks();
    return form.ChecksWindow();
  }
  if (which == "report") {
    form.ShowReport();
    return form.Report();
  }
  sweep_host_ = std::make_unique<FormSweepHost>(form);
  const CreateSweepWindowFunction create_window =
      LoadSweepModule({QString(TERRAK_SWEEP_MODULE_DIR)});
  QWidget* sweep = create_window(*sweep_host_, &form);
  QSignalSpy plotted(sweep, SIGNAL(Plotted()));
  QMetaObject::invokeMethod(sweep, "Present");
  [&] { QTRY_VERIFY_WITH_TIMEOUT(plotted.count() > 0, 60000); }();
  return sweep;
}

void WindowPlaceTest::EachWindowOpensBeside_data() {
  QTest::addColumn<QString>("which");
  QTest::newRow("the checks panel") << "panel";
  QTest::newRow("the report") << "report";
  QTest::newRow("the sweep window") << "sweep";
}

void WindowPlaceTest::EachWindowOpensBeside() {
  QFETCH(QString, which);
  const QScreen* screen = QGuiApplication::primaryScreen();
  // The screen the test was started for, not the platform's own small one.
  QCOMPARE(QString("%1x%2").arg(screen->size().width()).arg(screen->size().height()),
           qEnvironmentVariable("TERRAK_TEST_SCREEN"));
  MainWindowFixture window;
  QVERIFY(window.Show());
  QWidget* opened = Open(window, which);
  QVERIFY(opened);
  QVERIFY(QTest::qWaitForWindowExposed(opened));
  const QRect frame = opened->frameGeometry();
  QVERIFY2(screen->availableGeometry().contains(frame), qPrintable(QString("%1,%2 %3x%4")
                                                                       .arg(frame.x())
                                                                       .arg(frame.y())
                                                                       .arg(frame.width())
                                                                       .arg(frame.height())));
  QVERIFY(!frame.intersects(window.form.frameGeometry()));
  QVERIFY(opened->width() >= opened->minimumSizeHint().width());
  QVERIFY(opened->height() >= opened->minimumSizeHint().height());
}

// Opened one after the other, none covers the main window, and each covers as little of the
// others as the screen allows.
void WindowPlaceTest::AllThreeOpenBesideAndApart() {
  MainWindowFixture window;
  QVERIFY(window.Show());
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  QList<QWidget*> opened;
  for (const char* which : {"panel", "report", "sweep"}) {
    opened << Open(window, which);
    QVERIFY(QTest::qWaitForWindowExposed(opened.back()));
  }
  qint64 covered = 0;
  for (int i = 0; i < opened.size(); ++i) {
    const QRect frame = opened[i]->frameGeometry();
    QVERIFY2(available.contains(frame), qPrintable(QString("%1: %2,%3 %4x%5")
                                                       .arg(opened[i]->objectName())
                                                       .arg(frame.x())
                                                       .arg(frame.y())
                                                       .arg(frame.width())
                                                       .arg(frame.height())));
    QVERIFY(!frame.intersects(window.form.frameGeometry()));
    for (int j = 0; j < i; ++j) {
      const QRect both = frame.intersected(opened[j]->frameGeometry());
      covered += static_cast<qint64>(both.width()) * both.height();
    }
  }
  // Some overlap is unavoidable on these screens; a third of the screen would be a pile.
  QVERIFY(covered < static_cast<qint64>(available.width()) * available.height() / 3);
}

// Shown again later, a window stays where the user moved it.
void WindowPlaceTest::AMovedWindowStaysWhereTheUserPutIt() {
  MainWindowFixture window;
  QVERIFY(window.Show());
  QWidget* panel = Open(window, "panel");
  QVERIFY(QTest::qWaitForWindowExposed(panel));
  panel->move(10, 10);
  panel->hide();
  window.form.ShowChecks();
  QCOMPARE(panel->pos(), QPoint(10, 10));
  QWidget* report = Open(window, "report");
  QVERIFY(QTest::qWaitForWindowExposed(report));
  report->move(20, 20);
  report->hide();
  window.form.ShowReport();
  QCOMPARE(report->pos(), QPoint(20, 20));
}

}  // namespace terrak

QTEST_MAIN(terrak::WindowPlaceTest)
#include "window_place_test.moc"
