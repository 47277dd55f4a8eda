#include "batch/writing/default_csv_row.h"

#include <algorithm>
#include <array>
#include <utility>

#include "batch/fast/csv_row_bytes.h"
#include "batch/writing/csv_row.h"
#include "inputset/cells.h"

namespace terrak::batch {
namespace {

constexpr std::size_t kCount = kDefaultColumnCount;

// A cell by the model, its column a constant: CellOf folds to the one case it takes.
template <std::size_t I>
[[gnu::always_inline]] inline CellText CellAt(const RowValues& row, CellKind& kind) {
  const Cell cell = CellOf(kDefaultColumns[I], row);
  kind = cell.kind;
  return {cell.text.data(), cell.text.size()};
}

template <std::size_t... I>
[[gnu::always_inline]] inline void FillCells(std::array<CellText, kCount>& cells,
                                             std::array<CellKind, kCount>& kinds,
                                             const RowValues& row, std::index_sequence<I...>) {
  ((cells[I] = CellAt<I>(row, kinds[I])), ...);
}

}  // namespace

bool AreDefaultColumns(std::span<const Column> columns) {
  return std::equal(columns.begin(), columns.end(), kDefaultColumns.begin(), kDefaultColumns.end());
}

void AppendDefaultCsvRow(std::string& out, const CsvForm& form, const RowValues& row) {
  std::array<CellText, kCount> cells;
  std::array<CellKind, kCount> kinds;
  FillCells(cells, kinds, row, std::make_index_sequence<kCount>());
  if (form.numbers == NumberTexts::Spreadsheet) {
    thread_local std::string numbers;
    PutSpreadsheetNumbers(cells, kinds, form.decimal_mark, numbers);
  }
  const std::span<const CellText, kCount> view(cells);
  if (!AppendPlainCsvRow(out, form.separator, view)) {
    AppendQuotedCsvRow(out, form.separator, view);
  }
}

}  // namespace terrak::batch
