// The windows' font: the same font the whole family list draws with, from a list that names only
// installed families (where any of them is), so that Qt searches no substitutes at start.
#include "ui/window_font.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QtTest>

namespace terrak {

namespace {

const QStringList kWholeList = {"MS Sans Serif", "Liberation Sans", "Arial"};

}  // namespace

class WindowFontTest : public QObject {
  Q_OBJECT

 private slots:
  void DrawsAsTheWholeListWould() {
    QFont whole;
    whole.setFamilies(kWholeList);
    whole.setPixelSize(11);
    const QFont font = WindowFont();
    QCOMPARE(QFontInfo(font).family(), QFontInfo(whole).family());
    QCOMPARE(font.pixelSize(), 11);
    QCOMPARE(font.weight(), QFont::Normal);
    QCOMPARE(font.style(), QFont::StyleNormal);
  }

  void NamesOnlyInstalledFamilies() {
    const QStringList installed = QFontDatabase::families();
    const QStringList families = WindowFont().families();
    bool any = false;
    for (const QString& family : kWholeList) any = any || installed.contains(family);
    if (!any) {
      // Nothing of the list is installed: Qt's own substitutes, as for the whole list.
      QCOMPARE(families, kWholeList);
      return;
    }
    QVERIFY(!families.isEmpty());
    for (const QString& family : families) {
      QVERIFY2(installed.contains(family), qPrintable(family));
      QVERIFY(kWholeList.contains(family));
    }
    QCOMPARE(QFontInfo(WindowFont()).family(), families.first());
  }
};

}  // namespace terrak

QTEST_MAIN(terrak::WindowFontTest)
#include "window_font_test.moc"
