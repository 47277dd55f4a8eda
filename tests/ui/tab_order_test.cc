// Walks the window with the Tab key as a keyboard user does, in several states, and checks the
// order of the controls and the name a screen reader announces for each.
#include <QAccessible>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include "numtext/numtext.h"
#include "support/main_window_fixture.h"
#include "ui/combo_box.h"
#include "ui/main_window.h"
#include "ui/radio_group.h"

namespace terrak {
namespace {

// A control by its window name; a radio button, which has none, by its caption.
QString Identify(QWidget* widget) {
  if (auto* tabs = qobject_cast<QTabBar*>(widget)) return tabs->parentWidget()->objectName();
  if (auto* radio = qobject_cast<QRadioButton*>(widget)) return radio->text();
  return widget->objectName();
}

// What a screen reader says for the control: its name, or for a combo box, whose name is its
// text on some desktops, the name of the label it is labelled by.
QString Announced(QWidget* widget) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  if (!accessible) return QString();
  if (qobject_cast<QComboBox*>(widget)) {
    const auto labels = accessible->relations(QAccessible::Label);
    if (labels.size() != 1) return QString();
    return labels.first().first->text(QAccessible::Name);
  }
  return accessible->text(QAccessible::Name);
}

}  // namespace

class TabOrderTest : public QObject {
  Q_OBJECT

 private slots:

  void WalksTheWindowAndAnnouncesEachControl_data();
  void WalksTheWindowAndAnnouncesEachControl();
  void ShiftTabWalksBack();
};

void TabOrderTest::WalksTheWindowAndAnnouncesEachControl_data() {
  QTest::addColumn<int>("section");
  QTest::addColumn<int>("page");
  QTest::addColumn<int>("shape");
  QTest::addColumn<bool>("rods");
  QTest::addColumn<QStringList>("walk");

  const QStringList head = {"Button1=Рассчитать", "Edit7=Ток на заземлитель",
                            "Edit8=Коэфф импульса", "BitBtn1=Выход"};
  const QStringList common = {"Edit1=Ток молнии", "ComboBox2=Проводимость", "Edit10=Глубина, м"};
  const QStringList pipe = {"Труба=Труба", "Edit11=Диаметр стержня"};
  const QStringList strip = {"Полоса=Полоса", "Edit5=Толщина", "Edit6=Ширина"};
  const QStringList rods = {"Edit13=Кол-во шт", "Edit4=Длина м", "Edit12=Диаметр cм"};
  const QStringList check = {"CheckBox3=Усилить стержнем"};
  const QStringList results_1 = {"Edit14=ai Усиления", "Edit18=Сопр стержней",
                                 "Edit19=Общее сопротивление"};
  const QStringList rod_resistivity = {"ComboBox1=Проводимость"};
  const QStringList results_2 = {"Edit9=Rи основн",          "Edit20=R трубы",
                                 "Edit21=Коэф. исп. труб",   "Edit22=R основн",
                                 "CheckBox2=Естеств заземл", "Edit23=Естеств заземл"};

  QTest::newRow("at start") << 0 << 0 << 0 << false
                            << head +
                                   QStringList{"PageControl1=Горизонтальный",
                                               "Edit3=Длина лучей, м", "Edit2=Кол-во лучей"} +
                                   common + pipe + check + results_1 + results_2;
  QTest::newRow("strip, diameter contour, rods")
      << 1 << 1 << 0 << true
      << head + QStringList{"PageControl1=Контурный", "Диаметр=Диаметр", "Edit15=Контур, м"} +
             common + strip + rods + check + results_1 + rod_resistivity + results_2;
  QTest::newRow("rectangle contour")
      << 0 << 1 << 1 << false
      << head +
             QStringList{"PageControl1=Контурный", "Прямоугольник=Прямоугольник", "Edit16=Длина,",
                         "Edit17=Ширина"} +
             common + pipe + check + results_1 + results_2;
  QTest::newRow("vertical") << 0 << 2 << 0 << true
                            << head +
                                   QStringList{"PageControl1=Вертикальный",
                                               "CheckBox1=Уголковая сталь"} +
                                   common + pipe + results_1 + results_2;
}

void TabOrderTest::WalksTheWindowAndAnnouncesEachControl() {
  QFETCH(int, section);
  QFETCH(int, page);
  QFETCH(int, shape);
  QFETCH(bool, rods);
  QFETCH(QStringList, walk);

  MainWindowFixture window;
  TForm1& form = window.form;
  QVERIFY(window.Activate());
  form.RadioGroup1->Button(section)->click();
  form.CheckBox3->setChecked(rods);
  form.PageControl1->setCurrentIndex(page);
  form.RadioGroup2->Button(shape)->click();
  form.Button1->setFocus();

  QStringList walked;
  for (int step = 0; step <= walk.size(); ++step) {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    walked << Identify(focus) + "=" + Announced(focus);
    QTest::keyClick(focus, Qt::Key_Tab);
  }
  // One more step comes round to the start again.
  QCOMPARE(walked, walk + QStringList{walk.first()});
}

void TabOrderTest::ShiftTabWalksBack() {
  MainWindowFixture window;
  TForm1& form = window.form;
  QVERIFY(window.Activate());
  form.Edit10->setFocus();
  QTest::keyClick(form.Edit10, Qt::Key_Backtab, Qt::ShiftModifier);
  QCOMPARE(QApplication::focusWidget(), form.ComboBox2);
  QTest::keyClick(form.ComboBox2, Qt::Key_Backtab, Qt::ShiftModifier);
  QCOMPARE(QApplication::focusWidget(), form.Edit1);
}

}  // namespace terrak

QTEST_MAIN(terrak::TabOrderTest)
#include "tab_order_test.moc"
