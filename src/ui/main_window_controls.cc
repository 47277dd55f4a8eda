// The main window's controls: each made with its name, place and default text, then
// captioned, put in tab order and described. The handlers and the run are in main_window.cc.
#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <initializer_list>
#include <optional>
#include <utility>

#include "calc/choice_items.h"
#include "calc/grounding_input.h"
#include "inputset/defaults.h"
#include "numtext/numtext.h"
#include "ui/checks_line.h"
#include "ui/checks_panel.h"
#include "ui/close_button.h"
#include "ui/combo_box.h"
#include "ui/error_report.h"
#include "ui/input_names.h"
#include "ui/input_set_commands.h"
#include "ui/main_window.h"
#include "ui/num_pad.h"
#include "ui/radio_group.h"
#include "ui/report_dialog.h"
#include "ui/return_key.h"
#include "ui/sweep_loader.h"
#include "ui/up_down.h"
#include "ui/window_adapter.h"
#include "ui/window_font.h"
#include "ui/window_run.h"
#include "ui/window_style.h"

namespace terrak {

namespace {

// An input's default text, with the decimal mark in force when the window is made.
QString Default(Field input) {
  return QString::fromStdString(DefaultText(input, DecimalMark()));
}

// The default of an input that arrows step: the arrows write their position into the field.
int DefaultPosition(Field input) {
  // Conversion yields 0 for anything but a whole number, so a field stepped by arrows needs a
  // default without a decimal part: "20" gives 20, while "20,5" gives 0.
  return Default(input).toInt();
}

// Returns the pointer it was given, with its own type, so a control can be made and placed in one
// expression. The rectangle is relative to the widget's parent, not to the window.
template <class Widget>
Widget* Named(Widget* widget, const char* name, QRect place) {
  widget->setObjectName(name);
  widget->setGeometry(place);
  return widget;
}

// A label is as large as its text.
QLabel* MakeLabel(QWidget* parent, const char* name, QPoint place, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->move(place);
  // No layout manages the label, so it has to be sized here; FitCaptions later reads this geometry
  // to see whether a caption runs past its panel.
  label->adjustSize();
  return label;
}

// The caption becomes the accessible name because the field itself shows only its value.
QLineEdit* MakeEdit(QWidget* parent, const char* name, QRect place, const QString& text,
                    const QString& caption) {
  auto* edit = Named(new QLineEdit(text, parent), name, place);
  edit->setAccessibleName(caption);
  return edit;
}

// A result starts empty and is filled by a run. Read-only refuses typing but still allows focus,
// selection and setText; only Edit7 and Edit8 ask for it.
QLineEdit* MakeResult(QWidget* parent, const char* name, QRect place, const QString& caption,
                      bool read_only = false) {
  QLineEdit* edit = MakeEdit(parent, name, place, QString(), caption);
  edit->setReadOnly(read_only);
  return edit;
}

TComboBox* MakeComboBox(QWidget* parent, const char* name, QRect place, const QString& caption,
                        TComboBox::Style style) {
  // Both soils offer the rods' soil items.
  QStringList items;
  for (const ChoiceItem& item : ChoiceItems(Choice::RodSoil)) {
    // The size is passed explicitly, so the conversion does not depend on a terminating zero after
    // the caption.
    items << QString::fromUtf8(item.caption.data(), static_cast<qsizetype>(item.caption.size()));
  }
  auto* combo = Named(new TComboBox(items, style, parent), name, place);
  // Starts on the first item; ComboBox2 is moved to its own default right after it is made, while
  // ComboBox1 stays here.
  combo->SetItemIndex(0);
  combo->setAccessibleName(caption);
  // In an editable box the focus sits in the inner line edit, which needs the name as well. A
  // pick-list has no such edit and returns null, hence the test.
  if (QLineEdit* edit = combo->lineEdit()) edit->setAccessibleName(caption);
  return combo;
}

TUpDown* MakeUpDown(QWidget* parent, const char* name, QRect place, QLineEdit* associate, int min,
                    int max, int increment, int position) {
  auto* up_down = Named(new TUpDown(parent), name, place);
  up_down->SetRange(min, max);
  up_down->SetIncrement(increment);
  up_down->SetPosition(position);
  // The field is attached last, so range, step and default position are already in place when the
  // arrows are tied to it.
  up_down->SetAssociate(associate);
  return up_down;
}

// Controls placed in a panel use its coordinates and show or hide with it, so switching between
// two sets of inputs takes one call for each panel.
QWidget* MakePanel(QWidget* parent, const char* name, QRect place, bool visible) {
  auto* panel = Named(new QWidget(parent), name, place);
  panel->setVisible(visible);
  return panel;
}

QCheckBox* MakeCheckBox(QWidget* parent, const char* name, QRect place, const QString& caption) {
  auto* check = Named(new QCheckBox(caption, parent), name, place);
  check->setAccessibleName(caption);
  return check;
}
}  // namespace

// Builds the menu bar and sets names and shortcuts only; no action is connected here. The order of
// the calls is the order in which the items appear.
void TForm1::CreateMenu() {
  file_menu_ = menuBar()->addMenu(tr("File"));
  file_menu_->setObjectName("FileMenu");
  // A menu is a popup window of its own and does not inherit its parent's font, so both menus get
  // a copy. The copy is taken now, which means the window's font must be set before this runs.
  file_menu_->setFont(font());
  new_action_ = file_menu_->addAction(tr("Новый"));
  new_action_->setObjectName("NewAction");
  new_action_->setShortcut(QKeySequence::New);
  open_action_ = file_menu_->addAction(tr("Открыть…"));
  open_action_->setObjectName("OpenAction");
  open_action_->setShortcut(QKeySequence::Open);
  recent_menu_ = file_menu_->addMenu(tr("Последние файлы"));
  recent_menu_->setObjectName("RecentMenu");
  recent_menu_->setFont(font());
  save_action_ = file_menu_->addAction(tr("Сохранить"));
  save_action_->setObjectName("SaveAction");
  save_action_->setShortcut(QKeySequence::Save);
  save_as_action_ = file_menu_->addAction(tr("Сохранить как…"));
  save_as_action_->setObjectName("SaveAsAction");
  // Desktops without a binding of their own for "save as" get the common Ctrl+Shift+S.
  const QList<QKeySequence> save_as = QKeySequence::keyBindings(QKeySequence::SaveAs);
  // The emptiness test also guards first(), which must not be called on an empty list. Where the
  // platform has several bindings, only the first is used.
  save_as_action_->setShortcut(save_as.isEmpty() ? QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)
                                                 : save_as.first());
  file_menu_->addSeparator();
  report_action_ = file_menu_->addAction(tr("Отчёт…"));
  report_action_->setObjectName("ReportAction");
  report_action_->setShortcut(QKeySequence::Print);
  // There is no calculation to report at start. While the action is disabled its shortcut does
  // nothing either.
  report_action_->setEnabled(false);
  file_menu_->addSeparator();
  Exit = file_menu_->addAction(tr("Exit"));
  Exit->setObjectName("Exit");
  // Added to the bar as a plain action rather than a menu, so one click triggers it without
  // opening a list; About1 below works the same way.
  sweep_action_ = menuBar()->addAction(tr("График…"));
  sweep_action_->setObjectName("SweepAction");
  About1 = menuBar()->addAction(tr("About"));
  About1->setObjectName("About1");
}

// Makes the controls at fixed positions, with no layout to move them. The class gives the control
// pointers no initial value, so this must run before LabelFields, FitCaptions, SetTabOrder and
// DescribeResults, which all use them. Order matters inside too: a field comes before the arrows
// attached to it, and a later sibling is drawn above an earlier one.
void TForm1::CreateControls(QWidget* client) {
  // Common inputs.
  Label10 = MakeLabel(client, "Label10", {16, 0}, tr("Проводимость"));
  ComboBox2 = MakeComboBox(client, "ComboBox2", {16, 16, 73, 21}, tr("Проводимость"),
                           TComboBox::Style::DropDown);
  // The default resistivity is one of the list's items, chosen.
  ComboBox2->SetItemIndex(ComboBox2->findText(Default(Field::SoilResistivity)));
  Label1 = MakeLabel(client, "Label1", {112, 0}, tr("Ток молнии"));
  Edit1 = MakeEdit(client, "Edit1", {104, 16, 65, 21}, Default(Field::LightningCurrent),
                   tr("Ток молнии"));
  // The current changes only through its arrows, which run from 10 to 80 in steps of 10, so a
  // value such as 25 cannot be typed. The other two fields with arrows, Edit2 and Edit13, stay
  // open to typing.
  Edit1->setReadOnly(true);
  UpDown1 = MakeUpDown(client, "UpDown1", {169, 16, 16, 21}, Edit1, 10, 80, 10,
                       DefaultPosition(Field::LightningCurrent));
  Label11 = MakeLabel(client, "Label11", {208, 0}, tr("Глубина, м"));
  Edit10 = MakeEdit(client, "Edit10", {200, 16, 65, 21}, Default(Field::Depth), tr("Глубина, м"));

  // Electrode cross-section: the panels lie over the right half of the radio group.
  RadioGroup1 =
      Named(new TRadioGroup(tr("Размер заземлителя, см"), {tr("Труба"), tr("Полоса")}, client),
            "RadioGroup1", {16, 52, 249, 73});
  // Item 0, the pipe, has to agree with the panels' starting state below: Panel2 shown, Panel1
  // hidden.
  RadioGroup1->SetItemIndex(0);
  // The panels are siblings of the radio group, not its children. They are made after it so that
  // they lie on top; made earlier, they would be covered by it.
  Panel2 = MakePanel(client, "Panel2", {144, 68, 105, 49}, true);
  Label9 = MakeLabel(Panel2, "Label9", {0, 0}, tr("Диаметр стержня"));
  Edit11 = MakeEdit(Panel2, "Edit11", {0, 16, 89, 21}, Default(Field::ElectrodeDiameter),
                    tr("Диаметр стержня"));
  // The offsets line the two panels up: Edit5 stands at 136 + 8 = 144 and Edit11 at 144 + 0 = 144,
  // both 68 + 16 = 84 down, so the inputs change in place when the panels are swapped.
  Panel1 = MakePanel(client, "Panel1", {136, 68, 105, 41}, false);
  Label4 = MakeLabel(Panel1, "Label4", {8, 0}, tr("Толщина"));
  Label5 = MakeLabel(Panel1, "Label5", {64, 0}, tr("Ширина"));
  Edit5 = MakeEdit(Panel1, "Edit5", {8, 16, 41, 21}, Default(Field::StripThickness), tr("Толщина"));
  Edit6 = MakeEdit(Panel1, "Edit6", {56, 16, 41, 21}, Default(Field::StripWidth), tr("Ширина"));

  // Electrode layout pages.
  PageControl1 = Named(new QTabWidget(client), "PageControl1", {8, 128, 257, 105});
  // Its tab bar is the one tab stop; through a focus proxy the control itself would be a second
  // one, in front of Button1.
  PageControl1->setFocusProxy(nullptr);
  PageControl1->setFocusPolicy(Qt::NoFocus);
  // The tab widget creates its tab bar in its own constructor, so the search finds it even before
  // a page is added.
  PageControl1->findChild<QTabBar*>()->setFocusPolicy(Qt::StrongFocus);
  // The pages are made without a parent; addTab takes them over, and the tab widget then deletes
  // them. The order of the addTab calls fixes the page indexes: 0 horizontal, 1 contour, 2
  // vertical.
  TabSheet1 = new QWidget;
  TabSheet1->setObjectName("TabSheet1");
  TabSheet2 = new QWidget;
  TabSheet2->setObjectName("TabSheet2");
  TabSheet3 = new QWidget;
  TabSheet3->setObjectName("TabSheet3");
  PageControl1->addTab(TabSheet1, tr("Горизонтальный"));
  PageControl1->addTab(TabSheet2, tr("Контурный"));
  PageControl1->addTab(TabSheet3, tr("Вертикальный"));

  Label2 = MakeLabel(TabSheet1, "Label2", {32, 8}, tr("Кол-во лучей"));
  Edit2 =
      MakeEdit(TabSheet1, "Edit2", {16, 24, 89, 21}, Default(Field::RayCount), tr("Кол-во лучей"));
  UpDown3 = MakeUpDown(TabSheet1, "UpDown3", {105, 24, 16, 21}, Edit2, 1, 4, 1,
                       DefaultPosition(Field::RayCount));
  Label3 = MakeLabel(TabSheet1, "Label3", {144, 8}, tr("Длина лучей, м"));
  Edit3 = MakeEdit(TabSheet1, "Edit3", {136, 24, 89, 21}, Default(Field::RayLength),
                   tr("Длина лучей, м"));

  RadioGroup2 = Named(
      new TRadioGroup(tr("Размер контура, м"), {tr("Диаметр"), tr("Прямоугольник")}, TabSheet2),
      "RadioGroup2", {8, 4, 249, 73});
  // Same scheme as the cross-section: item 0, the diameter, goes with Panel5 shown and Panel6
  // hidden. Both panels start at (136, 20), so Edit15 and Edit16 share the position (144, 36) on
  // the page.
  RadioGroup2->SetItemIndex(0);
  Panel5 = MakePanel(TabSheet2, "Panel5", {136, 20, 105, 49}, true);
  Label17 = MakeLabel(Panel5, "Label17", {8, 0}, tr("Контур, м"));
  Edit15 =
      MakeEdit(Panel5, "Edit15", {8, 16, 89, 21}, Default(Field::ContourDiameter), tr("Контур, м"));
  Panel6 = MakePanel(TabSheet2, "Panel6", {136, 20, 105, 41}, false);
  Label18 = MakeLabel(Panel6, "Label18", {8, 0}, tr("Длина,"));
  Label19 = MakeLabel(Panel6, "Label19", {64, 0}, tr("Ширина"));
  Edit16 = MakeEdit(Panel6, "Edit16", {8, 16, 41, 21}, Default(Field::ContourLength), tr("Длина,"));
  Edit17 = MakeEdit(Panel6, "Edit17", {56, 16, 41, 21}, Default(Field::ContourWidth), tr("Ширина"));

  // The only control on this page; the vertical electrode's length is entered in Edit3 on the
  // first page.
  CheckBox1 = MakeCheckBox(TabSheet3, "CheckBox1", {24, 16, 113, 17}, tr("Уголковая сталь"));

  // Natural grounding.
  CheckBox2 = MakeCheckBox(client, "CheckBox2", {280, 80, 97, 17}, tr("Естеств заземл"));
  // Has no label of its own, so it borrows the check box's caption as its name and is absent from
  // LabelFields. It is not hidden at start, unlike the rod inputs below.
  Edit23 = MakeEdit(client, "Edit23", {392, 80, 49, 21}, Default(Field::NaturalResistance),
                    tr("Естеств заземл"));

  // Rod reinforcement: the nine controls under the check box show only while it is checked.
  CheckBox3 = MakeCheckBox(client, "CheckBox3", {280, 104, 121, 17}, tr("Усилить стержнем"));
  Label14 = MakeLabel(client, "Label14", {272, 128}, tr("Кол-во шт"));
  Edit13 =
      MakeEdit(client, "Edit13", {280, 144, 33, 21}, Default(Field::RodCount), tr("Кол-во шт"));
  UpDown2 = MakeUpDown(client, "UpDown2", {313, 144, 17, 21}, Edit13, 1, 4, 1,
                       DefaultPosition(Field::RodCount));
  Label12 = MakeLabel(client, "Label12", {360, 128}, tr("Длина м"));
  Edit4 = MakeEdit(client, "Edit4", {360, 144, 65, 21}, Default(Field::RodLength), tr("Длина м"));
  Label13 = MakeLabel(client, "Label13", {272, 176}, tr("Диаметр cм"));
  Edit12 =
      MakeEdit(client, "Edit12", {280, 192, 49, 21}, Default(Field::RodDiameter), tr("Диаметр cм"));
  Label8 = MakeLabel(client, "Label8", {360, 176}, tr("Проводимость"));
  // A pick-list: a typed value would choose no item and count as 0 Ω·m.
  ComboBox1 = MakeComboBox(client, "ComboBox1", {360, 192, 73, 21}, tr("Проводимость"),
                           TComboBox::Style::DropDownList);
  for (QWidget* rod : std::initializer_list<QWidget*>{Label14, Edit13, UpDown2, Label12, Edit4,
                                                      Label13, Edit12, Label8, ComboBox1}) {
    // These controls share no panel, so each one is hidden by itself, matching a check box that
    // starts unchecked. The explicit call matters: a child that was never hidden would appear
    // together with the window. A further rod control has to join this list.
    rod->hide();
  }

  // Commands.
  Button1 = Named(new QPushButton(tr("Рассчитать"), client), "Button1", {296, 48, 121, 25});
  Button1->setAccessibleName(tr("Рассчитать"));
  // The key's name is taken from kCalculateKey, so the tooltip follows a change of the key; with
  // F9 it reads "Рассчитать (F9)".
  Button1->setToolTip(
      tr("Рассчитать (%1)").arg(QKeySequence(kCalculateKey).toString(QKeySequence::NativeText)));
  BitBtn1 = Named(new TCloseButton(tr("&Выход"), client), "BitBtn1", {496, 208, 121, 25});
  // The name is given without the ampersand, which in the caption only marks the access key.
  BitBtn1->setAccessibleName(tr("Выход"));

  // Results.
  Label20 = MakeLabel(client, "Label20", {296, 0}, tr("Общее сопротивление"));
  Edit19 = MakeResult(client, "Edit19", {296, 16, 121, 21}, tr("Общее сопротивление"));
  Label6 = MakeLabel(client, "Label6", {448, 0}, tr("Ток на заземлитель"));
  Edit7 = MakeResult(client, "Edit7", {456, 16, 81, 21}, tr("Ток на заземлитель"), true);
  Label7 = MakeLabel(client, "Label7", {568, 0}, tr("Коэфф импульса"));
  Edit8 = MakeResult(client, "Edit8", {568, 16, 89, 21}, tr("Коэфф импульса"), true);
  Label21 = MakeLabel(client, "Label21", {456, 40}, tr("Rи основн"));
  Edit9 = MakeResult(client, "Edit9", {456, 56, 81, 21}, tr("Rи основн"));
  Label24 = MakeLabel(client, "Label24", {568, 40}, tr("R основн"));
  Edit22 = MakeResult(client, "Edit22", {568, 56, 89, 21}, tr("R основн"));
  Label16 = MakeLabel(client, "Label16", {456, 88}, tr("ai Усиления"));
  Edit14 = MakeResult(client, "Edit14", {456, 104, 81, 21}, tr("ai Усиления"));
  Label22 = MakeLabel(client, "Label22", {568, 88}, tr("R трубы"));
  Edit20 = MakeResult(client, "Edit20", {568, 104, 89, 21}, tr("R трубы"));
  Label23 = MakeLabel(client, "Label23", {456, 136}, tr("Коэф. исп. труб"));
  Edit21 = MakeResult(client, "Edit21", {456, 152, 81, 21}, tr("Коэф. исп. труб"));
  Label15 = MakeLabel(client, "Label15", {568, 136}, tr("Сопр стержней"));
  Edit18 = MakeResult(client, "Edit18", {568, 152, 89, 21}, tr("Сопр стержней"));

  // Under the results, in the room above "Выход": shown once a run has something to judge.
  checks_line_ = new ChecksLine(client);
  // Fits between the last result row, which ends at 152 + 21 = 173, and the button at 208: it
  // spans 177 to 206. Its right edge, 440 + 217 = 657, matches that of the result column, 568 +
  // 89.
  checks_line_->setGeometry(440, 177, 217, 29);
}

void TForm1::LabelFields() {
  // Assistive tools tie each field to its caption through these; some read a combo box's
  // name from its label alone.
  const std::initializer_list<std::pair<QLabel*, QWidget*>> pairs = {
      {Label10, ComboBox2}, {Label1, Edit1},   {Label11, Edit10},   {Label9, Edit11},
      {Label4, Edit5},      {Label5, Edit6},   {Label2, Edit2},     {Label3, Edit3},
      {Label17, Edit15},    {Label18, Edit16}, {Label19, Edit17},   {Label14, Edit13},
      {Label12, Edit4},     {Label13, Edit12}, {Label8, ComboBox1}, {Label20, Edit19},
      {Label6, Edit7},      {Label7, Edit8},   {Label21, Edit9},    {Label24, Edit22},
      {Label16, Edit14},    {Label22, Edit20}, {Label23, Edit21},   {Label15, Edit18}};
  // None of these captions contains an ampersand, so the buddy adds no access key; it serves only
  // to tie the caption to its field.
  for (const auto& [label, field] : pairs) label->setBuddy(field);
}

// Widens controls but never narrows them, and leaves heights alone, so the designed places hold
// wherever the captions already fit. It needs all controls made and their labels sized.
void TForm1::FitCaptions() {
  // A style set on a widget does not reach its children, so each button and tab bar gets it
  // directly. This comes before the measuring below, because a check box's size hint depends on
  // its style.
  for (QWidget* widget : findChildren<QWidget*>()) {
    if (qobject_cast<QAbstractButton*>(widget) || qobject_cast<QTabBar*>(widget)) {
      widget->setStyle(WindowStyle());
    }
  }
  // Where this font runs wider than the one the window was laid out in, a check box or a panel
  // grows just enough to show its whole caption rather than cut it.
  for (QCheckBox* check : findChildren<QCheckBox*>()) {
    // For a box laid out 113 wide, a hint of 130 widens it to 130, while a hint of 100 leaves it
    // at 113.
    check->resize(std::max(check->width(), check->sizeHint().width()), check->height());
  }
  for (QWidget* panel : {Panel1, Panel2, Panel5, Panel6}) {
    int right = panel->width();
    // A panel clips its children, so it must reach the end of its furthest label. QRect's right()
    // is the last pixel inside, hence the + 1: a label at x = 64 that is 50 wide has right() = 113
    // and needs a panel 114 wide.
    for (QLabel* label : panel->findChildren<QLabel*>())
      right = std::max(right, label->geometry().right() + 1);
    panel->resize(right, panel->height());
  }
}

void TForm1::SetTabOrder() {
  // The window's own order, entering each page and panel where it stands; hidden controls and
  // the up-downs, which take no focus, are passed over.
  const std::initializer_list<QWidget*> order = {Button1,
                                                 Edit7,
                                                 Edit8,
                                                 BitBtn1,
                                                 PageControl1->findChild<QTabBar*>(),
                                                 Edit3,
                                                 Edit2,
                                                 RadioGroup2->Button(0),
                                                 RadioGroup2->Button(1),
                                                 Edit16,
                                                 Edit17,
                                                 Edit15,
                                                 CheckBox1,
                                                 Edit1,
                                                 ComboBox2,
                                                 Edit10,
                                                 RadioGroup1->Button(0),
                                                 RadioGroup1->Button(1),
                                                 Edit5,
                                                 Edit6,
                                                 Edit11,
                                                 Edit13,
                                                 Edit4,
                                                 Edit12,
                                                 CheckBox3,
                                                 Edit14,
                                                 Edit18,
                                                 Edit19,
                                                 ComboBox1,
                                                 Edit9,
                                                 Edit20,
                                                 Edit21,
                                                 Edit22,
                                                 CheckBox2,
                                                 Edit23,
                                                 checks_line_};
  QWidget* previous = nullptr;
  for (QWidget* widget : order) {
    // Each call places the second widget directly after the first, so the pairs must be linked
    // from front to back; the first widget has no predecessor and is only remembered. A focusable
    // control left out of the list gets no deliberate place in the order.
    if (previous) QWidget::setTabOrder(previous, widget);
    previous = widget;
  }
}

void TForm1::DescribeResults() {
  // What each result is measured in; the captions themselves stay as the window has them.
  const WindowAdapter results(*this);
  // Relies on the results being the last, unbroken run of Field values, from kFirstResult up to
  // kFieldCount. A result added inside that run gets its tooltip here without further code,
  // provided NameOf and the adapter know it.
  for (int i = static_cast<int>(kFirstResult); i < kFieldCount; ++i) {
    const auto field = static_cast<Field>(i);
    const auto name = NameOf(field);
    // A name "R" with the unit "Ом" gives "R, Ом"; an empty unit marks a dimensionless quantity
    // and is said in words. Passing both strings to one arg() call fills them in a single pass, so
    // a percent sign in the name is not taken for a placeholder.
    QString tip = name.unit.isEmpty() ? tr("%1: безразмерная величина").arg(name.name)
                                      : tr("%1, %2").arg(name.name, name.unit);
    // This result is a product, which its name and unit alone would not tell, so the tip adds how
    // it is formed.
    if (field == Field::RodImpulseResistance) {
      tip += tr(" (ток одного стержня, умноженный на «ai Усиления»)");
    }
    results.Line(field)->setToolTip(tip);
  }
}

}  // namespace terrak
