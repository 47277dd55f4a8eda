// What the calculation reads from and writes to the window through the adapter: texts as UTF-8,
// choices as the window shows them, and a typed combo box text as no chosen item.
#include "ui/window_adapter.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

#include "numtext/numtext.h"
#include "recording_reporter.h"
#include "ui/combo_box.h"
#include "ui/main_window.h"
#include "ui/radio_group.h"

namespace terrak {

class WindowAdapterTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { SetDecimalMark(','); }

  void TextsCrossAsUtf8();
  void ReadsTheInitialChoices();
  void ReadsChangedChoices();
  void TypedComboTextChoosesNoItem();
};

void WindowAdapterTest::TextsCrossAsUtf8() {
  RecordingReporter reporter;
  TForm1 form(reporter);
  TWindowAdapter window(form);
  QCOMPARE(window.EditText(TEditBox::Edit10), std::string("0,8"));
  QCOMPARE(window.EditText(TEditBox::Edit1), std::string("80"));
  QCOMPARE(window.EditText(TEditBox::Edit23), std::string("1"));
  form.Edit16->setText("Длина");
  QCOMPARE(window.EditText(TEditBox::Edit16), std::string("Длина"));
  window.SetEditText(TEditBox::Edit8, "    0.38");
  QCOMPARE(form.Edit8->text(), "    0.38");
  window.SetEditText(TEditBox::Edit18, "ом");
  QCOMPARE(form.Edit18->text(), "ом");
  form.ComboBox2->setEditText("150");
  QCOMPARE(window.ComboBox2Text(), std::string("150"));
}

void WindowAdapterTest::ReadsTheInitialChoices() {
  RecordingReporter reporter;
  TForm1 form(reporter);
  TWindowAdapter window(form);
  QCOMPARE(window.RadioGroup1ItemIndex(), 0);
  QCOMPARE(window.RadioGroup2ItemIndex(), 0);
  QCOMPARE(window.ComboBox1ItemIndex(), 0);
  QCOMPARE(window.PageControl1ActivePageIndex(), 0);
  QVERIFY(!window.CheckBox1Checked());
  QVERIFY(!window.CheckBox2Checked());
  QVERIFY(!window.CheckBox3Checked());
}

void WindowAdapterTest::ReadsChangedChoices() {
  RecordingReporter reporter;
  TForm1 form(reporter);
  TWindowAdapter window(form);
  form.RadioGroup1->Button(1)->click();
  form.RadioGroup2->Button(1)->click();
  form.CheckBox1->setChecked(true);
  form.CheckBox2->setChecked(true);
  form.CheckBox3->setChecked(true);
  form.ComboBox1->SetItemIndex(2);
  form.PageControl1->setCurrentIndex(1);
  QCOMPARE(window.RadioGroup1ItemIndex(), 1);
  QCOMPARE(window.RadioGroup2ItemIndex(), 1);
  QCOMPARE(window.ComboBox1ItemIndex(), 2);
  QCOMPARE(window.PageControl1ActivePageIndex(), 1);
  QVERIFY(window.CheckBox1Checked());
  QVERIFY(window.CheckBox2Checked());
  QVERIFY(window.CheckBox3Checked());
}

void WindowAdapterTest::TypedComboTextChoosesNoItem() {
  RecordingReporter reporter;
  TForm1 form(reporter);
  form.show();
  form.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&form));
  form.CheckBox3->setChecked(true);
  TWindowAdapter window(form);

  form.ComboBox1->setFocus();
  form.ComboBox1->lineEdit()->selectAll();
  QTest::keyClicks(form.ComboBox1, "500");
  QCOMPARE(form.ComboBox1->currentText(), "500");
  QCOMPARE(window.ComboBox1ItemIndex(), -1);
  // Choosing from the list with the arrow keys chooses an item again.
  QTest::keyClick(form.ComboBox1, Qt::Key_Down);
  QCOMPARE(window.ComboBox1ItemIndex(), 1);
  QCOMPARE(form.ComboBox1->currentText(), "500");

  // The text of ComboBox2 is what counts, typed or chosen; Enter adds no item.
  form.ComboBox2->setFocus();
  form.ComboBox2->lineEdit()->selectAll();
  QTest::keyClicks(form.ComboBox2, "150");
  QTest::keyClick(form.ComboBox2, Qt::Key_Return);
  QCOMPARE(window.ComboBox2Text(), std::string("150"));
  QCOMPARE(form.ComboBox2->count(), 3);
}

}  // namespace terrak

QTEST_MAIN(terrak::WindowAdapterTest)
#include "window_adapter_test.moc"
