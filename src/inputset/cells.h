// What a column's cell holds for a row (columns.h), whoever writes it: the text and what kind of
// value it is, which the JSON writers need and the CSV writer does not (every CSV cell goes
// through the one quoting rule of csv_text.h). A row is anything that answers ColumnRow: a batch
// row after its run, a sweep's point, an input set alone.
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
  Text,     // any text: a string in JSON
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

// A result's cell: the one place where a result's text becomes what a file holds. Today the text
// as the window shows it, padding and decimal mark included.
constexpr Cell ResultCell(std::string_view shown) {
  return {shown, CellKind::Text};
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
    case Kind::Checks:
    case Kind::IndependentResistance:
    case Kind::IndependentFormula:
    case Kind::RodIndependentResistance:
      return {row.CheckText(column.kind), CellKind::Text};
    case Kind::Error:
      if (const std::string* error = row.Error()) return {*error, CellKind::Text};
      return {{}, CellKind::Null};
    case Kind::Carried:
      return {row.CarriedText(static_cast<std::size_t>(column.index)), CellKind::Text};
  }
  return {};
}

// One CSV line of the columns' cells, by the plain writer (csv_text.h).
template <ColumnRow Row>
void AppendCsvRow(std::string& out, std::span<const Column> columns, const Row& row,
                  char separator) {
  std::vector<std::string_view> texts;
  texts.reserve(columns.size());
  for (const Column& column : columns) texts.push_back(CellOf(column, row).text);
  AppendCsvLine(out, texts, separator);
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
