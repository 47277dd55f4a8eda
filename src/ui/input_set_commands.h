// The File menu's "Новый", "Открыть…", "Последние файлы", "Сохранить" and "Сохранить как…" for
// the main window: the file in use, whether the inputs changed since it was opened or saved, the
// caption that names it, the question before unsaved changes to it are lost, and the list of the
// files used last.
#pragma once

#include <QObject>
#include <QString>
#include <vector>

#include "calc/grounding_window.h"
#include "inputset/input_set.h"
#include "ui/recent_files.h"

class QMenu;

namespace terrak {

class ErrorReporter;
class TForm1;

class InputSetCommands : public QObject {
  Q_OBJECT

 public:
  InputSetCommands(TForm1& form, ErrorReporter& reporter);

  // Each reports its own problem and returns whether it did its work. Open and SaveAs take the
  // file's path; Open leaves the window as it was when the file is refused, and otherwise
  // empties the results and checks of the run before. A file opened or saved goes to the front
  // of the recent files.
  bool Open(const QString& path);
  bool Save();
  bool SaveAs(const QString& path);

  // The window's defaults again, no file in use, no results and no calculation to report.
  void New();

  // The menu items: ask for a path first, and before a new set or opening, for unsaved changes.
  void NewChosen();
  void OpenChosen();
  // A recent file; one that is gone is taken off the list, and the user told so.
  void OpenRecentChosen(const QString& path);
  void SaveChosen();
  void SaveAsChosen();

  // True when nothing would be lost: the set is as last opened, saved or made new (in a window
  // without a file, the defaults), or the user saved or chose to drop the changes.
  bool MayDropChanges();

  // An input of the window changed: the set is modified while it differs from the one last
  // opened, saved or made new (at start, the window's own).
  void InputsEdited();
  // The calculation wrote these fields: its write-backs into inputs are no change to the set.
  void KeepWrittenInputs(const std::vector<Field>& fields);

  // Fills `menu` with the recent files, newest first, each opening its file; disabled when there
  // are none.
  void FillRecentMenu(QMenu& menu);

  const QString& Path() const { return path_; }
  bool Modified() const { return modified_; }

 private:
  // The window's inputs with the two beside its controls, as they are saved.
  InputSet Current();
  // The window's set is the one in the file now (or, without a file, the one to compare with).
  void Settle(const QString& path);
  void SetState(const QString& path, bool modified);

  TForm1& form_;
  ErrorReporter& reporter_;
  QString path_;
  bool modified_ = false;
  InputSet settled_;  // as last opened, saved or made new
  RecentFiles recent_;
};

}  // namespace terrak
