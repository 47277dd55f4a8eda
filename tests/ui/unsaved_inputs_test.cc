// Typed inputs are never lost without a question: "Новый", "Exit", "Выход", the close box and
// opening another file ask whenever the window's set differs from the one last opened or saved,
// or, without a file, from the defaults. And a file opened leaves nothing of the run before it.
#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "inputset/defaults.h"
#include "inputset/window_copy.h"
#include "support/main_window_fixture.h"
#include "ui/checks_line.h"
#include "ui/close_button.h"
#include "ui/input_set_commands.h"
#include "ui/input_set_file.h"
#include "ui/stale_result.h"
#include "ui/window_adapter.h"

namespace terrak {
namespace {

// Answers every application-modal box that opens while it lives with one button, and keeps
// each box's text.
class BoxAnswerer {
 public:
  explicit BoxAnswerer(QMessageBox::StandardButton answer) {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this, answer] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || box->button(answer) == nullptr) return;
      questions << box->text();
      titles << box->windowTitle();
      box->button(answer)->click();
    });
    timer_.start();
  }

  QStringList questions;
  QStringList titles;

 private:
  QTimer timer_;
};

// Answers the next file dialog with `path`, or cancels it when `path` is empty.
void AnswerNextFileDialog(const QString& path, int tries = 500) {
  QTimer::singleShot(10, [path, tries] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) {
      if (tries > 0) AnswerNextFileDialog(path, tries - 1);
      return;
    }
    if (path.isEmpty()) {
      dialog->reject();
      return;
    }
    dialog->selectFile(path);
    QDialog* as_dialog = dialog;  // accept() is public as QDialog's
    as_dialog->accept();
  });
}

enum class Way { New, ExitMenu, ExitButton, CloseBox, OpenRecent };

// What each way does when nothing stops it: whether the window closes.
bool Closes(Way way) {
  return way == Way::ExitMenu || way == Way::ExitButton || way == Way::CloseBox;
}

const QStringList kResults = {"Edit19", "Edit7",  "Edit8",  "Edit9", "Edit22",
                              "Edit14", "Edit20", "Edit21", "Edit18"};

}  // namespace

class UnsavedInputsTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void EveryWayOutAsksInAnUntitledWindow_data();
  void EveryWayOutAsksInAnUntitledWindow();
  void NothingToLoseAsksNothing_data();
  void NothingToLoseAsksNothing();
  void SavingFromTheQuestionAsksForAFile_data();
  void SavingFromTheQuestionAsksForAFile();
  void OpeningAFileForgetsTheRunBefore();
  void ARefusedFileKeepsTheRun();

 private:
  // The fixture's window; `way` done to it as the user would.
  void Go(Way way);
  QString Saved(const QString& name, const QString& depth);

  QTemporaryDir dir_;
  std::unique_ptr<MainWindowFixture> window_;
  QString recent_;  // a file for Way::OpenRecent
};

void UnsavedInputsTest::init() {
  window_ = std::make_unique<MainWindowFixture>();
  QVERIFY(window_->Show());
  recent_ = Saved("other.terrak", "0,5");
}

void UnsavedInputsTest::cleanup() {
  window_.reset();
}

QString UnsavedInputsTest::Saved(const QString& name, const QString& depth) {
  InputSet set = DefaultInputSet(',');
  set.Text(Field::Depth) = depth.toStdString();
  const QString path = dir_.filePath(name);
  if (!WriteInputSetFile(path, set).isEmpty()) return QString();
  return path;
}

void UnsavedInputsTest::Go(Way way) {
  TForm1& form = window_->form;
  switch (way) {
    case Way::New:
      form.NewAction()->trigger();
      break;
    case Way::ExitMenu:
      form.Exit->trigger();
      break;
    case Way::ExitButton:
      QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
      break;
    case Way::CloseBox: {
      // What the window manager sends when the close box is pressed.
      QCloseEvent close;
      QCoreApplication::sendEvent(form.windowHandle(), &close);
      break;
    }
    case Way::OpenRecent:
      form.InputSets().OpenRecentChosen(recent_);
      break;
  }
}

void UnsavedInputsTest::EveryWayOutAsksInAnUntitledWindow_data() {
  QTest::addColumn<int>("way");
  QTest::addColumn<bool>("drop");
  const std::pair<Way, const char*> ways[] = {{Way::New, "Новый"},
                                              {Way::ExitMenu, "Exit"},
                                              {Way::ExitButton, "Выход"},
                                              {Way::CloseBox, "close box"},
                                              {Way::OpenRecent, "opening a recent file"}};
  for (const auto& [way, name] : ways) {
    QTest::addRow("%s, Отмена", name) << static_cast<int>(way) << false;
    QTest::addRow("%s, Не сохранять", name) << static_cast<int>(way) << true;
  }
}

// Six rays of 10 m typed into a window that has no file: every way that would lose them asks;
// "Отмена" keeps them and the window, "Не сохранять" goes on.
void UnsavedInputsTest::EveryWayOutAsksInAnUntitledWindow() {
  QFETCH(int, way);
  QFETCH(bool, drop);
  TForm1& form = window_->form;
  form.Edit2->setText("6");
  form.Edit3->setText("10");

  {
    const BoxAnswerer answer(drop ? QMessageBox::Discard : QMessageBox::Cancel);
    Go(static_cast<Way>(way));
    QCOMPARE(answer.questions, QStringList{"Сохранить исходные данные?"});
    QCOMPARE(answer.titles, QStringList{"Заземление"});
  }
  if (!drop) {
    QVERIFY(form.isVisible());
    QCOMPARE(form.Edit2->text(), "6");
    QCOMPARE(form.Edit3->text(), "10");
    QCOMPARE(form.InputSets().Path(), QString());
    return;
  }
  switch (static_cast<Way>(way)) {
    case Way::New:
      QCOMPARE(form.Edit2->text(), "1");
      QVERIFY(form.isVisible());
      break;
    case Way::OpenRecent:
      QCOMPARE(form.Edit10->text(), "0,5");
      QCOMPARE(form.InputSets().Path(), recent_);
      break;
    default:
      QTRY_VERIFY(!form.isVisible());
      break;
  }
  QCOMPARE(window_->reporter.reports, QStringList());
}

void UnsavedInputsTest::NothingToLoseAsksNothing_data() {
  QTest::addColumn<int>("way");
  QTest::addColumn<QString>("before");
  for (const auto& [way, name] : {std::pair{Way::New, "Новый"},
                                  {Way::ExitButton, "Выход"},
                                  {Way::CloseBox, "close box"},
                                  {Way::OpenRecent, "opening a recent file"}}) {
    for (const char* before : {"untouched", "typed and undone", "calculated", "saved"}) {
      QTest::addRow("%s, %s", name, before) << static_cast<int>(way) << before;
    }
  }
}

// The defaults of an untitled window, an edit undone, a calculation's own write-back and a set
// just saved are nothing to lose: the way out goes on without a question.
void UnsavedInputsTest::NothingToLoseAsksNothing() {
  QFETCH(int, way);
  QFETCH(QString, before);
  TForm1& form = window_->form;
  if (before == "typed and undone") {
    form.Edit10->setText("1,2");
    form.Edit10->setText("0,8");
  } else if (before == "calculated") {
    // A strip's equivalent diameter is written back into the diameter's box: no edit.
    const QString path = dir_.filePath("strip.terrak");
    InputSet strip = DefaultInputSet(',');
    strip.Chosen(Choice::Section) = 1;
    QVERIFY(WriteInputSetFile(path, strip).isEmpty());
    QVERIFY(form.InputSets().Open(path));
    const QString diameter = form.Edit11->text();
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QVERIFY(form.Edit11->text() != diameter);
  } else if (before == "saved") {
    form.Edit2->setText("3");
    QVERIFY(form.InputSets().SaveAs(dir_.filePath("saved.terrak")));
  }
  QVERIFY(!form.InputSets().Modified());

  const BoxAnswerer answer(QMessageBox::Cancel);
  Go(static_cast<Way>(way));
  QCOMPARE(answer.questions, QStringList());
  if (Closes(static_cast<Way>(way))) QTRY_VERIFY(!form.isVisible());
  if (static_cast<Way>(way) == Way::OpenRecent) QCOMPARE(form.InputSets().Path(), recent_);
  QCOMPARE(window_->reporter.reports, QStringList());
}

void UnsavedInputsTest::SavingFromTheQuestionAsksForAFile_data() {
  QTest::addColumn<bool>("chosen");
  QTest::newRow("a file chosen") << true;
  QTest::newRow("the file dialog cancelled") << false;
}

// "Сохранить" in an untitled window asks where; the inputs go there before the window closes,
// and a cancelled file dialog loses nothing.
void UnsavedInputsTest::SavingFromTheQuestionAsksForAFile() {
  QFETCH(bool, chosen);
  TForm1& form = window_->form;
  form.Edit2->setText("6");
  form.Edit3->setText("10");
  const QString path = dir_.filePath(QString("six rays, %1.terrak").arg(QTest::currentDataTag()));
  AnswerNextFileDialog(chosen ? path : QString());
  {
    const BoxAnswerer answer(QMessageBox::Save);
    form.Exit->trigger();
    QCOMPARE(answer.questions, QStringList{"Сохранить исходные данные?"});
  }
  if (!chosen) {
    QVERIFY(form.isVisible());
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(form.Edit2->text(), "6");
    return;
  }
  QTRY_VERIFY(!form.isVisible());
  const OpenedInputSet saved = ReadInputSetFile(path, ',');
  QVERIFY(saved.set);
  QCOMPARE(QString::fromStdString(saved.set->Text(Field::RayCount)), "6");
  QCOMPARE(QString::fromStdString(saved.set->Text(Field::RayLength)), "10");
}

// A file opened shows its own inputs and nothing of the run before: no results, dimmed or not,
// no checks line, no report to show.
void UnsavedInputsTest::OpeningAFileForgetsTheRunBefore() {
  TForm1& form = window_->form;
  form.CheckBox3->setChecked(true);
  QTest::mouseClick(form.Button1, Qt::LeftButton);
  QVERIFY(form.LastRun() != nullptr);
  QVERIFY(form.Checks() != nullptr);
  QVERIFY(!form.ChecksButton()->isHidden());
  QVERIFY(!form.Edit19->text().isEmpty());
  QVERIFY(form.InputSets().SaveAs(dir_.filePath("rods.terrak")));

  QVERIFY(form.InputSets().Open(recent_));
  for (const QString& name : kResults) {
    auto* result = form.findChild<QLineEdit*>(name);
    QVERIFY2(result->text().isEmpty(), qPrintable(name));
    QVERIFY2(!IsShownStale(result), qPrintable(name));
  }
  QVERIFY(form.LastRun() == nullptr);
  QVERIFY(form.Checks() == nullptr);
  QVERIFY(form.ChecksButton()->isHidden());
  QVERIFY(!form.ReportAction()->isEnabled());
  QVERIFY(!form.InputSets().Modified());
  // The file's own inputs calculate as usual.
  QTest::mouseClick(form.Button1, Qt::LeftButton);
  QVERIFY(!form.Edit19->text().isEmpty());
  QCOMPARE(window_->reporter.reports, QStringList());
}

// A file that is refused changes nothing: the run and its results stay.
void UnsavedInputsTest::ARefusedFileKeepsTheRun() {
  TForm1& form = window_->form;
  QTest::mouseClick(form.Button1, Qt::LeftButton);
  const QString total = form.Edit19->text();
  QVERIFY(!total.isEmpty());
  const QString bad = dir_.filePath("bad.terrak");
  QFile file(bad);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write("not an input set");
  file.close();
  QVERIFY(!form.InputSets().Open(bad));
  QCOMPARE(form.Edit19->text(), total);
  QVERIFY(form.LastRun() != nullptr);
  QVERIFY(form.ReportAction()->isEnabled());
  QCOMPARE(window_->reporter.reports.size(), 1);
}

}  // namespace terrak

QTEST_MAIN(terrak::UnsavedInputsTest)
#include "unsaved_inputs_test.moc"
