// Saved input sets: what is saved opens to the same results with either decimal mark, a bad file
// is refused with a message naming it and leaves the window exactly as it was, a failed save
// leaves the previous file whole, and the caption and the question before losing changes.
#include <sys/resource.h>
#include <unistd.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <functional>
#include <optional>

#include "calc/control_names.h"
#include "calc/grounding_input.h"
#include "inputset/defaults.h"
#include "inputset/saved_file.h"
#include "inputset/window_copy.h"
#include "numtext/extended.h"
#include "numtext/numtext.h"
#include "recording_reporter.h"
#include "support/decimal_mark_scope.h"
#include "ui/combo_box.h"
#include "ui/input_set_commands.h"
#include "ui/input_set_file.h"
#include "ui/main_window.h"
#include "ui/radio_group.h"
#include "ui/window_adapter.h"

namespace terrak {
// Sets the window as a worked example has it; decimal texts are given with ",".
using Example = std::function<void(TForm1&)>;
}  // namespace terrak

// The macro specialises a Qt template, so it has to stand at global scope and name the alias with
// its namespace. Without it Example could not be held in a QVariant, which is how addColumn and
// QFETCH carry the "example" column.
Q_DECLARE_METATYPE(terrak::Example)

namespace terrak {
namespace {

using Texts = QMap<QString, QString>;

// Results looks these up by object name as line edits and uses the pointer at once, so each entry
// must be the name of a QLineEdit in the window.
const QStringList kResults = {"Edit19", "Edit7",  "Edit8",  "Edit9", "Edit22",
                              "Edit14", "Edit20", "Edit21", "Edit18"};

// The comma is turned into the mark in force at the moment of the call: under '.', "2,5" is typed
// as "2.5". The caller must therefore have set its DecimalMarkScope first. QString::replace
// changes its object in place, hence the copy.
void SetText(TForm1& form, const char* name, const QString& text) {
  form.findChild<QLineEdit*>(name)->setText(QString(text).replace(',', QChar(DecimalMark())));
}

// Everything a person sees of the inputs and results, for "left exactly as it was".
Texts Everything(TForm1& form) {
  Texts texts;
  for (QLineEdit* edit : form.findChildren<QLineEdit*>()) {
    // Fields without a name are left out, since they would share one empty key and overwrite each
    // other in the map.
    if (!edit->objectName().isEmpty()) texts[edit->objectName()] = edit->text();
  }
  WindowAdapter window(form);
  // Choices and switches are read the way a save reads them, through the adapter, so the
  // comparison covers the state that would be written as well as the texts shown.
  const InputSet set = TakeInputSet(window, DecimalMark());
  for (int i = 0; i < kChoiceCount; ++i)
    texts[QString("choice %1").arg(i)] = QString::number(set.chosen[i]);
  for (int i = 0; i < kSwitchCount; ++i)
    texts[QString("switch %1").arg(i)] = set.checked[i] ? "1" : "0";
  texts["title"] = form.windowTitle();
  texts["modified"] = form.isWindowModified() ? "1" : "0";
  // isVisibleTo asks whether the field would show if the form did, so the entry does not depend on
  // the form being on screen.
  texts["rods shown"] = form.Edit13->isVisibleTo(&form) ? "1" : "0";
  return texts;
}

// The results are kept as text under their field names. Comparing two such maps with QCOMPARE
// fails on a difference in formatting as well as in value.
Texts Results(TForm1& form) {
  Texts texts;
  for (const QString& name : kResults) texts[name] = form.findChild<QLineEdit*>(name)->text();
  return texts;
}

// Waits for the next application-modal box, then presses the button with the given role.
void AnswerNextBox(QMessageBox::StandardButton answer, QString* text = nullptr, int tries = 500) {
  // Must be called before the action that opens the box, because that action blocks in the box's
  // own event loop and this timer fires inside it. With the default 500 tries it looks 501 times,
  // 10 ms apart, so about 5 seconds. After that it gives up without a failure and leaves text
  // untouched.
  QTimer::singleShot(10, [answer, text, tries] {
    // The cast gives null when no modal widget is up and also when the modal widget is of another
    // kind; both count as "not yet".
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) {
      if (tries > 0) AnswerNextBox(answer, text, tries - 1);
      return;
    }
    // Copied before the click, because the click ends the box. The caller's string has to outlive
    // the timer, since it is written through a pointer.
    if (text) *text = box->text();
    QTest::mouseClick(box->button(answer), Qt::LeftButton);
  });
}

}  // namespace

// QtTest runs init and cleanup around each data row, so every row has its own reporter, its own
// list of forms and a decimal mark that starts as ','. The temporary folder alone is shared, so
// files written by one row are still there in the next.
class InputSetTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { ResetArithmetic(); }
  void init();
  void cleanup();

  void SaveOpenCalculateGivesTheSameTexts_data();
  void SaveOpenCalculateGivesTheSameTexts();
  void SavedFileHoldsEveryKeyAsTyped();
  void BadFileIsRefused_data();
  void BadFileIsRefused();
  void FailedSaveKeepsThePreviousFile_data();
  void FailedSaveKeepsThePreviousFile();
  void CaptionNamesTheFile();
  void TheVerticalPageOpensWithoutRods();
  void TheLevelAndTheObjectsNameAreKept();
  void ClosingOverChangesAsks();

 private:
  TForm1* NewForm();

  QTemporaryDir dir_;
  // Optional so that the scope can begin in init and end in cleanup instead of living as long as
  // the test object.
  std::optional<DecimalMarkScope> mark_;
  // Owned here: made in init, deleted in cleanup. The forms are built with a reference to it.
  RecordingReporter* reporter_ = nullptr;
  // Owns each form that NewForm hands out; tests must not delete them.
  QList<TForm1*> forms_;
};

void InputSetTest::init() {
  mark_.emplace(',');
  // A new reporter for each row, so a test that expects exactly one report counts its own messages
  // and not those of an earlier row.
  reporter_ = new RecordingReporter;
}

void InputSetTest::cleanup() {
  // The forms go first because they were given a reference to the reporter, and the mark is reset
  // last, after the forms that ran under it. Clearing the list keeps the next cleanup from
  // deleting the same forms again.
  qDeleteAll(forms_);
  forms_.clear();
  delete reporter_;
  mark_.reset();
}

TForm1* InputSetTest::NewForm() {
  auto* form = new TForm1(*reporter_);
  // Registered before anything can fail: QVERIFY and QCOMPARE return from the test at once, and
  // cleanup still deletes the form.
  forms_ << form;
  form->show();
  return form;
}

// Six examples, each with two marks for saving and two for opening, make 24 rows. An example is
// stored as a function and not as a finished window, so it runs later under the row's own mark.
void InputSetTest::SaveOpenCalculateGivesTheSameTexts_data() {
  QTest::addColumn<Example>("example");
  QTest::addColumn<QChar>("saved_with");
  QTest::addColumn<QChar>("opened_with");
  const std::pair<const char*, Example> examples[] = {
      {"defaults", [](TForm1&) {}},
      {"natural grounding of 1 ohm", [](TForm1& f) { f.CheckBox2->setChecked(true); }},
      {"two rods of 2 m, 0,5 cm, 100 ohm-m",
       [](TForm1& f) {
         f.CheckBox3->setChecked(true);
         SetText(f, "Edit13", "2");
         SetText(f, "Edit12", "0,5");
         f.ComboBox1->SetItemIndex(0);
       }},
      {"one rod in 1000 ohm-m",
       [](TForm1& f) {
         f.CheckBox3->setChecked(true);
         SetText(f, "Edit13", "1");
         // Item 2 of the list "100", "500", "1000", which gives the 1000 ohm-m of the row's name.
         f.ComboBox1->SetItemIndex(2);
       }},
      {"strip and a rectangular contour",
       [](TForm1& f) {
         f.RadioGroup1->SetItemIndex(1);
         // The click handler is called by hand after the index is set, so the example does not
         // rely on SetItemIndex to run it.
         f.RadioGroup1Click();
         f.PageControl1->setCurrentIndex(1);
         f.RadioGroup2->SetItemIndex(1);
         f.RadioGroup2Click();
         SetText(f, "Edit16", "2,5");
         SetText(f, "Edit17", "1,5");
       }},
      {"vertical angle steel, typed resistivity",
       [](TForm1& f) {
         f.PageControl1->setCurrentIndex(2);
         f.CheckBox1->setChecked(true);
         // 150 is not among the list's items, so this row covers a value that must travel as text
         // and not as an item's index.
         f.ComboBox2->setEditText("150");
         SetText(f, "Edit10", "0,75");
       }},
  };
  for (const auto& [name, example] : examples) {
    for (const char saved : {',', '.'}) {
      for (const char opened : {',', '.'}) {
        // Both marks go into the name to keep the rows apart, as in "defaults, saved with ',',
        // opened with '.'".
        QTest::addRow("%s, saved with '%c', opened with '%c'", name, saved, opened)
            << example << QChar(saved) << QChar(opened);
      }
    }
  }
}

void InputSetTest::SaveOpenCalculateGivesTheSameTexts() {
  QFETCH(Example, example);
  QFETCH(QChar, saved_with);
  QFETCH(QChar, opened_with);
  const QString path = dir_.filePath("example.terrak");
  // The rows share this path. Removing the file makes sure that what is opened below was written
  // by this row's own save.
  QFile::remove(path);

  const DecimalMarkScope saved_mark(saved_with.toLatin1());
  TForm1* first = NewForm();
  example(*first);
  WindowAdapter first_window(*first);
  // Taken before the calculation, which may write back into an input; this way it describes the
  // same moment as the saved file.
  const InputSet typed = TakeInputSet(first_window, DecimalMark());
  QVERIFY(first->InputSets().SaveAs(path));
  QTest::mouseClick(first->Button1, Qt::LeftButton);
  const Texts expected = Results(*first);

  // Nested inside the first scope. Locals are destroyed in reverse order, so this one ends first,
  // then saved_mark, and both before cleanup resets mark_.
  const DecimalMarkScope opened_mark(opened_with.toLatin1());
  TForm1* second = NewForm();
  QVERIFY(second->InputSets().Open(path));
  QCOMPARE(reporter_->reports, QStringList());
  WindowAdapter second_window(*second);
  const InputSet opened = TakeInputSet(second_window, DecimalMark());
  for (int i = 0; i < kInputCount; ++i) {
    // Inputs come back with the mark in force on opening: "0,5" saved under ',' and opened under
    // '.' must read "0.5". With equal marks the replacement changes nothing.
    QCOMPARE(QString::fromStdString(opened.texts[i]),
             QString::fromStdString(typed.texts[i]).replace(saved_with, opened_with));
  }
  QCOMPARE(opened.chosen, typed.chosen);
  QCOMPARE(opened.checked, typed.checked);
  QTest::mouseClick(second->Button1, Qt::LeftButton);
  QCOMPARE(reporter_->reports, QStringList());
  // Compared without any replacement, because the result texts are expected to be the same under
  // either mark.
  QCOMPARE(Results(*second), expected);
  // Two windows that calculated nothing would compare equal above; a filled Edit9 shows that a
  // calculation took place.
  QVERIFY(!expected["Edit9"].isEmpty());
}

void InputSetTest::SavedFileHoldsEveryKeyAsTyped() {
  TForm1* form = NewForm();
  form->Edit10->setText("0,8x");  // a text the calculation would reject is kept as typed
  const QString path = dir_.filePath("keys.terrak");
  QVERIFY(form->InputSets().SaveAs(path));
  QFile file(path);
  QVERIFY(file.open(QIODevice::ReadOnly));
  const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
  QCOMPARE(object.value("format").toString(), "terrak-input-set");
  QCOMPARE(object.value("version").toInt(), 3);
  QCOMPARE(object.value("decimal_mark").toString(), ",");
  QCOMPARE(object.value("depth").toString(), "0,8x");
  QCOMPARE(object.value("electrode_diameter").toString(), "1,4273");
  QCOMPARE(object.value("section").toString(), "pipe");
  QCOMPARE(object.value("layout").toString(), "horizontal");
  QCOMPARE(object.value("rod_soil_resistivity").toString(), "100");
  // Compared as a QJsonValue because toBool() would turn a missing key into false as well and hide
  // its absence.
  QCOMPARE(object.value("reinforce"), QJsonValue(false));
  for (int i = 0; i < kInputCount; ++i) {
    // The cast relies on Field counting from 0 without gaps. A missing key or a bare number fails
    // isString.
    QVERIFY(object.value(QString::fromLatin1(Key(static_cast<Field>(i)))).isString());
  }
  QCOMPARE(object.value("resistance_limit").toString(), "");
  QCOMPARE(object.value("limit_applies_to").toString(), "installation");
  // The exact count catches a key the checks above do not ask for. It has to change whenever the
  // writer gains or loses a key outside the three counted groups.
  QCOMPARE(object.size(), 7 + kInputCount + kChoiceCount + kSwitchCount);
}

void InputSetTest::BadFileIsRefused_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QString>("problem");
  // Made by the real writer from the defaults, so each row built by the helper differs from a
  // well-formed file in a single key.
  const QByteArray good = QByteArray::fromStdString(WriteSavedFile(DefaultInputSet(',')));
  auto with = [&](const QString& key, const QJsonValue& value) {
    // Parsed afresh on each call, so one row's change does not carry over into the next. An
    // undefined value stands for "drop this key", which lets the same helper make the missing-key
    // rows.
    QJsonObject object = QJsonDocument::fromJson(good).object();
    if (value.isUndefined()) {
      object.remove(key);
    } else {
      object.insert(key, value);
    }
    return QJsonDocument(object).toJson();
  };
  QTest::newRow("empty") << QByteArray() << "файл пуст";
  QTest::newRow("blank lines") << QByteArray("\n \n") << "файл пуст";
  QTest::newRow("not JSON") << QByteArray("depth=0,8\n") << "не файл JSON";
  // Half of a JSON object lacks its closing brace, so the parser itself fails before any key is
  // looked at.
  QTest::newRow("cut short") << good.left(good.size() / 2) << "не файл JSON";
  QTest::newRow("a JSON array") << QByteArray("[1, 2]") << "не набор исходных данных";
  QTest::newRow("another program's file")
      << QByteArray(R"({"name": "report", "version": 1})") << "не набор исходных данных";
  // One above the 3 that the writer puts into a file.
  QTest::newRow("newer version") << with("version", 4) << "более новой версией";
  QTest::newRow("version as text") << with("version", "1") << "номер версии";
  QTest::newRow("version 0") << with("version", 0) << "номер версии";
  QTest::newRow("missing depth") << with("depth", QJsonValue::Undefined) << "нет значения «depth»";
  QTest::newRow("missing switch") << with("reinforce", QJsonValue::Undefined)
                                  << "нет значения «reinforce»";
  QTest::newRow("missing decimal mark")
      << with("decimal_mark", QJsonValue::Undefined) << "нет значения «decimal_mark»";
  // Inputs are stored as strings so that they keep what was typed; a number is refused even though
  // 0.8 is a usable depth.
  QTest::newRow("depth as a number") << with("depth", 0.8) << "«depth» должно быть строкой";
  QTest::newRow("switch as text") << with("reinforce", "true") << "«reinforce» должно быть true";
  QTest::newRow("unknown section") << with("section", "tube") << "«tube» для «section»";
  QTest::newRow("rods' soil as a number")
      << with("rod_soil_resistivity", 100) << "«rod_soil_resistivity» должно быть строкой";
  QTest::newRow("odd decimal mark") << with("decimal_mark", ";") << "знак десятичной дроби";
}

void InputSetTest::BadFileIsRefused() {
  QFETCH(QByteArray, bytes);
  QFETCH(QString, problem);
  TForm1* form = NewForm();
  // The window is moved away from the defaults that most rows' files carry: rods on, depth "0,9",
  // results filled in. A load that applied some values before refusing would, for instance, turn
  // the depth back to "0,8" and show up below.
  form->CheckBox3->setChecked(true);
  form->Edit10->setText("0,9");
  QTest::mouseClick(form->Button1, Qt::LeftButton);
  const Texts before = Everything(*form);

  const QString path = dir_.filePath("bad input.terrak");
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
  // Closed first, so that the bytes are on disk when Open reads them.
  file.close();
  QVERIFY(!form->InputSets().Open(path));
  QCOMPARE(reporter_->reports.size(), 1);
  const QString shown = reporter_->reports[0];
  QVERIFY2(shown.contains("«bad input.terrak»") && shown.contains(problem), qPrintable(shown));
  QCOMPARE(Everything(*form), before);
  // The refused path is not taken over, so the window still has no file of its own.
  QCOMPARE(form->InputSets().Path(), QString());
}

void InputSetTest::FailedSaveKeepsThePreviousFile_data() {
  QTest::addColumn<QString>("cause");
  QTest::newRow("the disk fills up while writing") << "size limit";
  QTest::newRow("the folder is a file") << "not a folder";
  // Root is not held back by folder permissions, so the save would succeed and the row would fail
  // for the wrong reason.
  if (geteuid() != 0) QTest::newRow("read-only folder") << "read-only folder";
}

void InputSetTest::FailedSaveKeepsThePreviousFile() {
  QFETCH(QString, cause);
  // The first eight characters of the row's name give "save-the disk", "save-the fold" and
  // "save-read-onl". A new row must differ within those eight, or it would share a folder with
  // another.
  const QString folder = dir_.filePath("save-" + QString(QTest::currentDataTag()).left(8));
  QVERIFY(QDir().mkpath(folder));
  QString path = folder + "/set.terrak";
  TForm1* form = NewForm();
  QVERIFY(form->InputSets().SaveAs(path));
  QFile saved(path);
  QVERIFY(saved.open(QIODevice::ReadOnly));
  const QByteArray previous = saved.readAll();
  saved.close();
  // The new content has to differ from the saved one, otherwise an overwritten file could not be
  // told from an untouched one.
  form->Edit10->setText("1,25");
  const Texts before = Everything(*form);

  bool saved_ok = true;
  if (cause == "size limit") {
    // Writes past 64 bytes fail as on a full disk; the set is several hundred bytes.
    std::signal(SIGXFSZ, SIG_IGN);
    // With the signal ignored, a write beyond the limit returns an error; its default action would
    // end the test process.
    rlimit old_limit{};
    getrlimit(RLIMIT_FSIZE, &old_limit);
    rlimit limit = old_limit;
    // Just the soft limit is lowered. An unprivileged process may raise it again up to the hard
    // limit, but could not raise a lowered hard limit.
    limit.rlim_cur = 64;
    setrlimit(RLIMIT_FSIZE, &limit);
    saved_ok = form->InputSets().Save();
    // The limit holds for the whole process, so it is put back before any check can return early.
    setrlimit(RLIMIT_FSIZE, &old_limit);
  } else if (cause == "not a folder") {
    // A plain file stands where the path needs a folder, so nothing can be created beneath it.
    QFile blocker(folder + "/plain");
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    saved_ok = form->InputSets().SaveAs(folder + "/plain/set.terrak");
  } else {
    // No entry can be added or replaced in the folder, while set.terrak itself stays writable. A
    // save that wrote over the file in place would succeed here and fail the test.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    saved_ok = form->InputSets().Save();
    // Write permission returns before the checks, so an early return does not leave a folder that
    // the temporary directory cannot empty.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  QVERIFY(!saved_ok);
  QCOMPARE(reporter_->reports.size(), 1);
  QVERIFY2(reporter_->reports[0].startsWith("Не удалось сохранить файл «"),
           qPrintable(reporter_->reports[0]));
  QVERIFY(saved.open(QIODevice::ReadOnly));
  QCOMPARE(saved.readAll(), previous);
  // No half-written file is left behind either.
  QStringList left = QDir(folder).entryList(QDir::Files);
  // This file is the test's own, made in the "not a folder" case; for the other rows the call
  // removes nothing.
  left.removeAll("plain");
  QCOMPARE(left, QStringList{"set.terrak"});
  QCOMPARE(Everything(*form), before);
  // A failed save must not count as a save: the change to the depth is still unsaved.
  QVERIFY(form->InputSets().Modified());
}

void InputSetTest::CaptionNamesTheFile() {
  TForm1* form = NewForm();
  QCOMPARE(form->windowTitle(), "Заземление");
  const QString path = dir_.filePath("стройка 7.terrak");
  QVERIFY(form->InputSets().SaveAs(path));
  // windowTitle() returns the raw text. "[*]" is Qt's placeholder, drawn as an asterisk while
  // isWindowModified() is true and as nothing otherwise.
  QCOMPARE(form->windowTitle(), "стройка 7.terrak[*] — Заземление");
  QVERIFY(!form->isWindowModified());
  form->Edit10->setText("1");
  QVERIFY(form->isWindowModified());
  // A calculation's write-back into an input is no change to the set.
  QVERIFY(form->InputSets().Save());
  form->RadioGroup1->SetItemIndex(1);
  form->RadioGroup1Click();
  QVERIFY(form->isWindowModified());
  // Saving after the switch to the strip clears the flag, so a flag set after the click below
  // could come from the calculation alone.
  QVERIFY(form->InputSets().Save());
  QTest::mouseClick(form->Button1, Qt::LeftButton);
  QVERIFY(!form->isWindowModified());
  QCOMPARE(reporter_->reports, QStringList());
}

// The vertical page offers no rods: a file that checks them there, written by hand, opens with
// them off, their fields hidden, and a calculation that leaves their results empty.
void InputSetTest::TheVerticalPageOpensWithoutRods() {
  InputSet set = DefaultInputSet(',');
  set.Chosen(Choice::Layout) = static_cast<int>(TElectrodeLayout::elVertical);
  set.Checked(Switch::Reinforce) = true;
  const QString path = dir_.filePath("vertical rods.terrak");
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(QByteArray::fromStdString(WriteSavedFile(set)));
  file.close();

  TForm1* form = NewForm();
  // A calculation with rods fills their result fields first. That makes the empty fields further
  // down proof that old results were cleared and not that they were never written.
  form->CheckBox3->setChecked(true);
  QTest::mouseClick(form->Button1, Qt::LeftButton);
  QVERIFY(!form->Edit20->text().isEmpty());
  QVERIFY(form->InputSets().Open(path));
  // The layout's number doubles as the index of its tab page.
  QCOMPARE(form->PageControl1->currentIndex(), static_cast<int>(TElectrodeLayout::elVertical));
  QVERIFY(!form->CheckBox3->isChecked());
  QVERIFY(!form->CheckBox3->isVisibleTo(form));
  QVERIFY(!form->Edit13->isVisibleTo(form));
  QTest::mouseClick(form->Button1, Qt::LeftButton);
  QCOMPARE(reporter_->reports, QStringList());
  // The result is written with a full stop although the mark in force is ','.
  QCOMPARE(form->Edit22->text(), "89.69463296");
  for (QLineEdit* rod : {form->Edit14, form->Edit20, form->Edit21, form->Edit18}) {
    QCOMPARE(rod->text(), QString());
  }
  // Back on a page that offers them, the rods stay off as the file is read: no hidden state.
  form->PageControl1->setCurrentIndex(0);
  QVERIFY(!form->CheckBox3->isChecked());
}

// The two inputs beside the window's controls are saved and opened with the rest, and changing
// either is a change to the set.
void InputSetTest::TheLevelAndTheObjectsNameAreKept() {
  TForm1* first = NewForm();
  const QString path = dir_.filePath("extras.terrak");
  // Saved once before the changes, so the set starts unmodified and the later Save() calls have a
  // path to write to.
  QVERIFY(first->InputSets().SaveAs(path));
  first->SetLevel(ProtectionLevel::II);
  QVERIFY(first->InputSets().Modified());
  // Saving between the two changes clears the flag, so the next Modified() answers for the name
  // alone.
  QVERIFY(first->InputSets().Save());
  first->SetObjectName("Котельная №2");
  QVERIFY(first->InputSets().Modified());
  QVERIFY(first->InputSets().Save());

  TForm1* second = NewForm();
  // Attached before Open so that it sees the signals sent while the file's values are put in; two
  // are expected, for a file that changes both level and name.
  QSignalSpy changed(second, &TForm1::ExtrasChanged);
  QVERIFY(second->InputSets().Open(path));
  QCOMPARE(second->Level(), ProtectionLevel::II);
  QCOMPARE(second->ObjectName(), "Котельная №2");
  QVERIFY(!second->InputSets().Modified());
  QCOMPARE(changed.count(), 2);
  QCOMPARE(reporter_->reports, QStringList());
}

void InputSetTest::ClosingOverChangesAsks() {
  TForm1* form = NewForm();
  // No file in use: closing asks too, since the typed inputs would be lost.
  form->Edit10->setText("1");
  // Armed before close(), which does not return until the box is answered.
  AnswerNextBox(QMessageBox::Discard);
  QVERIFY(form->close());
  // The closed form is hidden, not destroyed, so the same window serves the next case.
  form->show();
  const QString path = dir_.filePath("asked.terrak");
  QVERIFY(form->InputSets().SaveAs(path));
  form->Edit10->setText("1,5");

  QString question;
  AnswerNextBox(QMessageBox::Cancel, &question);
  QVERIFY(!form->close());
  QVERIFY(question.contains("«asked.terrak»"));
  QVERIFY(form->isVisible());

  AnswerNextBox(QMessageBox::Save);
  QVERIFY(form->close());
  // Read back from disk and not from the window, to show that the answer Save really wrote the
  // file before closing.
  const OpenedInputSet reread = ReadInputSetFile(path, ',');
  QVERIFY(reread.set);
  QCOMPARE(QString::fromStdString(reread.set->Text(Field::Depth)), "1,5");

  form->show();
  form->Edit10->setText("2");
  AnswerNextBox(QMessageBox::Discard);
  QVERIFY(form->close());
  // The window held "2", but Discard must leave the "1,5" of the previous save in the file.
  QCOMPARE(QString::fromStdString(ReadInputSetFile(path, ',').set->Text(Field::Depth)), "1,5");
}

}  // namespace terrak

QTEST_MAIN(terrak::InputSetTest)
#include "input_set_test.moc"
