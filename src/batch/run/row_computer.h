// Computing rows: each read into its input set, run through Go under the error policy, and
// written as an output row.
#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "batch/errors.h"
#include "batch/reading/row_reader.h"
#include "batch/run/chunk.h"
#include "batch/sources/row_source.h"
#include "batch/writing/row_output.h"
#include "calc/calculation_record.h"
#include "calc/method_checks.h"
#include "calc/run_policy.h"
#include "inputset/input_set.h"
#include "inputset/set_window.h"
#include "inputset/utf8.h"

namespace terrak::batch {

// The method checks and the cross-check of a run that went through, as the output's cells.
class ChecksListener : public CalculationListener {
 public:
  void Start(ProtectionLevel level) {
    level_ = level;
    finished_ = false;
  }
  void Finished(const CalculationRecord& record) override;
  bool KeepsTexts() const override { return false; }
  // The cells; none when the run stopped at an error.
  const RowChecks* Cells() const { return finished_ ? &cells_ : nullptr; }

 private:
  ProtectionLevel level_ = ProtectionLevel::None;
  bool finished_ = false;
  std::vector<MethodCheck> checks_;  // kept for its capacity
  RowChecks cells_;
};

// What a thread computes with, all kept from row to row.
struct Workspace {
  explicit Workspace(const InputSet& defaults) : reader(defaults), defaults(defaults) {}
  RowReader reader;
  InputSetWindow window;
  ChecksListener checks;
  std::vector<std::string_view> carried;
  InputSet defaults;  // the set an unreadable row is shown with under keep_going
};

class RowComputer {
 public:
  // `style` resolved (row_output.h). `keep_going`: a row whose values cannot be read becomes a
  // failed row with the reason as its error, instead of stopping the run.
  RowComputer(const OutputStyle& style, char mark, bool keep_going = false);

  // The chunk's rows into its output, up to the first input error.
  void Compute(Chunk& chunk, Workspace& workspace) const;
  // Computes one row into `computed`; false after an input error. Inline: the one-thread run
  // calls it for each row as it is read.
  bool Add(const UnreadRow& row, Workspace& workspace, ComputedRows& computed) const {
    try {
      CarriedCells(row, workspace.carried);
      std::optional<std::string> error;
      const InputSet* set = nullptr;
      try {
        set = &workspace.reader.Read(row);
      } catch (const InputError& e) {
        if (!keep_going_) throw;
        error = e.Reason();
      }
      if (set == nullptr) {
        workspace.window.Start(workspace.defaults);
        // A row refused for its bytes keeps none of them.
        for (std::string_view& cell : workspace.carried) {
          if (!IsUtf8(cell)) cell = {};
        }
      } else {
        workspace.window.Start(*set);
        if (needs_checks_) {
          workspace.checks.Start(set->protection_level);
          error = RunGo(workspace.window, &workspace.checks);
        } else {
          error = RunGo(workspace.window);
        }
      }
      const RowChecks* checks =
          set != nullptr && needs_checks_ ? workspace.checks.Cells() : nullptr;
      writer_.Append(computed.output,
                     RowValues{workspace.window, error, checks, workspace.carried});
      ++computed.rows;
      if (error) ++computed.failed;
      return true;
    } catch (const InputError& e) {
      computed.input_error = e.what();
    } catch (const std::exception& e) {
      // Whatever a library throws on a row stops the run as bad input at that row, never aborts.
      computed.input_error = RowPlace(row) + e.what();
    }
    return false;
  }

  Workspace NewWorkspace() const { return Workspace(defaults_); }

 private:
  static void CarriedCells(const UnreadRow& row, std::vector<std::string_view>& cells);

  RowWriter writer_;
  InputSet defaults_;
  bool keep_going_;
  bool needs_checks_;
};

}  // namespace terrak::batch
