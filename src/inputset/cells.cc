#include "inputset/cells.h"

namespace terrak {

void AppendCsvCellLine(std::string& out, std::span<const Cell> cells, const CsvForm& form) {
  std::string number;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) out += form.separator;
    std::string_view text = cells[i].text;
    if (cells[i].kind == CellKind::Number && form.numbers == NumberTexts::Spreadsheet) {
      number = SpreadsheetNumber(text, form.decimal_mark);
      text = number;
    }
    AppendCsvField(out, text, form.separator);
  }
  out += kCsvLineEnd;
}

}  // namespace terrak
