// What a column's cell holds for a row (columns.h), whoever writes it: the text and what kind of
// value it is. The JSON writers take the kind for a string, a literal or null; a CSV takes the
// numbers in its form (csv_text.h: as a spreadsheet reads them, or the window's texts) and every
// cell through the one quoting rule. A row is anything that answers ColumnRow: a batch row after
// its run, a sweep's point, an input set alone.
//
// The cells by column: an input is its text as typed (after the run: written back where the run
// wrote it), already in the file's decimal mark and read back as it stands; a result and the
// independent values are Numbers; the checks' codes, the formula's id, the choices, the level,
// the object's name, the error and the carried columns are texts or words; a switch is true or
// false.
#pragma once

#include <concepts>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/grounding_window.h"
#include "inputset/columns.h"
#include "inputset/csv_text.h"
#include "inputset/input_set.h"
#include "inputset/items.h"

namespace terrak {

enum class CellKind : unsigned char {
  Text,  // any text: a string in JSON
  // A number the run formed, in the window's fixed form ("    0.38", "71.18251287": padded,
  // "." as the point), "" where there is none: a string in JSON, as the window shows it; in CSV
  // by the file's form (CsvForm).
  Number,
  Word,     // an item's or a level's name: a string in JSON
  Boolean,  // "true" or "false": a literal in JSON
  Null,     // nothing, its text empty: an empty cell in CSV, null in JSON
};

struct Cell {
  std::string_view text;
  CellKind kind = CellKind::Text;
};

// What the columns read from a row. Texts are valid as long as the row is.
template <typename Row>
concept ColumnRow = requires(const Row& row, Field field, Column::Kind kind, std::size_t i) {
  // A field's text as the window would show it after the run: an input's (written back where
  // the run wrote it), a result's ("" where the run wrote none).
  { row.Text(field) } -> std::convertible_to<std::string_view>;
  // The choices, switches, level and name.
  { row.Set() } -> std::convertible_to<const InputSet&>;
  // The message of the error that failed the row; null when it ran through.
  { row.Error() } -> std::convertible_to<const std::string*>;
  // A check column's text (Checks … RodIndependentResistance); "" when there is none.
  { row.CheckText(kind) } -> std::convertible_to<std::string_view>;
  // A carried column's text, by its place among them; "" when the row has none.
  { row.CarriedText(i) } -> std::convertible_to<std::string_view>;
};

// A switch's cell.
constexpr std::string_view SwitchWord(bool checked) {
  return checked ? "true" : "false";
}

// A result's cell: the one place where a result's text becomes what a file holds: the number as
// the window shows it, which a CSV then writes in its form.
constexpr Cell ResultCell(std::string_view shown) {
  return {shown, CellKind::Number};
}

// The cell of `column` in `row`. Inline: a writer with its columns fixed at compile time gets
// each cell without the switch.
template <ColumnRow Row>
[[gnu::always_inline]] inline Cell CellOf(const Column& column, const Row& row) {
  using Kind = Column::Kind;
  switch (column.kind) {
    case Kind::Input:
      return {row.Text(static_cast<Field>(column.index)), CellKind::Text};
    case Kind::Result:
      return ResultCell(row.Text(static_cast<Field>(column.index)));
    case Kind::Choice: {
      const auto choice = static_cast<Choice>(column.index);
      return {ItemName(choice, row.Set().Chosen(choice)), CellKind::Word};
    }
    case Kind::Switch:
      return {SwitchWord(row.Set().Checked(static_cast<Switch>(column.index))), CellKind::Boolean};
    case Kind::ProtectionLevel:
      return {LevelName(row.Set().protection_level), CellKind::Word};
    case Kind::ObjectName:
      return {row.Set().object_name, CellKind::Text};
    case Kind::ResistanceLimit:
      return {row.Set().resistance_limit, CellKind::Text};
    case Kind::LimitAppliesTo:
      return {LimitAppliesToName(row.Set().limit_applies_to), CellKind::Word};
    case Kind::Checks:
    case Kind::IndependentFormula:
      return {row.CheckText(column.kind), CellKind::Text};
    case Kind::IndependentResistance:
    case Kind::RodIndependentResistance:
      return {row.CheckText(column.kind), CellKind::Number};
    case Kind::Error:
      if (const std::string* error = row.Error()) return {*error, CellKind::Text};
      return {{}, CellKind::Null};
    case Kind::Carried:
      return {row.CarriedText(static_cast<std::size_t>(column.index)), CellKind::Text};
  }
  return {};
}

// One CSV line of cells, its line break included: the numbers in the form's way, then every cell
// through the one quoting rule (csv_text.h). Every table Terrak writes as CSV goes through it,
// its columns the model's or its own.
void AppendCsvCellLine(std::string& out, std::span<const Cell> cells, const CsvForm& form);

// One CSV line of the columns' cells, by the plain writer.
template <ColumnRow Row>
void AppendCsvRow(std::string& out, std::span<const Column> columns, const Row& row,
                  const CsvForm& form) {
  std::vector<Cell> cells;
  cells.reserve(columns.size());
  for (const Column& column : columns) cells.push_back(CellOf(column, row));
  AppendCsvCellLine(out, cells, form);
}

// An input set alone as a row: its texts, nothing run, no error.
class InputSetRow {
 public:
  explicit InputSetRow(const InputSet& set) : set_(set) {}
  std::string_view Text(Field field) const {
    return field >= kFirstResult ? std::string_view() : std::string_view(set_.Text(field));
  }
  const InputSet& Set() const { return set_; }
  const std::string* Error() const { return nullptr; }
  std::string_view CheckText(Column::Kind) const { return {}; }
  std::string_view CarriedText(std::size_t) const { return {}; }

 private:
  const InputSet& set_;
};

}  // namespace terrak
