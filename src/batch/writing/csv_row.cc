#include "batch/writing/csv_row.h"

namespace terrak::batch {

void PutSpreadsheetNumbers(std::span<CellText> texts, std::span<const CellKind> kinds, char mark,
                           std::string& room) {
  // A number never grows: the room for them all is their texts' sizes, taken before any cell is
  // pointed into it.
  std::size_t size = 0;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (kinds[i] == CellKind::Number) size += texts[i].size;
  }
  room.resize(size);
  char* to = room.data();
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (kinds[i] != CellKind::Number) continue;
    char* const end = PutSpreadsheetNumber(to, {texts[i].data, texts[i].size}, mark);
    texts[i] = {to, static_cast<std::size_t>(end - to)};
    to = end;
  }
}

void AppendCsvCells(std::string& out, char separator, std::span<const CellText> texts) {
  if (!AppendPlainCsvRow(out, separator, texts)) AppendQuotedCsvRow(out, separator, texts);
}

}  // namespace terrak::batch
