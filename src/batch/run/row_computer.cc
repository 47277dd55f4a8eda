#include "batch/run/row_computer.h"

#include "calc/cross_check.h"
#include "calc/ohms_text.h"
#include "inputset/defaults.h"
#include "numtext/numtext.h"

namespace terrak::batch {

namespace {

// As the results are written: eight decimals.
std::string Ohms(const std::optional<CrossCheck>& check) {
  if (!check || !check->HasIndependent()) return "";
  return OhmsColumnText(check->independent);
}

}  // namespace

void ChecksListener::Finished(const CalculationRecord& record) {
  const CrossChecks cross = FindCrossChecks(record);
  FindMethodChecks(record, level_, cross, checks_);
  cells_.codes.clear();
  for (const MethodCheck& check : checks_) {
    if (!cells_.codes.empty()) cells_.codes += ' ';
    cells_.codes += CodeText(check.Code());
  }
  cells_.independent = Ohms(cross.main);
  cells_.formula = cross.main ? std::string(FormulaId(cross.main->formula)) : std::string();
  cells_.rod_independent = Ohms(cross.rod);
  finished_ = true;
}

RowComputer::RowComputer(const OutputStyle& style, char mark, bool keep_going)
    : writer_(style),
      defaults_(DefaultInputSet(mark)),
      keep_going_(keep_going),
      needs_checks_(NeedsChecks(writer_.Style().columns)) {}

void RowComputer::CarriedCells(const UnreadRow& row, std::vector<std::string_view>& cells) {
  cells.clear();
  if (row.file == nullptr) return;
  for (const std::optional<std::size_t>& column : row.file->carried) {
    cells.push_back(column && *column < row.record.size() ? row.record[*column]
                                                          : std::string_view());
  }
}

void RowComputer::Compute(Chunk& chunk, Workspace& workspace) const {
  ComputedRows& computed = chunk.computed;
  computed.output.clear();
  computed.rows = computed.failed = 0;
  computed.input_error.reset();
  for (std::size_t i = 0; i < chunk.count; ++i) {
    if (!Add(chunk.unread[i], workspace, computed)) return;
  }
}

}  // namespace terrak::batch
