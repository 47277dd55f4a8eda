#include "ui/window_run.h"

#include <QDateTime>
#include <QLineEdit>
#include <algorithm>
#include <utility>

#include "calc/go.h"
#include "calc/run_recorder.h"
#include "inputset/window_copy.h"
#include "numtext/errors.h"
#include "numtext/numtext.h"
#include "ui/calculation_report.h"
#include "ui/checks_line.h"
#include "ui/checks_panel.h"
#include "ui/doubt_mark.h"
#include "ui/main_window.h"
#include "ui/run_checks.h"
#include "ui/stale_result.h"
#include "ui/window_adapter.h"

namespace terrak {

namespace {

// Keeps the record of a run that ended normally.
class KeepRecord : public CalculationListener {
 public:
  void Finished(const CalculationRecord& record) override {
    kept = std::make_unique<CalculationRecord>(record);
  }
  std::unique_ptr<CalculationRecord> kept;
};

// Runs its action when the scope is left, also while an error passes through.
template <class Action>
class AtScopeEnd {
 public:
  explicit AtScopeEnd(Action action) : action_(std::move(action)) {}
  ~AtScopeEnd() { action_(); }
  AtScopeEnd(const AtScopeEnd&) = delete;
  AtScopeEnd& operator=(const AtScopeEnd&) = delete;

 private:
  Action action_;
};

bool Contains(const std::vector<Field>& fields, Field field) {
  return std::find(fields.begin(), fields.end(), field) != fields.end();
}

}  // namespace

WindowRun::WindowRun(TForm1& form, ChecksLine& line) : QObject(&form), form_(form), line_(line) {}

WindowRun::~WindowRun() = default;

const CalculationRecord* WindowRun::LastRecord() const {
  return last_ ? &last_->record : nullptr;
}

void WindowRun::Run(ProtectionLevel level, std::optional<Field>& rejected) {
  // Bound here: a window without a control the calculation needs reports it.
  WindowAdapter adapter(form_);
  RunRecorder tracker(adapter);
  KeepRecord listener;
  running_ = true;
  // Runs before an error is reported, so the box opens over the fields as they now stand.
  const AtScopeEnd finish([&] {
    running_ = false;
    written_ = tracker.Written();
    ShowStaleResults(false);
    // A long text shows its beginning, sign and all, rather than its tail.
    for (const Field field : written_) {
      if (QLineEdit* edit = adapter.Line(field)) edit->setCursorPosition(0);
    }
    last_.reset();
    if (listener.kept) {
      last_ = std::make_unique<FinishedRun>(
          FinishedRun{std::move(*listener.kept), QDateTime::currentDateTime(), DecimalMark()});
      inputs_of_last_ = TakeInputSet(adapter, DecimalMark());
    }
    // A run that stopped leaves no checks: there is no whole run to judge.
    Judge(level, false);
    emit Ended();
  });
  try {
    terrak::Go(tracker, &listener);
  } catch (const EConvertError&) {
    rejected = tracker.LastRead();
    throw;
  }
}

bool WindowRun::InputsChanged() {
  if (!last_) return true;
  WindowAdapter window(form_);
  return TakeInputSet(window, DecimalMark()) != inputs_of_last_;
}

void WindowRun::InputsEdited() {
  // The calculation's own write-backs into the diameters are no edit.
  if (running_) return;
  const bool changed = InputsChanged();
  ShowStaleResults(changed);
  // The checks are the run's: dimmed, as its report is marked, while the inputs differ from it.
  if (checks_) ShowChecksStale(changed);
}

void WindowRun::ShowStaleResults(bool changed) {
  WindowAdapter window(form_);
  for (int i = static_cast<int>(kFirstResult); i < kFieldCount; ++i) {
    const auto field = static_cast<Field>(i);
    ShowStale(window.Line(field), changed || !Contains(written_, field));
  }
}

void WindowRun::Forget() {
  WindowAdapter window(form_);
  for (int i = static_cast<int>(kFirstResult); i < kFieldCount; ++i) {
    QLineEdit* result = window.Line(static_cast<Field>(i));
    result->clear();
    ShowStale(result, false);
  }
  written_.clear();
  last_.reset();
}

void WindowRun::Judge(ProtectionLevel level, bool stale) {
  if (last_) {
    checks_ = std::make_unique<RunChecks>(CheckRun(last_->record, level));
    line_.ShowRun(*checks_);
  } else {
    checks_.reset();
    line_.Clear();
  }
  line_.SetStale(stale);
  WindowAdapter window(form_);
  for (int i = static_cast<int>(kFirstResult); i < kFieldCount; ++i) {
    const auto field = static_cast<Field>(i);
    MarkInDoubt(window.Line(field), checks_ ? checks_->Reasons(field) : QString());
  }
  if (panel_) panel_->ShowChecks(checks_.get(), LastRecord(), stale);
}

void WindowRun::ShowChecksStale(bool stale) {
  line_.SetStale(stale);
  if (panel_) panel_->SetStale(stale);
}

void WindowRun::ShowPanel(ProtectionLevel level) {
  if (panel_ == nullptr) {
    panel_ = new ChecksPanel(&form_);
    connect(panel_, &ChecksPanel::LevelChosen, this, &WindowRun::LevelChosen);
    panel_->SetLevel(level);
    panel_->ShowChecks(checks_.get(), LastRecord(), checks_ != nullptr && InputsChanged());
  }
  panel_->Present();
}

}  // namespace terrak
