// The rows a batch writes, column by column (the model's columns, inputset/columns.h, or those
// --columns names): every input's text after the run (a strip's written-back diameter
// included), every result's text as the window shows it, the method checks and the independent
// values, the error's message, and the input's own columns carried through. Each cell is the
// model's (inputset/cells.h); a CSV line goes through the one quoting rule (inputset/csv_text.h).
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "batch/sources/file_rows.h"
#include "batch/text_format.h"
#include "batch/writing/output_columns.h"
#include "inputset/columns.h"
#include "inputset/csv_text.h"
#include "inputset/set_window.h"

namespace terrak::batch {

struct OutputStyle {
  OutputStyle() = default;
  OutputStyle(TextFormat format, char separator) : format(format), separator(separator) {}

  TextFormat format = TextFormat::Csv;
  char separator = ',';
  // The numbers of a CSV (results, independent values): the window's texts unless the run asks
  // for a spreadsheet's numbers in its decimal mark, as the tool does by default. JSON Lines
  // always holds the window's texts.
  char decimal_mark = '.';
  NumberTexts numbers = NumberTexts::Window;
  std::vector<Column> columns;         // none: DefaultColumns(carried)
  std::vector<CarriedColumn> carried;  // the input's columns that name no key
};

// What a run found beyond the window's texts: the checks' columns. Empty after an error.
struct RowChecks {
  std::string codes;
  std::string independent;
  std::string formula;
  std::string rod_independent;
};

// A batch row after its run, as the writer takes it.
struct RowValues {
  const InputSetWindow& window;
  const std::optional<std::string>& error;
  const RowChecks* checks = nullptr;               // none: their cells are empty
  std::span<const std::string_view> carried = {};  // by the carried columns; "" beyond them

  // As the columns read a row (inputset/cells.h).
  std::string_view Text(Field field) const { return window.Shown(field); }
  const InputSet& Set() const { return window.Set(); }
  const std::string* Error() const { return error ? &*error : nullptr; }
  std::string_view CheckText(Column::Kind kind) const {
    if (checks == nullptr) return {};
    switch (kind) {
      case Column::Kind::Checks:
        return checks->codes;
      case Column::Kind::IndependentResistance:
        return checks->independent;
      case Column::Kind::IndependentFormula:
        return checks->formula;
      case Column::Kind::RodIndependentResistance:
        return checks->rod_independent;
      default:
        return {};
    }
  }
  std::string_view CarriedText(std::size_t i) const {
    return i < carried.size() ? carried[i] : std::string_view();
  }
};

// The first line of the output: the CSV header; nothing for JSON Lines.
std::string HeaderLine(const OutputStyle& style);

// Writes the rows of one style, with what is the same for every row (the columns, the JSON
// keys) worked out once.
class RowWriter {
 public:
  // `fixed_layout`: the default columns as CSV take their own faster path (default_csv_row.h);
  // false sends them through the column table too, which the tests compare it with.
  explicit RowWriter(const OutputStyle& style, bool fixed_layout = true);

  const OutputStyle& Style() const { return style_; }
  // One line, its line break included.
  void Append(std::string& out, const RowValues& row) const;

 private:
  OutputStyle style_;                   // resolved
  std::vector<std::string> json_keys_;  // each with its quotes, the colon and what comes before
  bool default_csv_;                    // CSV of the default columns: their own fast path
};

}  // namespace terrak::batch
