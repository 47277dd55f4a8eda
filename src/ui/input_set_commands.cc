#include "ui/input_set_commands.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

#include "inputset/defaults.h"
#include "inputset/window_copy.h"
#include "numtext/numtext.h"
#include "ui/error_report.h"
#include "ui/input_set_file.h"
#include "ui/main_window.h"
#include "ui/window_adapter.h"

namespace terrak {

namespace {

constexpr char kCaption[] = "Заземление";

QString FileFilter() {
  return QStringLiteral("Исходные данные (*.terrak);;Все файлы (*)");
}

}  // namespace

InputSetCommands::InputSetCommands(TForm1& form, ErrorReporter& reporter)
    : QObject(&form), form_(form), reporter_(reporter), settled_(Current()) {}

InputSet InputSetCommands::Current() {
  WindowAdapter window(form_);
  InputSet set = TakeInputSet(window, DecimalMark());
  set.protection_level = form_.Level();
  set.object_name = form_.ObjectName().toStdString();
  return set;
}

void InputSetCommands::Settle(const QString& path) {
  settled_ = Current();
  SetState(path, false);
}

bool InputSetCommands::Open(const QString& path) {
  const OpenedInputSet opened = ReadInputSetFile(path, DecimalMark());
  if (!opened.set) {
    reporter_.Report(opened.problem);
    return false;
  }
  WindowAdapter window(form_);
  PutInputSet(*opened.set, window);
  form_.SetLevel(opened.set->protection_level);
  form_.SetObjectName(QString::fromStdString(opened.set->object_name));
  // The previous run's results and checks belong to other inputs.
  form_.ForgetCalculation();
  // As the window shows it: a switch the page does not offer stays off.
  Settle(QFileInfo(path).absoluteFilePath());
  recent_.Add(path_);
  return true;
}

void InputSetCommands::New() {
  WindowAdapter window(form_);
  const InputSet defaults = DefaultInputSet(DecimalMark());
  PutInputSet(defaults, window);
  form_.SetLevel(defaults.protection_level);
  form_.SetObjectName(QString::fromStdString(defaults.object_name));
  form_.ForgetCalculation();
  Settle(QString());
}

bool InputSetCommands::Save() {
  if (path_.isEmpty()) {
    SaveAsChosen();
    return path_.isEmpty() ? false : !modified_;
  }
  return SaveAs(path_);
}

bool InputSetCommands::SaveAs(const QString& path) {
  const InputSet set = Current();
  const QString problem = WriteInputSetFile(path, set);
  if (!problem.isEmpty()) {
    reporter_.Report(problem);
    return false;
  }
  settled_ = set;
  SetState(QFileInfo(path).absoluteFilePath(), false);
  recent_.Add(path_);
  return true;
}

void InputSetCommands::NewChosen() {
  if (MayDropChanges()) New();
}

void InputSetCommands::OpenChosen() {
  if (!MayDropChanges()) return;
  const QString path = QFileDialog::getOpenFileName(
      &form_, QStringLiteral("Открыть исходные данные"),
      path_.isEmpty() ? QString() : QFileInfo(path_).absolutePath(), FileFilter());
  if (!path.isEmpty()) Open(path);
}

void InputSetCommands::OpenRecentChosen(const QString& path) {
  if (!QFileInfo::exists(path)) {
    recent_.Remove(path);
    reporter_.Report(QStringLiteral("Файл «%1» не найден; он убран из списка последних файлов.")
                         .arg(QDir::toNativeSeparators(path)));
    return;
  }
  if (MayDropChanges()) Open(path);
}

void InputSetCommands::FillRecentMenu(QMenu& menu) {
  menu.clear();
  const QStringList paths = recent_.Paths();
  for (int i = 0; i < paths.size(); ++i) {
    const QFileInfo file(paths[i]);
    // "&1" lets the digit choose the item; "&&" keeps an ampersand of a name.
    QString caption = QStringLiteral("&%1 %2  (%3)")
                          .arg(i + 1)
                          .arg(QString(file.fileName()).replace('&', QStringLiteral("&&")),
                               QString(QDir::toNativeSeparators(file.absolutePath()))
                                   .replace('&', QStringLiteral("&&")));
    QAction* action = menu.addAction(caption);
    action->setData(paths[i]);
    const QString path = paths[i];
    connect(action, &QAction::triggered, this, [this, path] { OpenRecentChosen(path); });
  }
  menu.menuAction()->setEnabled(!paths.isEmpty());
}

void InputSetCommands::SaveChosen() {
  Save();
}

void InputSetCommands::SaveAsChosen() {
  QString path = QFileDialog::getSaveFileName(&form_, QStringLiteral("Сохранить исходные данные"),
                                              path_, FileFilter());
  if (path.isEmpty()) return;
  if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".terrak");
  SaveAs(path);
}

bool InputSetCommands::MayDropChanges() {
  // Without a file the set is compared with the defaults: typed inputs are lost just the same.
  if (!modified_) return true;
  const QString question =
      path_.isEmpty()
          ? QStringLiteral("Сохранить исходные данные?")
          : QStringLiteral("Исходные данные в файле «%1» изменены. Сохранить изменения?")
                .arg(QFileInfo(path_).fileName());
  QMessageBox box(QMessageBox::Question, form_.windowTitle().remove(QStringLiteral("[*]")),
                  question, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, &form_);
  box.button(QMessageBox::Save)->setText(QStringLiteral("Сохранить"));
  box.button(QMessageBox::Discard)->setText(QStringLiteral("Не сохранять"));
  box.button(QMessageBox::Cancel)->setText(QStringLiteral("Отмена"));
  box.setDefaultButton(QMessageBox::Save);
  switch (box.exec()) {
    case QMessageBox::Save:
      return Save();
    case QMessageBox::Discard:
      return true;
    default:
      return false;
  }
}

void InputSetCommands::InputsEdited() {
  const bool modified = Current() != settled_;
  if (modified != modified_) SetState(path_, modified);
}

void InputSetCommands::KeepWrittenInputs(const std::vector<Field>& fields) {
  WindowAdapter window(form_);
  for (const Field field : fields) {
    if (static_cast<int>(field) < kInputCount) settled_.Text(field) = window.Text(field);
  }
}

void InputSetCommands::SetState(const QString& path, bool modified) {
  path_ = path;
  modified_ = modified;
  const QString caption = QString::fromUtf8(kCaption);
  form_.setWindowTitle(
      path_.isEmpty() ? caption
                      : QStringLiteral("%1[*] — %2").arg(QFileInfo(path_).fileName(), caption));
  form_.setWindowModified(modified_ && !path_.isEmpty());
}

}  // namespace terrak
