// The default columns without carried ones, which nearly every run writes, as CSV: the same cells
// of the same model (inputset/cells.h) and the same bytes as the column table, but with the
// columns fixed at compile time, so that each cell is got without a switch and the copy of the
// row unrolls. Any other choice of columns goes through the column table (row_output.h); the
// tests and the fuzz target fuzz_csv_bytes hold the two to one row.
#pragma once

#include <span>
#include <string>

#include "batch/writing/row_output.h"

namespace terrak::batch {

// Whether `columns` are the default ones with nothing carried, in their order.
bool AreDefaultColumns(std::span<const Column> columns);

// One line, its line break included, with the cells of kDefaultColumns.
void AppendDefaultCsvRow(std::string& out, const CsvForm& form, const RowValues& row);

}  // namespace terrak::batch
