// The File menu's additions: "Новый" puts the window's defaults back, asking first as opening
// does, and "Последние файлы" lists the files opened and saved last, newest first, at most eight,
// kept in the settings; a file that is gone is taken off the list with a word.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>

#include "inputset/defaults.h"
#include "inputset/window_copy.h"
#include "numtext/extended.h"
#include "numtext/numtext.h"
#include "recording_reporter.h"
#include "support/decimal_mark_scope.h"
#include "ui/combo_box.h"
#include "ui/identity.h"
#include "ui/input_set_commands.h"
#include "ui/main_window.h"
#include "ui/radio_group.h"
#include "ui/recent_files.h"
#include "ui/report_dialog.h"
#include "ui/window_adapter.h"

namespace terrak {
namespace {

const QStringList kResults = {"Edit19", "Edit7",  "Edit8",  "Edit9", "Edit22",
                              "Edit14", "Edit20", "Edit21", "Edit18"};

// Waits for the next application-modal box, then presses the button with the given role.
void AnswerNextBox(QMessageBox::StandardButton answer, int tries = 500) {
  QTimer::singleShot(10, [answer, tries] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) {
      if (tries > 0) AnswerNextBox(answer, tries - 1);
      return;
    }
    QTest::mouseClick(box->button(answer), Qt::LeftButton);
  });
}

InputSet InputsOf(TForm1& form) {
  WindowAdapter window(form);
  return TakeInputSet(window, DecimalMark());
}

// The texts of the recent files' menu items, as the File menu shows them when opened.
QStringList RecentItems(TForm1& form) {
  emit form.FileMenu()->aboutToShow();
  QStringList items;
  for (QAction* action : form.RecentMenu()->actions()) items << action->data().toString();
  return items;
}

}  // namespace

class FileMenuTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void NewPutsTheDefaultsBack();
  void NewAsksBeforeChangesAreLost();
  void MenuOrderAndKeys();
  void RecentFilesNewestFirst();
  void RecentFileThatIsGone();
  void RecentFileOpens();

 private:
  QString Saved(const QString& name);

  QTemporaryDir dir_;
  QTemporaryDir settings_;
  std::optional<DecimalMarkScope> mark_;
  RecordingReporter* reporter_ = nullptr;
  TForm1* form_ = nullptr;
};

void FileMenuTest::initTestCase() {
  ResetArithmetic();
  // The settings of this test alone, in a folder of its own.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
}

void FileMenuTest::init() {
  QFile::remove(QSettings(kOrganizationName, kProgramName).fileName());
  mark_.emplace(',');
  reporter_ = new RecordingReporter;
  form_ = new TForm1(*reporter_);
  form_->show();
}

void FileMenuTest::cleanup() {
  delete form_;
  delete reporter_;
  mark_.reset();
}

// A file holding the window's defaults with one depth of its own.
QString FileMenuTest::Saved(const QString& name) {
  const QString path = dir_.filePath(name);
  RecordingReporter reporter;
  TForm1 other(reporter);
  other.Edit10->setText("0,5");
  if (!other.InputSets().SaveAs(path)) return QString();
  return path;
}

void FileMenuTest::NewPutsTheDefaultsBack() {
  RecordingReporter reporter;
  TForm1 fresh(reporter);
  const InputSet defaults = InputsOf(fresh);
  QCOMPARE(defaults, DefaultInputSet(','));

  form_->Edit10->setText("1,5");
  form_->RadioGroup1->ClickItem(1);
  form_->PageControl1->setCurrentIndex(1);
  form_->CheckBox3->setChecked(true);
  form_->CheckBox2->setChecked(true);
  form_->ComboBox2->setEditText("500");
  QTest::mouseClick(form_->Button1, Qt::LeftButton);
  QCOMPARE(reporter_->reports, QStringList());
  form_->ReportAction()->trigger();
  QVERIFY(InputsOf(*form_) != defaults);

  // The typed inputs would be lost: the question comes, and they are dropped.
  AnswerNextBox(QMessageBox::Discard);
  form_->NewAction()->trigger();
  QCOMPARE(InputsOf(*form_), defaults);
  // The window shows what goes with the defaults: the pipe, the first page, no rods.
  QVERIFY(form_->Edit11->isVisibleTo(form_));
  QVERIFY(!form_->Edit5->isVisibleTo(form_));
  QVERIFY(!form_->Edit13->isVisibleTo(form_));
  QCOMPARE(form_->PageControl1->currentIndex(), 0);
  // No results and no run to report, as at start.
  for (const QString& name : kResults) {
    QCOMPARE(form_->findChild<QLineEdit*>(name)->text(), QString());
  }
  QVERIFY(!form_->ReportAction()->isEnabled());
  QVERIFY(form_->Report()->Texts().title.contains("устарел"));
  QCOMPARE(form_->windowTitle(), "Заземление");
  QCOMPARE(reporter_->reports, QStringList());
  // And it calculates as a fresh window does.
  QTest::mouseClick(form_->Button1, Qt::LeftButton);
  QTest::mouseClick(fresh.Button1, Qt::LeftButton);
  for (const QString& name : kResults) {
    QCOMPARE(form_->findChild<QLineEdit*>(name)->text(), fresh.findChild<QLineEdit*>(name)->text());
  }
}

void FileMenuTest::NewAsksBeforeChangesAreLost() {
  const QString path = Saved("a.terrak");
  QVERIFY(form_->InputSets().Open(path));
  form_->Edit10->setText("0,7");
  QVERIFY(form_->isWindowModified());

  AnswerNextBox(QMessageBox::Cancel);
  form_->NewAction()->trigger();
  QCOMPARE(form_->Edit10->text(), "0,7");
  QCOMPARE(form_->InputSets().Path(), QFileInfo(path).absoluteFilePath());

  AnswerNextBox(QMessageBox::Discard);
  form_->NewAction()->trigger();
  QCOMPARE(form_->Edit10->text(), "0,8");
  QCOMPARE(form_->InputSets().Path(), QString());
  QVERIFY(!form_->isWindowModified());
  // The file keeps what it had.
  QVERIFY(form_->InputSets().Open(path));
  QCOMPARE(form_->Edit10->text(), "0,5");
}

// The additions stand among the File menu's items; the window's own keep their captions.
void FileMenuTest::MenuOrderAndKeys() {
  QStringList captions;
  for (QAction* action : form_->FileMenu()->actions()) captions << action->text();
  QCOMPARE(captions, (QStringList{"Новый", "Открыть…", "Последние файлы", "Сохранить",
                                  "Сохранить как…", "", "Отчёт…", "", "Exit"}));
  QCOMPARE(form_->NewAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
  // Nothing opened yet: nothing to offer.
  QCOMPARE(RecentItems(*form_), QStringList());
  QVERIFY(!form_->RecentMenu()->menuAction()->isEnabled());
}

void FileMenuTest::RecentFilesNewestFirst() {
  QStringList paths;
  for (int i = 0; i < 10; ++i) paths << Saved(QString("f%1.terrak").arg(i));
  for (const QString& path : paths) QVERIFY(form_->InputSets().Open(path));
  QStringList newest;
  for (int i = 9; i >= 2; --i) newest << QFileInfo(paths[i]).absoluteFilePath();
  QCOMPARE(RecentItems(*form_), newest);
  QVERIFY(form_->RecentMenu()->menuAction()->isEnabled());
  // Opened again, a file comes to the front once; a save puts its file there too.
  QVERIFY(form_->InputSets().Open(paths[5]));
  QCOMPARE(RecentItems(*form_).value(0), QFileInfo(paths[5]).absoluteFilePath());
  QCOMPARE(RecentItems(*form_).count(QFileInfo(paths[5]).absoluteFilePath()), 1);
  const QString saved = dir_.filePath("saved.terrak");
  QVERIFY(form_->InputSets().SaveAs(saved));
  QCOMPARE(RecentItems(*form_).value(0), QFileInfo(saved).absoluteFilePath());
  QCOMPARE(RecentItems(*form_).size(), kMaxRecentFiles);
  // Each item names its file and folder, the first with the digit 1.
  const QString first = form_->RecentMenu()->actions().value(0)->text();
  QVERIFY2(
      first.startsWith("&1 saved.terrak") && first.contains(QDir::toNativeSeparators(dir_.path())),
      qPrintable(first));
  // Kept between runs: another window reads the same list.
  RecordingReporter reporter;
  TForm1 later(reporter);
  QCOMPARE(RecentItems(later), RecentItems(*form_));
}

void FileMenuTest::RecentFileThatIsGone() {
  const QString kept = Saved("kept.terrak");
  const QString gone = Saved("gone.terrak");
  QVERIFY(form_->InputSets().Open(kept));
  QVERIFY(form_->InputSets().Open(gone));
  QVERIFY(QFile::remove(gone));
  QCOMPARE(RecentItems(*form_).size(), 2);
  form_->RecentMenu()->actions().value(0)->trigger();
  QCOMPARE(reporter_->reports.size(), 1);
  QCOMPARE(reporter_->reports[0], "Файл «" +
                                      QDir::toNativeSeparators(QFileInfo(gone).absoluteFilePath()) +
                                      "» не найден; он убран из списка последних файлов.");
  QCOMPARE(RecentItems(*form_), QStringList{QFileInfo(kept).absoluteFilePath()});
  // The window stays with the file it had.
  QCOMPARE(form_->InputSets().Path(), QFileInfo(gone).absoluteFilePath());
}

void FileMenuTest::RecentFileOpens() {
  const QString path = Saved("recent.terrak");
  QVERIFY(form_->InputSets().Open(path));
  form_->NewAction()->trigger();
  QCOMPARE(form_->Edit10->text(), "0,8");
  QCOMPARE(RecentItems(*form_), QStringList{QFileInfo(path).absoluteFilePath()});
  form_->RecentMenu()->actions().value(0)->trigger();
  QCOMPARE(form_->Edit10->text(), "0,5");
  QCOMPARE(form_->InputSets().Path(), QFileInfo(path).absoluteFilePath());
  QCOMPARE(reporter_->reports, QStringList());
}

}  // namespace terrak

QTEST_MAIN(terrak::FileMenuTest)
#include "file_menu_test.moc"
