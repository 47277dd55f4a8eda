// An output row's cells as one line of CSV: the one writer's bytes (AppendCsvLine,
// inputset/csv_text.h) by its fast form, the row copied whole when it needs no quotes.
#pragma once

#include <span>
#include <string>

#include "batch/fast/csv_row_bytes.h"

namespace terrak::batch {

// One line of CSV, its line break included: each cell quoted only when it must be.
void AppendCsvCells(std::string& out, char separator, std::span<const CellText> texts);

}  // namespace terrak::batch
