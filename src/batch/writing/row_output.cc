#include "batch/writing/row_output.h"

#include <string_view>
#include <vector>

#include "batch/writing/csv_row.h"
#include "batch/writing/default_csv_row.h"
#include "batch/writing/json_row.h"
#include "inputset/cells.h"

namespace terrak::batch {
namespace {

// The style with its columns worked out: the default ones when it names none.
OutputStyle Resolved(OutputStyle style) {
  if (style.columns.empty()) style.columns = DefaultColumns(style.carried);
  return style;
}

}  // namespace

std::string HeaderLine(const OutputStyle& style) {
  if (style.format != TextFormat::Csv) return "";
  const OutputStyle resolved = Resolved(style);
  std::string line;
  AppendCsvHeader(line, resolved.columns, resolved.carried, style.separator);
  return line;
}

RowWriter::RowWriter(const OutputStyle& style, bool fixed_layout)
    : style_(Resolved(style)),
      json_keys_(style_.format == TextFormat::JsonLines ? JsonKeys(style_)
                                                        : std::vector<std::string>()),
      default_csv_(fixed_layout && style_.format == TextFormat::Csv &&
                   AreDefaultColumns(style_.columns)) {}

void RowWriter::Append(std::string& out, const RowValues& row) const {
  if (default_csv_) {
    AppendDefaultCsvRow(out, {style_.separator, style_.decimal_mark, style_.numbers}, row);
    return;
  }
  // Kept from row to row by each thread: no allocation per row.
  thread_local std::vector<CellText> texts;
  thread_local std::vector<CellKind> kinds;
  const std::size_t count = style_.columns.size();
  texts.resize(count);
  kinds.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    const Cell cell = CellOf(style_.columns[i], row);
    texts[i] = {cell.text.data(), cell.text.size()};
    kinds[i] = cell.kind;
  }
  if (style_.format == TextFormat::Csv) {
    if (style_.numbers == NumberTexts::Spreadsheet) {
      thread_local std::string numbers;
      PutSpreadsheetNumbers(texts, kinds, style_.decimal_mark, numbers);
    }
    AppendCsvCells(out, style_.separator, texts);
  } else {
    AppendJsonRow(out, json_keys_, texts, kinds);
  }
}

}  // namespace terrak::batch
