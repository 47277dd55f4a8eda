// A file saved by the window is one that terrak-batch reads to the same results, and a file that
// one of them refuses, the other refuses too, for the same fault: both read it by one set of
// rules.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include "batch_program.h"
#include "calc/control_names.h"
#include "inputset/defaults.h"
#include "inputset/saved_file.h"
#include "numtext/extended.h"
#include "recording_reporter.h"
#include "support/decimal_mark_scope.h"
#include "ui/combo_box.h"
#include "ui/input_set_commands.h"
#include "ui/main_window.h"
#include "ui/radio_group.h"

namespace terrak {
using Setting = std::function<void(TForm1&)>;
}  // namespace terrak

// The macro specialises a template of Qt's global namespace, so it has to stand outside terrak,
// which is closed above and reopened below for it. It lets a Setting be a test data column that
// QFETCH reads back.
Q_DECLARE_METATYPE(terrak::Setting)

namespace terrak {
namespace {

// Texts are written with a comma in the tables and take the mark in force when the setting runs:
// under '.', "6,5" is typed as "6.5". A setting must therefore run inside the DecimalMarkScope of
// its row.
void SetText(QLineEdit* edit, const QString& text) {
  edit->setText(QString(text).replace(',', QChar(DecimalMark())));
}

}  // namespace

// Both tests put one file in dir_, give it to a window in this process and to a batch run, and
// compare what the two make of it. The first goes from a saved form to equal fields, the second
// from damaged bytes to matching refusals.
class SavedFileCrossingTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { ResetArithmetic(); }
  void SavedByTheWindowReadByTheBatch_data();
  void SavedByTheWindowReadByTheBatch();
  void RefusedByBothForTheSameFault_data();
  void RefusedByBothForTheSameFault();

 private:
  QTemporaryDir dir_;
};

void SavedFileCrossingTest::SavedByTheWindowReadByTheBatch_data() {
  QTest::addColumn<Setting>("setting");
  QTest::addColumn<char>("mark");
  // Each setting changes a fresh form through its controls. The five are crossed with two marks
  // below, which makes ten rows.
  const std::pair<const char*, Setting> settings[] = {
      {"defaults", [](TForm1&) {}},
      {"rods and natural grounding",
       [](TForm1& f) {
         f.CheckBox3->setChecked(true);
         f.CheckBox2->setChecked(true);
         SetText(f.Edit13, "3");
         f.ComboBox1->SetItemIndex(1);
         SetText(f.Edit3, "6,5");
       }},
      {"strip and a rectangular contour",
       [](TForm1& f) {
         f.RadioGroup1->ClickItem(1);
         f.PageControl1->setCurrentIndex(1);
         f.RadioGroup2->ClickItem(1);
         SetText(f.Edit16, "2,5");
         SetText(f.Edit17, "1,5");
       }},
      {"vertical angle steel, typed resistivity",
       [](TForm1& f) {
         f.PageControl1->setCurrentIndex(2);
         f.CheckBox1->setChecked(true);
         f.ComboBox2->setEditText("150");
       }},
      {"a failing calculation", [](TForm1& f) { SetText(f.Edit10, "0"); }},
  };
  for (const auto& [name, setting] : settings) {
    for (const char mark : {',', '.'}) {
      // The row's name also becomes part of the saved file's name, so rows sharing the folder
      // don't overwrite each other's files.
      QTest::addRow("%s, mark '%c'", name, mark) << setting << mark;
    }
  }
}

void SavedFileCrossingTest::SavedByTheWindowReadByTheBatch() {
  QFETCH(Setting, setting);
  QFETCH(char, mark);
  // Declared before the form, so the mark is in force while the form is built, filled, run and
  // destroyed.
  const DecimalMarkScope scope(mark);
  RecordingReporter reporter;
  TForm1 form(reporter);
  setting(form);
  const QString path = dir_.filePath(QStringLiteral("set %1.terrak").arg(QTest::currentDataTag()));
  // Saved before the button is clicked, so the file holds the inputs as they stood before the run
  // and the batch has to calculate for itself.
  QVERIFY(form.InputSets().SaveAs(path));
  QTest::mouseClick(form.Button1, Qt::LeftButton);

  // Fields are compared as text, so the batch must write with the window's mark; otherwise "6,5"
  // and "6.5" would differ.
  const BatchRun run = RunBatch({"--to", "jsonl", "--decimal-mark", QString(QChar(mark)), path});
  // Exit code 1 is allowed because a failing calculation still gives a row to compare.
  QVERIFY2(run.exit_code == 0 || run.exit_code == 1, qPrintable(run.err));
  const QJsonObject row = QJsonDocument::fromJson(run.out).object();
  for (int i = 0; i < kFieldCount; ++i) {
    const auto field = static_cast<Field>(i);
    const QString name = QString::fromLatin1(ControlName(field));
    QString shown;
    // A field is shown either by a combo box or by a line edit, found by its object name; the
    // branch below relies on there being no third kind.
    if (auto* combo = form.findChild<TComboBox*>(name)) {
      shown = combo->currentText();
    } else {
      shown = form.findChild<QLineEdit*>(name)->text();
    }
    QCOMPARE(row.value(QString::fromLatin1(Key(field))).toString(), shown);
  }
  // The batch's message of a failing row is the window's, without the box's full stop.
  QCOMPARE(reporter.reports.size(), run.exit_code);
  if (run.exit_code == 1) {
    QCOMPARE(row.value("error").toString() + ".", reporter.reports.value(0));
  }
}

void SavedFileCrossingTest::RefusedByBothForTheSameFault_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QString>("window_says");
  QTest::addColumn<QString>("batch_says");
  const QByteArray good = QByteArray::fromStdString(WriteSavedFile(DefaultInputSet(',')));
  // Starts from the good set on every call, so a row carries one altered key only. An undefined
  // value removes the key.
  const auto with = [&](const QString& key, const QJsonValue& value) {
    QJsonObject object = QJsonDocument::fromJson(good).object();
    if (value.isUndefined()) {
      object.remove(key);
    } else {
      object.insert(key, value);
    }
    return QJsonDocument(object).toJson();
  };
  QTest::newRow("empty") << QByteArray("\n") << "файл пуст"
                         << "empty";
  QTest::newRow("not JSON") << QByteArray("depth=0,8") << "не файл JSON"
                            << "not valid JSON";
  QTest::newRow("an array") << QByteArray("[1]") << "не набор исходных данных"
                            << "not a JSON object";
  QTest::newRow("no format") << with("format", QJsonValue::Undefined) << "не набор исходных данных"
                             << "not a saved input set";
  // The number must stay above the newest version the program reads; once version 4 is itself
  // readable, this row needs a higher one.
  QTest::newRow("newer version") << with("version", 4) << "более новой версией"
                                 << "version 4 is newer";
  QTest::newRow("version 0") << with("version", 0) << "номер версии"
                             << "version: '0'";
  QTest::newRow("without every key: no depth")
      << with("depth", QJsonValue::Undefined) << "нет значения «depth»"
      << "no 'depth'";
  QTest::newRow("without every key: no switch")
      << with("reinforce", QJsonValue::Undefined) << "нет значения «reinforce»"
      << "no 'reinforce'";
  QTest::newRow("a number for a text") << with("ray_count", 2) << "«ray_count» должно быть строкой"
                                       << "ray_count: expected a text in quotes";
  QTest::newRow("text for a switch") << with("reinforce", "true") << "«reinforce» должно быть true"
                                     << "reinforce: 'true'";
  QTest::newRow("an unknown item") << with("layout", "star") << "«star» для «layout»"
                                   << "layout: 'star' is not one of";
  QTest::newRow("odd decimal mark") << with("decimal_mark", ";") << "знак десятичной дроби"
                                    << "decimal_mark: ';'";
  QTest::newRow("a norm of zero") << with("resistance_limit", "0") << "норма сопротивления «0»"
                                  << "resistance_limit: '0' is not a positive number";
  QTest::newRow("a norm on no known value")
      << with("limit_applies_to", "ground") << "«ground» для «limit_applies_to»"
      << "limit_applies_to: 'ground' is not one of installation, total";
  // Trailing spaces are valid JSON, so size is the only fault. The expected text spells out the
  // limit and must change along with kMaxSavedFileBytes.
  QTest::newRow("too large") << good + QByteArray(kMaxSavedFileBytes, ' ') << "слишком велик"
                             << "longer than 1048576 bytes";
}

void SavedFileCrossingTest::RefusedByBothForTheSameFault() {
  QFETCH(QByteArray, bytes);
  QFETCH(QString, window_says);
  QFETCH(QString, batch_says);
  const DecimalMarkScope scope(',');
  const QString path = dir_.filePath("bad.terrak");
  QFile file(path);
  // Rows reuse one file name, so the previous row's bytes must be cut off.
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
  // Closing flushes the bytes before the window and the batch process read them.
  file.close();

  RecordingReporter reporter;
  TForm1 form(reporter);
  QVERIFY(!form.InputSets().Open(path));
  // Checked before the first report is indexed below; it also holds the window to a single message
  // per refusal.
  QCOMPARE(reporter.reports.size(), 1);
  QVERIFY2(reporter.reports[0].contains(window_says), qPrintable(reporter.reports[0]));

  const BatchRun run = RunBatch({path});
  // A refused file has its own exit code, apart from the 1 of a failing calculation.
  QCOMPARE(run.exit_code, 3);
  QVERIFY2(run.err.contains(batch_says), qPrintable(run.err));
  QVERIFY(run.out.count('\n') <= 1);  // the header at most, and no row
}

}  // namespace terrak

QTEST_MAIN(terrak::SavedFileCrossingTest)
#include "saved_file_crossing_test.moc"
