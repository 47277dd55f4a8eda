// The main window's calculation: runs it on the window's controls, keeps the run that went
// through for the report and the method checks, and says whether what the run shows is still
// current. One rule decides that for the results, the checks and the report alike: the window's
// inputs are those the run ended with (an edit undone, or the same text typed again, makes them
// current again). A result the run did not write is never current.
#pragma once

#include <QObject>
#include <memory>
#include <optional>
#include <vector>

#include "calc/grounding_window.h"
#include "calc/protection_level.h"
#include "inputset/input_set.h"

namespace terrak {

struct CalculationRecord;
struct FinishedRun;
struct RunChecks;
class ChecksLine;
class ChecksPanel;
class TForm1;

class WindowRun : public QObject {
  Q_OBJECT

 public:
  // `line` shows the checks under the results; the panel is made when first asked for.
  WindowRun(TForm1& form, ChecksLine& line);
  ~WindowRun() override;

  // Runs the calculation on the window, its checks judged at `level`. Raises the calculation's
  // error after Ended; `rejected` then names the field whose text was refused, if one was.
  void Run(ProtectionLevel level, std::optional<Field>& rejected);
  // While Run is under way: its write-backs into inputs are no edits.
  bool Running() const { return running_; }

  // The last run that went through, while no later one has stopped half-way; null otherwise.
  const FinishedRun* Last() const { return last_.get(); }
  const CalculationRecord* LastRecord() const;
  // The fields the last run wrote, also one that stopped half-way.
  const std::vector<Field>& Written() const { return written_; }
  // Whether the window's inputs differ from those the last run ended with; true without one.
  bool InputsChanged();

  // An input changed: the results, the checks line and the panel show whether the run is still
  // current.
  void InputsEdited();
  // Empties the results and forgets the run, as at start.
  void Forget();
  // Judges the last run afresh at `level`, the checks shown dimmed when `stale`; clears them
  // without a run.
  void Judge(ProtectionLevel level, bool stale);

  // The method checks of the last run; null when there is none.
  const RunChecks* Checks() const { return checks_.get(); }
  // The panel "Проверка расчёта", once shown.
  ChecksPanel* Panel() const { return panel_; }
  // Shows the panel, making it the first time with the window's level.
  void ShowPanel(ProtectionLevel level);

 signals:
  // A run ended, whole or stopped half-way, before its error (if any) is reported.
  void Ended();
  // The user chose another level in the panel.
  void LevelChosen(ProtectionLevel level);

 private:
  void ShowStaleResults(bool changed);
  void ShowChecksStale(bool stale);

  TForm1& form_;
  ChecksLine& line_;
  ChecksPanel* panel_ = nullptr;
  std::unique_ptr<FinishedRun> last_;
  InputSet inputs_of_last_;  // as the window held them when the run ended
  std::vector<Field> written_;
  std::unique_ptr<RunChecks> checks_;
  bool running_ = false;
};

}  // namespace terrak
