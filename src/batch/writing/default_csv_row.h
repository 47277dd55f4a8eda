// The default columns without carried ones, which nearly every run writes, as CSV: their cells
// filled by straight-line code and their count fixed, so that the copy of a row unrolls. Any
// other choice of columns goes through the column table (row_output.h).
#pragma once

#include <optional>
#include <string>

#include "batch/writing/row_output.h"

namespace terrak::batch {

// Whether `columns` are the default ones with nothing carried, in their order.
bool AreDefaultColumns(std::span<const OutputColumn> columns);

// One line, its line break included, with the cells of DefaultColumns({}).
void AppendDefaultCsvRow(std::string& out, char separator, const RowValues& row);

}  // namespace terrak::batch
