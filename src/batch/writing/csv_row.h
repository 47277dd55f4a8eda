// An output row's cells as one line of CSV: the one writer's bytes (AppendCsvCellLine,
// inputset/cells.h) by its fast form, the numbers put in the file's form first, the row copied
// whole when it needs no quotes.
#pragma once

#include <span>
#include <string>

#include "batch/fast/csv_row_bytes.h"
#include "inputset/cells.h"

namespace terrak::batch {

// The number cells among `texts` as a spreadsheet reads them (PutSpreadsheetNumber,
// inputset/csv_text.h): written into `room`, which the caller keeps from row to row so that it
// is allocated once, and the cells pointed at them there.
void PutSpreadsheetNumbers(std::span<CellText> texts, std::span<const CellKind> kinds, char mark,
                           std::string& room);

// One line of CSV, its line break included: each cell quoted only when it must be.
void AppendCsvCells(std::string& out, char separator, std::span<const CellText> texts);

}  // namespace terrak::batch
