// The columns of every table Terrak writes: terrak-batch's rows (CSV and JSON Lines), the sweep
// window's CSV of points, and any list of input sets to come. Which columns there are, their
// names (the keys of saved input sets), the groups and orders the writers take, and the header.
// What a column's cell holds for a row is cells.h; how a CSV line is quoted, csv_text.h.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/grounding_window.h"

namespace terrak {

struct Column {
  enum class Kind {
    Input,  // a text, by Field
    Choice,
    Switch,
    ProtectionLevel,
    ObjectName,
    ResistanceLimit,  // the norm's text, empty for none
    LimitAppliesTo,
    Result,  // by Field
    Checks,  // the codes of the method checks that apply, separated by spaces
    IndependentResistance,
    IndependentFormula,
    RodIndependentResistance,
    Error,
    Carried,  // an input CSV's own column, by its place among the carried ones
  };
  Kind kind = Kind::Input;
  int index = 0;  // the Field, Choice, Switch or carried column

  friend constexpr bool operator==(const Column&, const Column&) = default;
};

// A column of an input CSV that names no key, carried through to the output unchanged.
struct CarriedColumn {
  std::string name;
  std::string after;  // the known key before it in its header; "" when it comes first

  friend bool operator==(const CarriedColumn&, const CarriedColumn&) = default;
};

inline constexpr std::size_t kInputColumnCount = kInputCount + kChoiceCount + kSwitchCount + 2;
inline constexpr std::size_t kResultColumnCount = kResultCount;
inline constexpr std::size_t kLimitColumnCount = 2;
inline constexpr std::size_t kCheckColumnCount = 4;
inline constexpr std::size_t kDefaultColumnCount =
    kInputColumnCount + kResultColumnCount + kCheckColumnCount + 1;

// Every input of a set: the texts in the order of Field, the choices, the switches, the
// protection level and the object's name.
inline constexpr std::array<Column, kInputColumnCount> kInputColumns = [] {
  std::array<Column, kInputColumnCount> columns{};
  std::size_t n = 0;
  for (int i = 0; i < kInputCount; ++i) columns[n++] = {Column::Kind::Input, i};
  for (int i = 0; i < kChoiceCount; ++i) columns[n++] = {Column::Kind::Choice, i};
  for (int i = 0; i < kSwitchCount; ++i) columns[n++] = {Column::Kind::Switch, i};
  columns[n++] = {Column::Kind::ProtectionLevel, 0};
  columns[n++] = {Column::Kind::ObjectName, 0};
  return columns;
}();

// The norm of a set and the value it applies to: kept in a saved file beside the inputs, read
// from rows, and no column of the default ones (a run without a norm is written as before).
inline constexpr std::array<Column, kLimitColumnCount> kLimitColumns{{
    {Column::Kind::ResistanceLimit, 0},
    {Column::Kind::LimitAppliesTo, 0},
}};

// Every result, in the order of Field.
inline constexpr std::array<Column, kResultColumnCount> kResultColumns = [] {
  std::array<Column, kResultColumnCount> columns{};
  for (int i = 0; i < kResultCount; ++i) {
    columns[static_cast<std::size_t>(i)] = {Column::Kind::Result, kInputCount + i};
  }
  return columns;
}();

// The method checks' codes and the independent cross-check.
inline constexpr std::array<Column, kCheckColumnCount> kCheckColumns{{
    {Column::Kind::Checks, 0},
    {Column::Kind::IndependentResistance, 0},
    {Column::Kind::IndependentFormula, 0},
    {Column::Kind::RodIndependentResistance, 0},
}};

// terrak-batch's columns when none are chosen: the inputs, the results, the checks, the error.
inline constexpr std::array<Column, kDefaultColumnCount> kDefaultColumns = [] {
  std::array<Column, kDefaultColumnCount> columns{};
  std::size_t n = 0;
  for (const Column& column : kInputColumns) columns[n++] = column;
  for (const Column& column : kResultColumns) columns[n++] = column;
  for (const Column& column : kCheckColumns) columns[n++] = column;
  columns[n++] = {Column::Kind::Error, 0};
  return columns;
}();

// kDefaultColumns with each carried column after the known column it follows in its header; one
// that follows a key which is no output column (decimal_mark, format) goes at the end.
std::vector<Column> DefaultColumns(std::span<const CarriedColumn> carried);

// The sweep window's points: the swept input, every result and the error, then the inputs that
// stayed fixed: the other texts, the protection level and the object's name, the choices and the
// switches.
std::vector<Column> SweepColumns(Field swept);

// The column's name in a header and its key in JSON: a key of saved input sets, the name of a
// batch column, or a carried column's own name.
std::string_view ColumnName(const Column& column, std::span<const CarriedColumn> carried = {});

// Whether any of the columns needs the method checks worked out.
bool NeedsChecks(std::span<const Column> columns);

// The header line of a CSV of these columns.
void AppendCsvHeader(std::string& out, std::span<const Column> columns,
                     std::span<const CarriedColumn> carried, char separator);

}  // namespace terrak
