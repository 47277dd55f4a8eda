// The key filter of the number fields: per class of character on a "," system and on a "."
// system, in each field it serves and in those it does not; editing keys, shortcuts and pasted
// text pass untouched.
#include "ui/num_pad.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>

#include "numtext/numtext.h"
#include "recording_reporter.h"
#include "ui/combo_box.h"
#include "ui/main_window.h"
#include "ui/radio_group.h"

namespace terrak {
namespace {

// Types each character as a key of its own, the way a keyboard delivers it.
void Type(QWidget* widget, const QString& text) {
  for (QChar c : text) {
    if (c.unicode() < 128 && c.isPrint()) {
      QTest::keyClick(widget, c.toLatin1());
    } else {
      QTest::sendKeyEvent(QTest::Click, widget, static_cast<Qt::Key>(c.toUpper().unicode()),
                          QString(c), Qt::NoModifier);
    }
  }
}

QLineEdit* LineEditOf(QWidget* field) {
  if (auto* combo = qobject_cast<QComboBox*>(field)) return combo->lineEdit();
  return qobject_cast<QLineEdit*>(field);
}

}  // namespace

class NumPadTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void FilterPerCharacter_data();
  void FilterPerCharacter();
  void TypedKeys_data();
  void TypedKeys();
  void FieldsServed_data();
  void FieldsServed();
  void EditingKeysPass();
  void ShortcutsAndPastePass();

 private:
  // Brings the field on screen, focuses it and empties it.
  QWidget* Prepare(const QString& name);

  RecordingReporter* reporter_ = nullptr;
  TForm1* form_ = nullptr;
};

void NumPadTest::init() {
  SetDecimalMark(',');
  reporter_ = new RecordingReporter;
  form_ = new TForm1(*reporter_);
  form_->show();
  form_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(form_));
}

void NumPadTest::cleanup() {
  QVERIFY(reporter_->reports.isEmpty());
  delete form_;
  delete reporter_;
}

QWidget* NumPadTest::Prepare(const QString& name) {
  auto* field = form_->findChild<QWidget*>(name);
  if (form_->Panel1->isAncestorOf(field)) form_->RadioGroup1->Button(1)->click();
  if (form_->TabSheet2->isAncestorOf(field)) form_->PageControl1->setCurrentIndex(1);
  if (form_->Panel6->isAncestorOf(field)) form_->RadioGroup2->Button(1)->click();
  if (field->isHidden()) form_->CheckBox3->setChecked(true);
  LineEditOf(field)->clear();
  field->setFocus();
  return field;
}

void NumPadTest::FilterPerCharacter_data() {
  QTest::addColumn<char>("mark");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("entered");

  for (char mark : {',', '.'}) {
    const QString m(QChar::fromLatin1(mark));
    auto row = [&](const char* name, const QString& typed, const QString& entered) {
      QTest::addRow("%s, mark %c", name, mark) << mark << typed << entered;
    };
    row("NUL, Ctrl+C, Backspace, Tab, Enter, Esc, 30 pass",
        QString::fromUtf16(u"\0\x03\b\t\r\x1b\x1e", 7),
        QString::fromUtf16(u"\0\x03\b\t\r\x1b\x1e", 7));
    row("digits pass", "0123456789", "0123456789");
    row("full stop and comma become the mark", ".,", m + m);
    row("31 and space are swallowed", QString::fromUtf16(u"\x1f "), "");
    row("signs and punctuation are swallowed", "-+*/;:'\"$()_=!?~`", "");
    row("Latin letters are swallowed", "eEaZx", "");
    row("Cyrillic letters are swallowed", "аЖёЁя", "");
    row("DEL and other characters are swallowed",
        QString::fromUtf16(u"\x7f\u00a0\u00bd\u20ac\u0660"), "");
  }
}

void NumPadTest::FilterPerCharacter() {
  QFETCH(char, mark);
  QFETCH(QString, typed);
  QFETCH(QString, entered);
  QString result;
  for (char32_t c : typed.toUcs4()) {
    const char32_t out = NumPadChar(c, mark);
    if (out != 0 || c == 0) result += QString::fromUcs4(&out, 1);
  }
  QCOMPARE(result, entered);
}

void NumPadTest::TypedKeys_data() {
  QTest::addColumn<char>("mark");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("shown");
  QTest::newRow("comma system: full stop") << ',' << "1.5"
                                           << "1,5";
  QTest::newRow("comma system: comma") << ',' << "1,5"
                                       << "1,5";
  QTest::newRow("comma system: two stops") << ',' << "2.."
                                           << "2,,";
  QTest::newRow("full stop system: comma") << '.' << "1,5"
                                           << "1.5";
  QTest::newRow("full stop system: full stop") << '.' << "0.25"
                                               << "0.25";
  QTest::newRow("signs, letters, space") << ',' << "-1e+2 E3"
                                         << "123";
  QTest::newRow("Cyrillic") << ',' << "4ю2Б"
                            << "42";
  QTest::newRow("other characters") << ',' << "7€½"
                                    << "7";
}

void NumPadTest::TypedKeys() {
  QFETCH(char, mark);
  QFETCH(QString, typed);
  QFETCH(QString, shown);
  SetDecimalMark(mark);
  QWidget* field = Prepare("Edit10");
  Type(field, typed);
  QCOMPARE(form_->Edit10->text(), shown);
}

void NumPadTest::FieldsServed_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("shown");
  for (const char* name : {"ComboBox2", "Edit10", "Edit5", "Edit6", "Edit11", "Edit2", "Edit3",
                           "Edit15", "Edit13", "Edit4", "Edit12", "ComboBox1", "Edit23"}) {
    QTest::newRow(name) << name << "3,5";
  }
  // The rectangle's sides and the results take any character.
  for (const char* name :
       {"Edit16", "Edit17", "Edit19", "Edit9", "Edit22", "Edit14", "Edit20", "Edit21", "Edit18"}) {
    QTest::newRow(name) << name << "-3.5x";
  }
}

void NumPadTest::FieldsServed() {
  QFETCH(QString, field);
  QFETCH(QString, shown);
  QWidget* widget = Prepare(field);
  QVERIFY(widget->isVisible());
  Type(widget, "-3.5x");
  QCOMPARE(LineEditOf(widget)->text(), shown);
}

void NumPadTest::EditingKeysPass() {
  QWidget* field = Prepare("Edit10");
  Type(field, "123");
  QTest::keyClick(field, Qt::Key_Backspace);
  QCOMPARE(form_->Edit10->text(), "12");
  QTest::keyClick(field, Qt::Key_Home);
  QTest::keyClick(field, Qt::Key_Delete);
  QCOMPARE(form_->Edit10->text(), "2");
  QTest::keyClick(field, Qt::Key_End);
  QTest::keyClick(field, Qt::Key_Left);
  Type(field, "9");
  QCOMPARE(form_->Edit10->text(), "92");
  // Return calculates, as from every input field.
  QTest::keyClick(field, Qt::Key_Return);
  QVERIFY(!form_->Edit19->text().isEmpty());
  QTest::keyClick(field, Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), form_->RadioGroup1->Button(0));
}

void NumPadTest::ShortcutsAndPastePass() {
  QWidget* sides = Prepare("Edit16");
  Type(sides, "x-1");
  QTest::keyClick(sides, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(sides, Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(QApplication::clipboard()->text(), "x-1");

  QWidget* depth = Prepare("Edit10");
  QTest::keyClick(depth, Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(form_->Edit10->text(), "x-1");
  QTest::keyClick(depth, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(form_->Edit10->text(), "");
  QApplication::clipboard()->setText("2.5 m");
  form_->Edit10->paste();  // as the context menu does
  QCOMPARE(form_->Edit10->text(), "2.5 m");
  QTest::keyClick(depth, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(depth, Qt::Key_X, Qt::ControlModifier);
  QCOMPARE(form_->Edit10->text(), "");
  QCOMPARE(QApplication::clipboard()->text(), "2.5 m");

  QWidget* resistivity = Prepare("ComboBox2");
  QTest::keyClick(resistivity, Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(form_->ComboBox2->currentText(), "2.5 m");
}

}  // namespace terrak

QTEST_MAIN(terrak::NumPadTest)
#include "num_pad_test.moc"
