// The batch's fast paths for CSV bytes against the plain ones, on random rows of random texts:
// a row written by the batch's row writer is the line AppendCsvLine (inputset/csv_text.h)
// writes, whatever its cells (one quoting rule, words included); the default columns' own path
// and the column table write a row of random inputs, results, checks and error as the plain
// writer writes the model's cells (inputset/cells.h), the window's texts and a spreadsheet's
// numbers alike; a field put into reserved room is
// AppendCsvField's; and the scans by words and by blocks of sixteen bytes (PlainPrefix,
// MarksOfBlock, VisitCsvMarks, SplitPlainLine) find what a loop over the bytes finds.
//
// The input: a byte for the separator (any but a quote or a line break), then the cells, each a
// byte (its length in the low seven bits; the high one says, for the row of the default columns,
// whether the cell is a result the run wrote) and its bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "batch/fast/csv_field_bytes.h"
#include "batch/fast/csv_marks.h"
#include "batch/fast/csv_row_bytes.h"
#include "batch/fast/plain_bytes.h"
#include "batch/fast/plain_line.h"
#include "batch/writing/row_output.h"
#include "inputset/cells.h"
#include "inputset/columns.h"
#include "inputset/csv_text.h"
#include "inputset/defaults.h"
#include "inputset/set_window.h"

namespace {

using terrak::batch::AppendPlainCsvRow;
using terrak::batch::AppendQuotedCsvRow;
using terrak::batch::CellText;
using terrak::batch::CountMarks;
using terrak::batch::CsvFieldRoom;
using terrak::batch::CsvMarks;
using terrak::batch::kMarkBlock;
using terrak::batch::MarksOfBlock;
using terrak::batch::PlainPrefix;
using terrak::batch::PutCsvField;
using terrak::batch::SplitPlainLine;
using terrak::batch::VisitCsvMarks;

// As many cells as the tool's rows have today: the writer is also run on a row of this fixed
// size, the form the tool compiles it in.
constexpr std::size_t kFixedCells = 32;

void Check(bool holds) {
  if (!holds) std::abort();
}

bool IsPlain(char c, char separator) {
  return c != separator && c != '"' && c != '\n' && c != '\r';
}

// A row as the plain writer writes it.
std::string PlainRow(const std::vector<std::string>& cells, char separator) {
  const std::vector<std::string_view> views(cells.begin(), cells.end());
  std::string row;
  terrak::AppendCsvLine(row, views, separator);
  return row;
}

// The writer as the tool runs it: the row as it stands if it may, else through the quoting.
template <std::size_t N>
void CheckRow(const std::vector<std::string>& cells, char separator) {
  std::vector<CellText> texts;
  for (const std::string& cell : cells) texts.push_back({cell.data(), cell.size()});
  const std::span<const CellText, N> span(texts.data(), texts.size());
  const std::string before = "before\n";
  std::string out = before;
  if (!AppendPlainCsvRow(out, separator, span)) {
    Check(out == before);  // left as it was
    AppendQuotedCsvRow(out, separator, span);
  }
  Check(out == before + PlainRow(cells, separator));
}

// A row of the default columns made from the cells: the texts of the inputs and of the results
// marked written, the choices (an item, or none), the switches, the level, the object's name,
// the checks' cells or none, the error or none. Both row paths write what the plain writer
// writes of the model's cells.
void CheckDefaultRow(const std::vector<std::string>& cells, const std::vector<bool>& marks,
                     char separator) {
  const auto cell = [&](std::size_t i) -> const std::string& { return cells[i % cells.size()]; };
  const auto number = [&](std::size_t i) { return cell(i).size() + (marks[i % cells.size()]); };
  terrak::InputSet set = terrak::DefaultInputSet('.');
  for (int i = 0; i < terrak::kInputCount; ++i) set.texts[static_cast<std::size_t>(i)] = cell(i);
  for (int i = 0; i < terrak::kChoiceCount; ++i) {
    const auto c = static_cast<std::size_t>(i);
    set.chosen[c] = static_cast<int>(number(c + 3) % 5) - 1;
  }
  for (std::size_t i = 0; i < set.checked.size(); ++i) set.checked[i] = number(i + 7) % 2 == 1;
  set.protection_level = static_cast<terrak::ProtectionLevel>(number(11) % 5);
  set.object_name = cell(12);
  terrak::InputSetWindow window;
  window.Start(set);
  for (int i = terrak::kInputCount; i < terrak::kFieldCount; ++i) {
    const auto c = static_cast<std::size_t>(i);
    if (marks[c % cells.size()]) window.SetText(static_cast<terrak::Field>(i), cell(c));
  }
  const std::optional<std::string> error =
      number(13) % 2 == 1 ? std::optional<std::string>(cell(14)) : std::nullopt;
  const terrak::batch::RowChecks checks{cell(15), cell(16), cell(17), cell(18)};
  const terrak::batch::RowValues row{window, error, number(19) % 2 == 1 ? &checks : nullptr};

  std::vector<std::string> expected_cells;
  for (const terrak::Column& column : terrak::kDefaultColumns) {
    expected_cells.emplace_back(terrak::CellOf(column, row).text);
  }
  const std::string expected = PlainRow(expected_cells, separator);
  for (const bool fixed_layout : {true, false}) {
    const terrak::batch::RowWriter writer({terrak::batch::TextFormat::Csv, separator},
                                          fixed_layout);
    std::string out;
    writer.Append(out, row);
    Check(out == expected);
  }
  // The numbers as a spreadsheet reads them: both paths write the model's line of cells.
  std::vector<terrak::Cell> model_cells;
  for (const terrak::Column& column : terrak::kDefaultColumns) {
    model_cells.push_back(terrak::CellOf(column, row));
  }
  for (const char mark : {',', '.'}) {
    const terrak::CsvForm form{separator, mark, terrak::NumberTexts::Spreadsheet};
    std::string spreadsheet;
    terrak::AppendCsvCellLine(spreadsheet, model_cells, form);
    terrak::batch::OutputStyle style{terrak::batch::TextFormat::Csv, separator};
    style.decimal_mark = mark;
    style.numbers = terrak::NumberTexts::Spreadsheet;
    for (const bool fixed_layout : {true, false}) {
      std::string out;
      terrak::batch::RowWriter(style, fixed_layout).Append(out, row);
      Check(out == spreadsheet);
    }
  }
}

void CheckField(std::string_view text, char separator) {
  std::string expected;
  terrak::AppendCsvField(expected, text, separator);
  std::string room(CsvFieldRoom(text.size()), '\0');
  char* const end = PutCsvField(room.data(), text, separator);
  Check(std::string_view(room.data(), static_cast<std::size_t>(end - room.data())) == expected);

  std::size_t prefix = 0;
  while (prefix < text.size() && IsPlain(text[prefix], separator)) ++prefix;
  Check(PlainPrefix(text, separator) == prefix);
}

// The marks of the bytes [at, at + count) of `text`, a byte at a time.
CsvMarks MarksByByte(std::string_view text, std::size_t at, std::size_t count, char separator) {
  CsvMarks marks;
  for (std::size_t i = 0; i < count; ++i) {
    const char c = text[at + i];
    const std::uint32_t bit = 1u << i;
    if (c == separator) marks.separators |= bit;
    if (c == '"' || c == '\n' || c == '\r') marks.quotes_and_breaks |= bit;
    if (static_cast<unsigned char>(c) >= 0x80) marks.non_ascii |= bit;
  }
  return marks;
}

bool SameMarks(const CsvMarks& a, const CsvMarks& b) {
  return a.separators == b.separators && a.quotes_and_breaks == b.quotes_and_breaks &&
         a.non_ascii == b.non_ascii;
}

void CheckScans(std::string_view text, char separator) {
  for (std::size_t at = 0; at + kMarkBlock <= text.size(); ++at) {
    const CsvMarks marks = MarksOfBlock(text.data() + at, separator);
    Check(SameMarks(marks, MarksByByte(text, at, kMarkBlock, separator)));
    Check(CountMarks(marks.separators) ==
          static_cast<unsigned>(__builtin_popcount(marks.separators)));
  }
  // Every block visited in order, the last one short, read in place or copied out.
  std::string spare(text);
  spare.append(kMarkBlock, '"');  // marks past the end, which must be dropped
  for (const std::size_t readable : {text.size(), spare.size()}) {
    std::size_t next = 0;
    const bool whole = VisitCsvMarks(
        std::string_view(spare.data(), text.size()), separator,
        [&](std::size_t at, const CsvMarks& marks) {
          Check(at == next);
          const std::size_t count = std::min(kMarkBlock, text.size() - at);
          Check(SameMarks(marks, MarksByByte(text, at, count, separator)));
          next = at + count;
          return true;
        },
        readable);
    Check(whole && next == text.size());
  }
  // A line's fields split by its marks, or refused at a quote or a line break.
  std::vector<std::size_t> ends;
  bool ascii = false;
  const bool split =
      SplitPlainLine(text, separator, ascii, [&](std::size_t end) { ends.push_back(end); });
  std::vector<std::size_t> expected_ends;
  bool plain = true, expected_ascii = true;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '"' || text[i] == '\n' || text[i] == '\r') plain = false;
    if (text[i] == separator) expected_ends.push_back(i);
    if (static_cast<unsigned char>(text[i]) >= 0x80) expected_ascii = false;
  }
  Check(split == plain);
  if (split) Check(ends == expected_ends && ascii == expected_ascii);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  char separator = static_cast<char>(data[0]);
  if (separator == '"' || separator == '\n' || separator == '\r') separator = ',';
  std::vector<std::string> cells;
  std::vector<bool> marks;
  for (std::size_t at = 1; at < size;) {
    const std::size_t length = std::min<std::size_t>(data[at] & 0x7F, size - at - 1);
    marks.push_back((data[at] & 0x80) != 0);
    cells.emplace_back(reinterpret_cast<const char*>(data) + at + 1, length);
    at += 1 + length;
  }

  CheckRow<std::dynamic_extent>(cells, separator);
  std::vector<std::string> fixed;
  for (std::size_t i = 0; i < kFixedCells; ++i) fixed.push_back(cells[i % cells.size()]);
  CheckRow<kFixedCells>(fixed, separator);
  CheckDefaultRow(cells, marks, separator);

  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (const std::string& cell : cells) CheckField(cell, separator);
  CheckField(bytes, separator);
  CheckScans(bytes, separator);
  return 0;
}
