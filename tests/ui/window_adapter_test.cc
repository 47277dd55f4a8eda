// What the calculation reads from and writes to the window through the adapter: texts as UTF-8,
// choices as the window shows them, and a typed combo box text as no chosen item.
#include "ui/window_adapter.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>
#include <optional>
#include <stdexcept>

#include "calc/choice_items.h"
#include "recording_reporter.h"
#include "support/decimal_mark_scope.h"
#include "ui/combo_box.h"
#include "ui/input_names.h"
#include "ui/main_window.h"
#include "ui/radio_group.h"
#include "ui/run_checks.h"

namespace terrak {

class WindowAdapterTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { mark_.emplace(','); }
  void cleanup() { mark_.reset(); }

  void TextsCrossAsUtf8();
  void ReadsTheInitialChoices();
  void ReadsChangedChoices();
  void ChoicesShowTheEnginesCaptions();
  void TypedComboTextChoosesNoItem();
  void AMissingControlStopsTheBinding();
  void AControlOfTheWrongKindStopsTheBinding();
  void TheButtonReportsAMissingControl();

 private:
  std::optional<DecimalMarkScope> mark_;
};

void WindowAdapterTest::TextsCrossAsUtf8() {
  RecordingReporter reporter;
  TForm1 form(reporter);
  WindowAdapter window(form);
  QCOMPARE(window.Text(Field::Depth), std::string("0,8"));
  QCOMPARE(window.Text(Field::LightningCurrent), std::string("80"));
  QCOMPARE(window.Text(Field::NaturalResistance), std::string("1"));
  form.Edit16->setText("Длина");
  QCOMPARE(window.Text(Field::ContourLength), std::string("Длина"));
  window.SetText(Field::ImpulseCoefficient, "    0.38");
  QCOMPARE(form.Edit8->text(), "    0.38");
  window.SetText(Field::RodImpulseResistance, "ом");
  QCOMPARE(form.Edit18->text(), "ом");
  form.ComboBox2->setEditText("150");
  QCOMPARE(window.Text(Field::SoilResistivity), std::string("150"));
  window.SetText(Field::SoilResistivity, "500");
  QCOMPARE(form.ComboBox2->currentText(), "500");
}

void WindowAdapterTest::ReadsTheInitialChoices() {
  RecordingReporter reporter;
  TForm1 form(reporter);
  WindowAdapter window(form);
  QCOMPARE(window.Chosen(Choice::Section), 0);
  QCOMPARE(window.Chosen(Choice::ContourShape), 0);
  QCOMPARE(window.Chosen(Choice::RodSoil), 0);
  QCOMPARE(window.Chosen(Choice::Layout), 0);
  QVERIFY(!window.Checked(Switch::AngleSteel));
  QVERIFY(!window.Checked(Switch::NaturalGrounding));
  QVERIFY(!window.Checked(Switch::Reinforce));
}

void WindowAdapterTest::ReadsChangedChoices() {
  RecordingReporter reporter;
  TForm1 form(reporter);
  WindowAdapter window(form);
  form.RadioGroup1->Button(1)->click();
  form.RadioGroup2->Button(1)->click();
  form.CheckBox1->setChecked(true);
  form.CheckBox2->setChecked(true);
  form.CheckBox3->setChecked(true);
  form.ComboBox1->SetItemIndex(2);
  form.PageControl1->setCurrentIndex(1);
  QCOMPARE(window.Chosen(Choice::Section), 1);
  QCOMPARE(window.Chosen(Choice::ContourShape), 1);
  QCOMPARE(window.Chosen(Choice::RodSoil), 2);
  QCOMPARE(window.Chosen(Choice::Layout), 1);
  QVERIFY(window.Checked(Switch::AngleSteel));
  QVERIFY(window.Checked(Switch::NaturalGrounding));
  QVERIFY(window.Checked(Switch::Reinforce));
}

// Each choice's items, as the window shows them, are the captions of the engine's one table, in
// its order; so are the names the report and the sweep give them, and the checks panel's levels.
void WindowAdapterTest::ChoicesShowTheEnginesCaptions() {
  RecordingReporter reporter;
  TForm1 form(reporter);
  const auto captions = [](Choice choice) {
    QStringList list;
    for (const ChoiceItem& item : ChoiceItems(choice)) {
      list << QString::fromUtf8(item.caption.data(), static_cast<qsizetype>(item.caption.size()));
    }
    return list;
  };
  const auto radio_items = [](TRadioGroup* group) {
    QStringList list;
    for (int i = 0; group->Button(i) != nullptr; ++i) list << group->Button(i)->text();
    return list;
  };
  QCOMPARE(radio_items(form.RadioGroup1), captions(Choice::Section));
  QCOMPARE(radio_items(form.RadioGroup2), captions(Choice::ContourShape));
  QStringList pages;
  for (int i = 0; i < form.PageControl1->count(); ++i) pages << form.PageControl1->tabText(i);
  QCOMPARE(pages, captions(Choice::Layout));
  for (TComboBox* combo : {form.ComboBox1, form.ComboBox2}) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
    QCOMPARE(items, QStringList({"100", "500", "1000"}));
    QCOMPARE(items, captions(Choice::RodSoil));
  }
  for (int c = 0; c < kChoiceCount; ++c) {
    const auto choice = static_cast<Choice>(c);
    for (int i = 0; i < captions(choice).size(); ++i) {
      QCOMPARE(ItemCaption(choice, i), captions(choice)[i]);
    }
    QCOMPARE(ItemCaption(choice, captions(choice).size()), "не выбрано");
  }
  QStringList levels;
  for (const ProtectionLevelItem& item : kProtectionLevels) levels << LevelCaption(item.level);
  QCOMPARE(levels, QStringList({"нет", "I", "II", "III", "IV"}));
}

void WindowAdapterTest::TypedComboTextChoosesNoItem() {
  RecordingReporter reporter;
  TForm1 form(reporter);
  form.show();
  form.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&form));
  form.CheckBox3->setChecked(true);
  WindowAdapter window(form);

  // The rods' soil is a pick-list: keys choose among its items and never leave none chosen.
  form.ComboBox1->setFocus();
  QTest::keyClicks(form.ComboBox1, "700");
  QVERIFY(window.Chosen(Choice::RodSoil) >= 0);
  QTest::keyClick(form.ComboBox1, Qt::Key_Home);
  QTest::keyClick(form.ComboBox1, Qt::Key_Down);
  QCOMPARE(window.Chosen(Choice::RodSoil), 1);
  QCOMPARE(form.ComboBox1->currentText(), "500");

  // The text of ComboBox2 is what counts, typed or chosen; Enter adds no item.
  form.ComboBox2->setFocus();
  form.ComboBox2->lineEdit()->selectAll();
  QTest::keyClicks(form.ComboBox2, "150");
  QTest::keyClick(form.ComboBox2, Qt::Key_Return);
  QCOMPARE(window.Text(Field::SoilResistivity), std::string("150"));
  QCOMPARE(form.ComboBox2->count(), 3);
}

// The message of the error that binding the window raises, or "" when it binds.
QString BindingFault(TForm1& form) {
  try {
    WindowAdapter window(form);
  } catch (const std::logic_error& error) {
    return QString::fromUtf8(error.what());
  }
  return {};
}

void WindowAdapterTest::AMissingControlStopsTheBinding() {
  RecordingReporter reporter;
  TForm1 form(reporter);
  QCOMPARE(BindingFault(form), QString());
  for (QObject* control :
       std::initializer_list<QObject*>{form.Edit10, form.ComboBox2, form.Edit19, form.RadioGroup2,
                                       form.ComboBox1, form.PageControl1, form.CheckBox3}) {
    const QString name = control->objectName();
    control->setObjectName("Renamed");
    QCOMPARE(BindingFault(form),
             "the main window has no control " + name + " of the kind it needs");
    control->setObjectName(name);
  }
  QCOMPARE(BindingFault(form), QString());
}

void WindowAdapterTest::AControlOfTheWrongKindStopsTheBinding() {
  RecordingReporter reporter;
  TForm1 form(reporter);
  form.Edit10->setObjectName("Renamed");
  form.CheckBox1->setObjectName("Edit10");  // a check box holds no text
  QVERIFY(BindingFault(form).contains("Edit10"));
}

// A window without a control the calculation needs says so at the first calculation and
// computes nothing.
void WindowAdapterTest::TheButtonReportsAMissingControl() {
  RecordingReporter reporter;
  TForm1 form(reporter);
  form.Edit9->setObjectName("Renamed");
  form.Button1->click();
  QCOMPARE(reporter.reports.size(), 1);
  QVERIFY(reporter.reports.last().contains("Edit9"));
  QCOMPARE(form.Edit7->text(), QString());
}

}  // namespace terrak

QTEST_MAIN(terrak::WindowAdapterTest)
#include "window_adapter_test.moc"
