// One rule says whether the window shows its last run as current: its inputs are those the run
// ended with. The results, the checks line and panel and the report follow it together, so that
// an edit undone, or the same text typed again, makes all of them current again; the file's mark
// of unsaved changes follows the same rule against the set last opened or saved.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

#include "numtext/extended.h"
#include "support/main_window_fixture.h"
#include "ui/calculation_report.h"
#include "ui/checks_line.h"
#include "ui/checks_panel.h"
#include "ui/combo_box.h"
#include "ui/input_set_commands.h"
#include "ui/radio_group.h"
#include "ui/report_dialog.h"
#include "ui/stale_result.h"

namespace terrak {

using Step = std::function<void(TForm1&)>;

}  // namespace terrak

Q_DECLARE_METATYPE(terrak::Step)

namespace terrak {
namespace {

// Typed as a person types: the key goes to the focused field.
void TypeInto(QLineEdit* field, const QString& keys) {
  field->setFocus();
  QTest::keyClick(field, Qt::Key_End);
  QTest::keyClicks(field, keys);
}

// The whole text typed over.
void TypeOver(QLineEdit* field, const QString& keys) {
  field->setFocus();
  field->selectAll();
  QTest::keyClicks(field, keys);
}

}  // namespace

class StalenessTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { ResetArithmetic(); }
  void init();
  void cleanup();

  void EditAndItsReverse_data();
  void EditAndItsReverse();
  void WriteBackIsNoEdit();
  void AStoppedRunStaysOld();

 private:
  // What the window says of the run: per result "stale" or "current", then the checks line, the
  // panel, the report, and whether the file is marked modified.
  QStringList Shown() const;
  QStringList AllCurrent() const;
  QStringList AllStale() const;

  QTemporaryDir folder_;
  std::unique_ptr<MainWindowFixture> window_;
};

void StalenessTest::init() {
  window_ = std::make_unique<MainWindowFixture>();
  QVERIFY(window_->Activate());
  TForm1& form = window_->form;
  // Rods and natural grounding, so that every result is written and the checks have something.
  form.CheckBox3->setChecked(true);
  form.CheckBox2->setChecked(true);
  QVERIFY(form.InputSets().SaveAs(folder_.filePath("set.terrak")));
  QTest::mouseClick(form.Button1, Qt::LeftButton);
  QCOMPARE(window_->reporter.reports, QStringList());
  form.ReportAction()->trigger();
  form.ShowChecks();
  QVERIFY(form.Report() && form.ChecksWindow());
  QCOMPARE(Shown(), AllCurrent());
}

void StalenessTest::cleanup() {
  window_.reset();
}

QStringList StalenessTest::Shown() const {
  TForm1& form = window_->form;
  QStringList shown;
  for (QLineEdit* result : {form.Edit19, form.Edit7, form.Edit8, form.Edit9, form.Edit22,
                            form.Edit14, form.Edit20, form.Edit21, form.Edit18}) {
    shown << (IsShownStale(result) ? "stale" : "current");
  }
  shown << (form.ChecksButton()->Stale() ? "checks stale" : "checks current");
  shown << (form.ChecksWindow()->Stale() ? "panel stale" : "panel current");
  shown << (form.Report()->Options().stale ? "report stale" : "report current");
  shown << (form.isWindowModified() ? "modified" : "saved");
  return shown;
}

QStringList StalenessTest::AllCurrent() const {
  QStringList shown(9, "current");
  return shown << "checks current"
               << "panel current"
               << "report current"
               << "saved";
}

QStringList StalenessTest::AllStale() const {
  QStringList shown(9, "stale");
  return shown << "checks stale"
               << "panel stale"
               << "report stale"
               << "modified";
}

void StalenessTest::EditAndItsReverse_data() {
  QTest::addColumn<Step>("edit");
  QTest::addColumn<Step>("reverse");
  QTest::newRow("a digit typed, then undone")
      << Step([](TForm1& f) { TypeInto(f.Edit10, "5"); })
      << Step([](TForm1& f) { QTest::keyClick(f.Edit10, Qt::Key_Z, Qt::ControlModifier); });
  QTest::newRow("a digit typed, then erased")
      << Step([](TForm1& f) { TypeInto(f.Edit10, "5"); })
      << Step([](TForm1& f) { QTest::keyClick(f.Edit10, Qt::Key_Backspace); });
  QTest::newRow("a text replaced, then typed again")
      << Step([](TForm1& f) { TypeOver(f.Edit13, "2"); })
      << Step([](TForm1& f) { TypeOver(f.Edit13, "4"); });
  QTest::newRow("the resistivity typed over and back")
      << Step([](TForm1& f) { f.ComboBox2->setEditText("150"); })
      << Step([](TForm1& f) { f.ComboBox2->setEditText("100"); });
  QTest::newRow("a box checked and unchecked")
      << Step([](TForm1& f) { QTest::mouseClick(f.CheckBox2, Qt::LeftButton); })
      << Step([](TForm1& f) { QTest::mouseClick(f.CheckBox2, Qt::LeftButton); });
  QTest::newRow("the strip chosen, then the pipe") << Step([](TForm1& f) {
    QTest::mouseClick(f.RadioGroup1->Button(1), Qt::LeftButton, {}, QPoint(8, 8));
  }) << Step([](TForm1& f) {
    QTest::mouseClick(f.RadioGroup1->Button(0), Qt::LeftButton, {}, QPoint(8, 8));
  });
  QTest::newRow("another page, then back")
      << Step([](TForm1& f) { f.PageControl1->setCurrentIndex(1); })
      << Step([](TForm1& f) { f.PageControl1->setCurrentIndex(0); });
}

void StalenessTest::EditAndItsReverse() {
  QFETCH(Step, edit);
  QFETCH(Step, reverse);
  TForm1& form = window_->form;
  const QString depth = form.Edit10->text();
  edit(form);
  QCOMPARE(Shown(), AllStale());
  reverse(form);
  QCOMPARE(form.Edit10->text(), depth);
  QCOMPARE(Shown(), AllCurrent());
  QVERIFY(!form.InputSets().Modified());
  QCOMPARE(window_->reporter.reports, QStringList());
}

// The strip's equivalent diameter the run writes into the diameter's field changes neither the
// run's inputs nor the saved set's: an edit undone after it leaves everything current.
void StalenessTest::WriteBackIsNoEdit() {
  TForm1& form = window_->form;
  QTest::mouseClick(form.RadioGroup1->Button(1), Qt::LeftButton, {}, QPoint(8, 8));
  QVERIFY(form.InputSets().Save());
  const QString before = form.Edit11->text();
  QTest::mouseClick(form.Button1, Qt::LeftButton);
  QVERIFY(form.Edit11->text() != before);
  QCOMPARE(Shown(), AllCurrent());
  TypeInto(form.Edit6, "1");
  QCOMPARE(Shown(), AllStale());
  QTest::keyClick(form.Edit6, Qt::Key_Backspace);
  QCOMPARE(Shown(), AllCurrent());
}

// Without a run that went through, nothing is current again: a run that stopped half-way keeps
// its results dimmed after an edit undone, and the report of the run before stays out of date.
void StalenessTest::AStoppedRunStaysOld() {
  TForm1& form = window_->form;
  form.Edit10->setText("x");
  QTest::mouseClick(form.Button1, Qt::LeftButton);
  QCOMPARE(window_->reporter.reports.size(), 1);
  form.Edit10->setText("0,8");
  QStringList shown(9, "stale");
  shown << "checks current"
        << "panel current"
        << "report stale"
        << "saved";
  QCOMPARE(Shown(), shown);
}

}  // namespace terrak

QTEST_MAIN(terrak::StalenessTest)
#include "staleness_test.moc"
