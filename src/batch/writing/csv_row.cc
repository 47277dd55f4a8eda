#include "batch/writing/csv_row.h"

namespace terrak::batch {

void AppendCsvCells(std::string& out, char separator, std::span<const CellText> texts) {
  if (!AppendPlainCsvRow(out, separator, texts)) AppendQuotedCsvRow(out, separator, texts);
}

}  // namespace terrak::batch
