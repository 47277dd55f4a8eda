// The window as it opens: every control's kind, parent, place, size, text and visibility, the
// window's own settings and menu, and that no caption is cut or runs into a neighbour.
#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>
#include <algorithm>

#include "numtext/numtext.h"
#include "support/main_window_fixture.h"
#include "ui/combo_box.h"
#include "ui/main_window.h"
#include "ui/radio_group.h"
#include "ui/up_down.h"

namespace terrak {
namespace {

// The text a control shows: a label's or button's caption, a box's text, a group's title.
QString ShownText(const QWidget* widget) {
  // The first matching type decides. Check boxes, radio buttons and push buttons are all
  // QAbstractButton, so one branch serves them. Panels, the tab widget and the up-down arrows
  // match nothing and give an empty string, which is what their rows in Controls_data expect.
  if (auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
  if (auto* edit = qobject_cast<const QLineEdit*>(widget)) return edit->text();
  if (auto* combo = qobject_cast<const QComboBox*>(widget)) return combo->currentText();
  if (auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
  if (auto* group = qobject_cast<const QGroupBox*>(widget)) return group->title();
  return QString();
}

// Where a control paints: the whole box for a field or button, only the caption's extent for
// a label, a check box or a radio button, whose rectangle may reach under a neighbour.
QRect PaintedRect(const QWidget* widget) {
  QRect rect = widget->geometry();
  if (qobject_cast<const QLabel*>(widget) ||
      (qobject_cast<const QAbstractButton*>(widget) && !qobject_cast<const QPushButton*>(widget))) {
    // The width alone is narrowed; position and height stay those of the control. Push buttons are
    // excluded above because they paint a frame over their whole rectangle.
    rect.setWidth(widget->sizeHint().width());
  }
  // geometry() is relative to the parent, so the corner is mapped to the window to make controls
  // from different containers comparable. Edit11 at (0, 16) in Panel2, itself at (144, 68), lands
  // at x 144 and y 84 plus the height of the menu bar.
  return QRect(widget->parentWidget()->mapTo(widget->window(), rect.topLeft()), rect.size());
}

// Tells the controls that paint something of their own from the panels, groups and pages that
// merely hold them. A container always overlaps its children, so it must not enter the overlap
// check.
bool IsLeaf(const QWidget* widget) {
  return qobject_cast<const QLabel*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
         qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractButton*>(widget) ||
         qobject_cast<const TUpDown*>(widget);
}

}  // namespace

// There is no init or cleanup: each test builds its own MainWindowFixture on the stack, so no row
// sees a window that another row has changed.
class MainWindowLayoutTest : public QObject {
  Q_OBJECT

 private slots:

  void Controls_data();
  void Controls();
  void DecimalTextsFollowTheMark_data();
  void DecimalTextsFollowTheMark();
  void UpDownSettings_data();
  void UpDownSettings();
  void ChoicesAtStart();
  void Window();
  void Menu();
  void CaptionsFitAndDoNotOverlap_data();
  void CaptionsFitAndDoNotOverlap();
};

// One row per control. The row's name is the control's object name, which Controls uses to find
// it, and the place is relative to the parent given in the row, not to the window.
void MainWindowLayoutTest::Controls_data() {
  QTest::addColumn<QString>("kind");
  QTest::addColumn<QString>("parent");
  QTest::addColumn<QRect>("place");
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("visible");
  QTest::addColumn<bool>("readOnly");

  // These are compared with className(), so the program's own classes need their namespace while
  // Qt's do not.
  const QString label = "QLabel", edit = "QLineEdit", combo = "terrak::TComboBox",
                up_down = "terrak::TUpDown", panel = "QWidget", check = "QCheckBox",
                radio = "terrak::TRadioGroup";
  // The object name of the central widget, which lies below the menu bar; y 0 in these rows is
  // therefore the top of the client area.
  const QString window = "Client";
  // The defaults describe the usual control, visible and not read-only, so a row spells out the
  // last two values where it departs from that.
  auto row = [](const char* name, const QString& kind, const QString& parent, QRect place,
                const QString& text, bool visible = true, bool read_only = false) {
    QTest::newRow(name) << kind << parent << place << text << visible << read_only;
  };
  row("Label10", label, window, {16, 0, 75, 13}, "Проводимость");
  row("ComboBox2", combo, window, {16, 16, 73, 21}, "100");
  row("Label1", label, window, {112, 0, 60, 13}, "Ток молнии");
  row("Edit1", edit, window, {104, 16, 65, 21}, "80", true, true);
  // The arrows sit flush against their field: Edit1 starts at 104 and is 65 wide, which gives 169.
  // The same holds for UpDown3 (16 + 89 = 105) and UpDown2 (280 + 33 = 313).
  row("UpDown1", up_down, window, {169, 16, 16, 21}, "");
  row("Label11", label, window, {208, 0, 55, 13}, "Глубина, м");
  row("Edit10", edit, window, {200, 16, 65, 21}, "0,8");

  row("RadioGroup1", radio, window, {16, 52, 249, 73}, "Размер заземлителя, см");
  row("Panel2", panel, window, {144, 68, 105, 49}, "");
  row("Label9", label, "Panel2", {0, 0, 92, 13}, "Диаметр стержня");
  row("Edit11", edit, "Panel2", {0, 16, 89, 21}, "1,4273");
  // Shares its area with Panel2: the pipe's diameter and the strip's thickness and width take
  // turns there, and the pipe is chosen at the start. Both panels are children of the window, not
  // of the group they lie over.
  row("Panel1", panel, window, {136, 68, 105, 41}, "", false);
  // Listed as visible although Panel1 is hidden, because the check asks for the control's own flag
  // and not for its parent's.
  row("Label4", label, "Panel1", {8, 0, 46, 13}, "Толщина");
  row("Label5", label, "Panel1", {64, 0, 39, 13}, "Ширина");
  row("Edit5", edit, "Panel1", {8, 16, 41, 21}, "0,4");
  row("Edit6", edit, "Panel1", {56, 16, 41, 21}, "4");

  row("PageControl1", "QTabWidget", window, {8, 128, 257, 105}, "");
  row("Label2", label, "TabSheet1", {32, 8, 65, 13}, "Кол-во лучей");
  row("Edit2", edit, "TabSheet1", {16, 24, 89, 21}, "1");
  row("UpDown3", up_down, "TabSheet1", {105, 24, 16, 21}, "");
  row("Label3", label, "TabSheet1", {144, 8, 78, 13}, "Длина лучей, м");
  row("Edit3", edit, "TabSheet1", {136, 24, 89, 21}, "1");
  row("RadioGroup2", radio, "TabSheet2", {8, 4, 249, 73}, "Размер контура, м");
  row("Panel5", panel, "TabSheet2", {136, 20, 105, 49}, "");
  row("Label17", label, "Panel5", {8, 0, 49, 13}, "Контур, м");
  row("Edit15", edit, "Panel5", {8, 16, 89, 21}, "8");
  // The counterpart of Panel5 on the contour page, hidden while the contour is given by its
  // diameter.
  row("Panel6", panel, "TabSheet2", {136, 20, 105, 41}, "", false);
  row("Label18", label, "Panel6", {8, 0, 36, 13}, "Длина,");
  row("Label19", label, "Panel6", {64, 0, 39, 13}, "Ширина");
  row("Edit16", edit, "Panel6", {8, 16, 41, 21}, "1");
  row("Edit17", edit, "Panel6", {56, 16, 41, 21}, "1");
  row("CheckBox1", check, "TabSheet3", {24, 16, 113, 17}, "Уголковая сталь");

  row("CheckBox2", check, window, {280, 80, 97, 17}, "Естеств заземл");
  row("Edit23", edit, window, {392, 80, 49, 21}, "1");

  row("CheckBox3", check, window, {280, 104, 121, 17}, "Усилить стержнем");
  // From here to ComboBox1 the rows are the rods' fields, which stay hidden as long as CheckBox3
  // is off.
  row("Label14", label, window, {272, 128, 50, 13}, "Кол-во шт", false);
  row("Edit13", edit, window, {280, 144, 33, 21}, "4", false);
  row("UpDown2", up_down, window, {313, 144, 17, 21}, "", false);
  row("Label12", label, window, {360, 128, 44, 13}, "Длина м", false);
  row("Edit4", edit, window, {360, 144, 65, 21}, "2", false);
  row("Label13", label, window, {272, 176, 63, 13}, "Диаметр cм", false);
  row("Edit12", edit, window, {280, 192, 49, 21}, "0,5", false);
  row("Label8", label, window, {360, 176, 75, 13}, "Проводимость", false);
  row("ComboBox1", combo, window, {360, 192, 73, 21}, "100", false);

  row("Button1", "QPushButton", window, {296, 48, 121, 25}, "Рассчитать");
  // The ampersand is part of what text() returns; Qt draws it as an underlined access key.
  row("BitBtn1", "terrak::TCloseButton", window, {496, 208, 121, 25}, "&Выход");

  row("Label20", label, window, {296, 0, 115, 13}, "Общее сопротивление");
  row("Edit19", edit, window, {296, 16, 121, 21}, "");
  row("Label6", label, window, {448, 0, 104, 13}, "Ток на заземлитель");
  // Read-only, like Edit8 beside it, while the other result fields accept typing. The difference
  // is deliberate in the table and is checked for each line edit.
  row("Edit7", edit, window, {456, 16, 81, 21}, "", true, true);
  row("Label7", label, window, {568, 0, 87, 13}, "Коэфф импульса");
  row("Edit8", edit, window, {568, 16, 89, 21}, "", true, true);
  row("Label21", label, window, {456, 40, 53, 13}, "Rи основн");
  row("Edit9", edit, window, {456, 56, 81, 21}, "");
  row("Label24", label, window, {568, 40, 47, 13}, "R основн");
  row("Edit22", edit, window, {568, 56, 89, 21}, "");
  row("Label16", label, window, {456, 88, 61, 13}, "ai Усиления");
  row("Edit14", edit, window, {456, 104, 81, 21}, "");
  row("Label22", label, window, {568, 88, 41, 13}, "R трубы");
  row("Edit20", edit, window, {568, 104, 89, 21}, "");
  row("Label23", label, window, {456, 136, 79, 13}, "Коэф. исп. труб");
  row("Edit21", edit, window, {456, 152, 81, 21}, "");
  row("Label15", label, window, {568, 136, 77, 13}, "Сопр стержней");
  row("Edit18", edit, window, {568, 152, 89, 21}, "");
}

void MainWindowLayoutTest::Controls() {
  QFETCH(QString, kind);
  QFETCH(QString, parent);
  QFETCH(QRect, place);
  QFETCH(QString, text);
  QFETCH(bool, visible);
  QFETCH(bool, readOnly);

  // The window is built but not shown, so sizes and flags are those set at construction.
  MainWindowFixture window;
  TForm1& form = window.form;
  auto* widget = form.findChild<QWidget*>(QTest::currentDataTag());
  // Stops a mistyped row name here, before the pointer is used.
  QVERIFY(widget);
  QCOMPARE(widget->metaObject()->className(), kind);
  QCOMPARE(widget->parentWidget()->objectName(), parent);
  QCOMPARE(widget->pos(), place.topLeft());
  if (qobject_cast<QLabel*>(widget)) {
    // A label is as large as its text, within a few pixels of the font it was laid out for.
    QCOMPARE(widget->size(), widget->sizeHint());
    // The height has to match exactly, 13 in every label row, while the width has some leeway:
    // Label10, listed as 75 wide, passes from 71 to 79.
    QCOMPARE(widget->height(), place.height());
    QVERIFY2(qAbs(widget->width() - place.width()) <= 4,
             qPrintable(QString::number(widget->width())));
  } else if (qobject_cast<QCheckBox*>(widget)) {
    QCOMPARE(widget->height(), place.height());
    // A check box may grow to fit its caption but not shrink below its listed width. CheckBox3 is
    // listed as 121: a caption needing 130 makes 130 the expected width, one needing 110 leaves it
    // at 121.
    QCOMPARE(widget->width(), std::max(place.width(), widget->sizeHint().width()));
  } else if (kind == "QWidget") {
    // A panel keeps its listed width unless a label inside reaches further. QRect::right() is the
    // last pixel inside, hence the + 1. In Panel1, Label5 starts at 64, so at 39 wide it ends at
    // 103 and the panel stays 105; at 43 wide it would end at 107 and the panel must be 107.
    int right = place.width();
    for (auto* label : widget->findChildren<QLabel*>())
      right = std::max(right, label->geometry().right() + 1);
    QCOMPARE(widget->size(), QSize(right, place.height()));
  } else {
    QCOMPARE(widget->size(), place.size());
  }
  QCOMPARE(ShownText(widget), text);
  // isHidden() reads the control's own flag. isVisible() would be false for every control here,
  // since the window has not been shown.
  QCOMPARE(!widget->isHidden(), visible);
  // The column has a meaning for line edits alone; for other kinds its value is not looked at.
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) QCOMPARE(edit->isReadOnly(), readOnly);
}

void MainWindowLayoutTest::DecimalTextsFollowTheMark_data() {
  QTest::addColumn<char>("mark");
  QTest::newRow("comma") << ',';
  QTest::newRow("full stop") << '.';
}

void MainWindowLayoutTest::DecimalTextsFollowTheMark() {
  QFETCH(char, mark);
  // The mark goes to the fixture because the texts are written while the form is built; changing
  // it afterwards would test something else.
  MainWindowFixture window(mark);
  TForm1& form = window.form;
  const QString m(QChar::fromLatin1(mark));
  // These four are the starting texts that hold a fraction. The other fields start with whole
  // numbers or empty, so the mark cannot show in them.
  QCOMPARE(form.Edit10->text(), "0" + m + "8");
  QCOMPARE(form.Edit11->text(), "1" + m + "4273");
  QCOMPARE(form.Edit5->text(), "0" + m + "4");
  QCOMPARE(form.Edit12->text(), "0" + m + "5");
}

// Each position agrees with the text its field starts with in Controls_data: 80 in Edit1, 1 in
// Edit2 and 4 in Edit13. A change to a starting value has to be made in both tables.
void MainWindowLayoutTest::UpDownSettings_data() {
  QTest::addColumn<QString>("associate");
  QTest::addColumn<int>("min");
  QTest::addColumn<int>("max");
  QTest::addColumn<int>("increment");
  QTest::addColumn<int>("position");
  // From 10 to 80 in steps of 10, so the arrows can reach eight values.
  QTest::newRow("UpDown1") << "Edit1" << 10 << 80 << 10 << 80;
  QTest::newRow("UpDown3") << "Edit2" << 1 << 4 << 1 << 1;
  QTest::newRow("UpDown2") << "Edit13" << 1 << 4 << 1 << 4;
}

void MainWindowLayoutTest::UpDownSettings() {
  QFETCH(QString, associate);
  QFETCH(int, min);
  QFETCH(int, max);
  QFETCH(int, increment);
  QFETCH(int, position);
  MainWindowFixture window;
  TForm1& form = window.form;
  // As in Controls, the row's name is the object name. Searching by type as well gives null if the
  // name belongs to another kind of control.
  auto* up_down = form.findChild<TUpDown*>(QTest::currentDataTag());
  QVERIFY(up_down);
  QCOMPARE(up_down->Associate()->objectName(), associate);
  QCOMPARE(up_down->Min(), min);
  QCOMPARE(up_down->Max(), max);
  QCOMPARE(up_down->Increment(), increment);
  QCOMPARE(up_down->Position(), position);
}

void MainWindowLayoutTest::ChoicesAtStart() {
  MainWindowFixture window;
  TForm1& form = window.form;
  QCOMPARE(form.RadioGroup1->ItemIndex(), 0);
  QCOMPARE(form.RadioGroup2->ItemIndex(), 0);
  QCOMPARE(form.ComboBox1->ItemIndex(), 0);
  QCOMPARE(form.ComboBox2->ItemIndex(), 0);
  const QStringList items = {"100", "500", "1000"};
  for (QComboBox* combo :
       {static_cast<QComboBox*>(form.ComboBox1), static_cast<QComboBox*>(form.ComboBox2)}) {
    // The whole list is gathered before comparing, so an extra, missing or reordered item fails
    // too.
    QStringList shown;
    for (int i = 0; i < combo->count(); ++i) shown << combo->itemText(i);
    QCOMPARE(shown, items);
  }
  // The main soil takes any typed value; the rods' soil is one of its items.
  QVERIFY(form.ComboBox2->isEditable());
  QVERIFY(!form.ComboBox1->isEditable());
  QCOMPARE(form.RadioGroup1->Button(0)->text(), "Труба");
  QCOMPARE(form.RadioGroup1->Button(1)->text(), "Полоса");
  QCOMPARE(form.RadioGroup2->Button(0)->text(), "Диаметр");
  QCOMPARE(form.RadioGroup2->Button(1)->text(), "Прямоугольник");
  // Checked before the loop below, which takes three pages for granted when it uses widget(i).
  QCOMPARE(form.PageControl1->count(), 3);
  QCOMPARE(form.PageControl1->currentIndex(), 0);
  const QStringList pages = {"TabSheet1", "TabSheet2", "TabSheet3"};
  const QStringList captions = {"Горизонтальный", "Контурный", "Вертикальный"};
  for (int i = 0; i < 3; ++i) {
    QCOMPARE(form.PageControl1->widget(i)->objectName(), pages[i]);
    QCOMPARE(form.PageControl1->tabText(i), captions[i]);
  }
  // Goes through whatever check boxes the form has, so one added later must also start unchecked
  // or this test has to change.
  for (QCheckBox* check : form.findChildren<QCheckBox*>()) QVERIFY(!check->isChecked());
}

void MainWindowLayoutTest::Window() {
  MainWindowFixture window;
  TForm1& form = window.form;
  // Comes first because position, menu bar height and focus are settled once the window is on
  // screen.
  QVERIFY(window.Show());
  QCOMPARE(form.objectName(), "Form1");
  QCOMPARE(form.windowTitle(), "Заземление");
  QCOMPARE(form.pos(), QPoint(48, 227));
  // The client area is a fixed 665 by 244 whatever height the menu bar takes; the window grows by
  // the bar. With a bar of 22 pixels the client area starts at y 22 and the window is 266 high.
  QCOMPARE(form.centralWidget()->geometry(), QRect(0, form.menuBar()->height(), 665, 244));
  QCOMPARE(form.size(), QSize(665, 244 + form.menuBar()->height()));
  // Equal limits are what make the window fixed in size, in keeping with the absent maximize
  // button checked below.
  QCOMPARE(form.minimumSize(), form.maximumSize());
  const Qt::WindowFlags flags = form.windowFlags();
  QVERIFY(flags & Qt::WindowMinimizeButtonHint);
  QVERIFY(flags & Qt::WindowCloseButtonHint);
  QVERIFY(flags & Qt::WindowSystemMenuHint);
  QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
  QCOMPARE(form.font().pixelSize(), 11);
  // font() tells what was asked for, QFontInfo what the system actually supplied. Both are
  // checked, as a substitute font could come in another size and upset the label widths.
  QCOMPARE(QFontInfo(form.Label1->font()).pixelSize(), 11);
  // The family is the first of the window's list that the system has (the tests' machines have
  // Liberation Sans), never the system's default substitute.
  const QString family = QFontInfo(form.Label1->font()).family();
  QVERIFY2(QStringList({"MS Sans Serif", "Liberation Sans", "Arial"}).contains(family),
           qPrintable(family));
  // Enter or Space right after opening therefore goes to the calculate button. There is a focus
  // widget only while the window is active, which is another reason for showing it first.
  QCOMPARE(QApplication::focusWidget(), form.Button1);
}

void MainWindowLayoutTest::Menu() {
  MainWindowFixture window;
  TForm1& form = window.form;
  const QList<QAction*> top = form.menuBar()->actions();
  QCOMPARE(top.size(), 3);
  QCOMPARE(top[0]->text(), "File");
  // Compared as pointers, so the accessor must return the very menu that hangs in the bar and not
  // a second one with the same entries.
  QCOMPARE(top[0]->menu(), form.FileMenu());
  QCOMPARE(form.FileMenu()->objectName(), "FileMenu");
  QCOMPARE(top[1], form.SweepAction());
  QCOMPARE(form.SweepAction()->text(), "График…");
  // Without a submenu, a click on this entry in the bar triggers the action itself; the same is
  // asked of About1 below.
  QVERIFY(!form.SweepAction()->menu());
  QCOMPARE(top[2], form.About1);
  QCOMPARE(form.About1->text(), "About");
  QVERIFY(!form.About1->menu());
  const QList<QAction*> items = form.FileMenu()->actions();
  // Seven entries and two separators. Checking the number first keeps the indexes below in range,
  // and the positions pin the order a person sees.
  QCOMPARE(items.size(), 9);
  QCOMPARE(items[0], form.NewAction());
  QCOMPARE(items[1], form.OpenAction());
  // A submenu appears in its parent's list as its menuAction(), not as the menu itself.
  QCOMPARE(items[2], form.RecentMenu()->menuAction());
  QCOMPARE(items[3], form.SaveAction());
  QCOMPARE(items[4], form.SaveAsAction());
  QVERIFY(items[5]->isSeparator());
  QCOMPARE(items[6], form.ReportAction());
  QVERIFY(items[7]->isSeparator());
  QCOMPARE(items[8], form.Exit);
  QCOMPARE(form.NewAction()->text(), "Новый");
  QCOMPARE(form.RecentMenu()->title(), "Последние файлы");
  QCOMPARE(form.OpenAction()->text(), "Открыть…");
  QCOMPARE(form.SaveAction()->text(), "Сохранить");
  QCOMPARE(form.SaveAsAction()->text(), "Сохранить как…");
  QCOMPARE(form.ReportAction()->text(), "Отчёт…");
  // Built from Qt's standard keys, so the expectation follows the platform instead of naming a key
  // combination.
  QCOMPARE(form.NewAction()->shortcut(), QKeySequence(QKeySequence::New));
  QCOMPARE(form.OpenAction()->shortcut(), QKeySequence(QKeySequence::Open));
  QCOMPARE(form.SaveAction()->shortcut(), QKeySequence(QKeySequence::Save));
  // Qt leaves its standard key for "save as" unbound on some platforms, so the test asks merely
  // for some shortcut that differs from the one for saving.
  QVERIFY(!form.SaveAsAction()->shortcut().isEmpty());
  QVERIFY(form.SaveAsAction()->shortcut() != form.SaveAction()->shortcut());
  QCOMPARE(form.ReportAction()->shortcut(), QKeySequence(QKeySequence::Print));
  QCOMPARE(form.Exit->text(), "Exit");
  for (QAction* action : {top[0], form.SweepAction(), form.About1, form.Exit}) {
    QVERIFY(action->shortcut().isEmpty());
    // An ampersand would give the entry an access key; these four are meant to have none.
    QVERIFY(!action->text().contains('&'));
  }
}

// A selection from the 24 possible combinations. Section picks pipe (0) or strip (1), page is the
// tab, and shape picks diameter (0) or rectangle (1) on the contour page. The longest captions and
// both panels of each pair come up in at least one row.
void MainWindowLayoutTest::CaptionsFitAndDoNotOverlap_data() {
  QTest::addColumn<int>("section");
  QTest::addColumn<int>("page");
  QTest::addColumn<int>("shape");
  QTest::addColumn<bool>("rods");
  QTest::newRow("at start") << 0 << 0 << 0 << false;
  QTest::newRow("strip, rods") << 1 << 0 << 0 << true;
  QTest::newRow("diameter contour") << 0 << 1 << 0 << false;
  QTest::newRow("rectangle contour, rods") << 1 << 1 << 1 << true;
  QTest::newRow("vertical") << 0 << 2 << 0 << false;
}

void MainWindowLayoutTest::CaptionsFitAndDoNotOverlap() {
  QFETCH(int, section);
  QFETCH(int, page);
  QFETCH(int, shape);
  QFETCH(bool, rods);
  MainWindowFixture window;
  TForm1& form = window.form;
  QVERIFY(window.Show());
  // A real click on the button, so the choice takes the path a person's click takes, including the
  // swap of panels.
  QTest::mouseClick(form.RadioGroup1->Button(section), Qt::LeftButton);
  form.CheckBox3->setChecked(rods);
  form.PageControl1->setCurrentIndex(page);
  // Follows the change of page, so in the contour rows the button lies on the page being shown. In
  // the other rows the shape is 0, which is already the choice at the start.
  QTest::mouseClick(form.RadioGroup2->Button(shape), Qt::LeftButton);
  QVERIFY(window.reporter.reports.isEmpty());

  // Every tab shows in full, without scroll arrows.
  auto* tabs = form.PageControl1->findChild<QTabBar*>();
  // A tab bar that wants more width than the tab widget has would get Qt's scroll buttons.
  QVERIFY(tabs->sizeHint().width() <= form.PageControl1->width());

  QList<QWidget*> shown;
  for (QWidget* widget : form.centralWidget()->findChildren<QWidget*>()) {
    // Hidden controls cannot collide. Parts inside an up-down or a combo box, such as the line
    // edit of an editable one, are skipped too: they are leaf types themselves and lie over their
    // owner by design.
    if (!IsLeaf(widget) || !widget->isVisible() || qobject_cast<TUpDown*>(widget->parentWidget()) ||
        qobject_cast<QComboBox*>(widget->parentWidget()))
      continue;
    shown << widget;
    // The caption's extent in window coordinates, the same system that the container rectangles
    // below are mapped to.
    const QRect painted = PaintedRect(widget);
    // The caption lies inside the control and inside every container up to the window.
    QVERIFY2(widget->sizeHint().width() <= widget->width() || qobject_cast<QLineEdit*>(widget) ||
                 qobject_cast<QComboBox*>(widget) || qobject_cast<TUpDown*>(widget),
             qPrintable(widget->objectName() + " " + ShownText(widget)));
    // Climbs from the direct parent up to the central widget and stops at the form. A caption
    // could fit its panel and still be cut by a page or group further out, so each level is
    // checked.
    for (QWidget* container = widget->parentWidget(); container != &form;
         container = container->parentWidget()) {
      const QRect room(container->mapTo(&form, QPoint(0, 0)), container->size());
      QVERIFY2(room.contains(painted),
               qPrintable(ShownText(widget) + " leaves " + container->objectName()));
    }
  }
  for (int i = 0; i < shown.size(); ++i) {
    // Starting at i + 1 takes each pair once and never sets a control against itself.
    for (int j = i + 1; j < shown.size(); ++j) {
      // Touching is allowed, because QRect counts whole pixels: Edit1 covers x 104 to 168 and
      // UpDown1 begins at 169, so they share none and do not intersect.
      QVERIFY2(!PaintedRect(shown[i]).intersects(PaintedRect(shown[j])),
               qPrintable(ShownText(shown[i]) + " / " + ShownText(shown[j]) + " " +
                          shown[i]->objectName() + " / " + shown[j]->objectName()));
    }
  }
}

}  // namespace terrak

// Provides the QApplication that widgets need and runs the private slots as tests. The generated
// moc source is included below it because the Q_OBJECT class is declared in this source file and
// not in a header.
QTEST_MAIN(terrak::MainWindowLayoutTest)
#include "main_window_layout_test.moc"
