#include "batch/writing/default_csv_row.h"

#include <algorithm>
#include <array>
#include <utility>

#include "batch/fast/csv_row_bytes.h"
#include "inputset/cells.h"

namespace terrak::batch {
namespace {

constexpr std::size_t kCount = kDefaultColumnCount;

// A cell by the model, its column a constant: CellOf folds to the one case it takes.
template <std::size_t I>
[[gnu::always_inline]] inline CellText CellAt(const RowValues& row) {
  const std::string_view text = CellOf(kDefaultColumns[I], row).text;
  return {text.data(), text.size()};
}

template <std::size_t... I>
[[gnu::always_inline]] inline void FillCells(std::array<CellText, kCount>& cells,
                                             const RowValues& row, std::index_sequence<I...>) {
  ((cells[I] = CellAt<I>(row)), ...);
}

}  // namespace

bool AreDefaultColumns(std::span<const Column> columns) {
  return std::equal(columns.begin(), columns.end(), kDefaultColumns.begin(), kDefaultColumns.end());
}

void AppendDefaultCsvRow(std::string& out, char separator, const RowValues& row) {
  std::array<CellText, kCount> cells;
  FillCells(cells, row, std::make_index_sequence<kCount>());
  const std::span<const CellText, kCount> view(cells);
  if (!AppendPlainCsvRow(out, separator, view)) AppendQuotedCsvRow(out, separator, view);
}

}  // namespace terrak::batch
