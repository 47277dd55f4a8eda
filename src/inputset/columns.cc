#include "inputset/columns.h"

#include "calc/control_names.h"
#include "inputset/csv_text.h"
#include "inputset/keys.h"

namespace terrak {

using Kind = Column::Kind;

std::string_view ColumnName(const Column& column, std::span<const CarriedColumn> carried) {
  switch (column.kind) {
    case Kind::Input:
    case Kind::Result:
      return Key(static_cast<Field>(column.index));
    case Kind::Choice:
      return Key(static_cast<Choice>(column.index));
    case Kind::Switch:
      return Key(static_cast<Switch>(column.index));
    case Kind::ProtectionLevel:
      return kProtectionLevelKey;
    case Kind::ObjectName:
      return kObjectNameKey;
    case Kind::ResistanceLimit:
      return kResistanceLimitKey;
    case Kind::LimitAppliesTo:
      return kLimitAppliesToKey;
    case Kind::Checks:
      return kChecksKey;
    case Kind::IndependentResistance:
      return kIndependentResistanceKey;
    case Kind::IndependentFormula:
      return kIndependentFormulaKey;
    case Kind::RodIndependentResistance:
      return kRodIndependentResistanceKey;
    case Kind::Error:
      return kErrorKey;
    case Kind::Carried:
      return carried[static_cast<std::size_t>(column.index)].name;
  }
  return {};
}

std::vector<Column> DefaultColumns(std::span<const CarriedColumn> carried) {
  std::vector<Column> columns;
  std::vector<bool> placed(carried.size(), false);
  const auto carry_after = [&](std::string_view name) {
    for (std::size_t c = 0; c < carried.size(); ++c) {
      if (carried[c].after == name) {
        columns.push_back({Kind::Carried, static_cast<int>(c)});
        placed[c] = true;
      }
    }
  };
  carry_after("");
  for (const Column& column : kDefaultColumns) {
    columns.push_back(column);
    carry_after(ColumnName(column));
  }
  for (std::size_t c = 0; c < carried.size(); ++c) {
    if (!placed[c]) columns.push_back({Kind::Carried, static_cast<int>(c)});
  }
  return columns;
}

std::vector<Column> SweepColumns(Field swept) {
  std::vector<Column> columns{{Kind::Input, static_cast<int>(swept)}};
  columns.insert(columns.end(), kResultColumns.begin(), kResultColumns.end());
  columns.push_back({Kind::Error, 0});
  for (const Column& column : kInputColumns) {
    if (column.kind == Kind::Input && column.index != static_cast<int>(swept)) {
      columns.push_back(column);
    }
  }
  // The set's own two before the choices and switches, which end the line as they always have.
  columns.push_back({Kind::ProtectionLevel, 0});
  columns.push_back({Kind::ObjectName, 0});
  for (const Column& column : kInputColumns) {
    if (column.kind == Kind::Choice || column.kind == Kind::Switch) columns.push_back(column);
  }
  return columns;
}

bool NeedsChecks(std::span<const Column> columns) {
  for (const Column& column : columns) {
    if (column.kind == Kind::Checks || column.kind == Kind::IndependentResistance ||
        column.kind == Kind::IndependentFormula || column.kind == Kind::RodIndependentResistance) {
      return true;
    }
  }
  return false;
}

void AppendCsvHeader(std::string& out, std::span<const Column> columns,
                     std::span<const CarriedColumn> carried, char separator) {
  std::vector<std::string_view> names;
  names.reserve(columns.size());
  for (const Column& column : columns) names.push_back(ColumnName(column, carried));
  AppendCsvLine(out, names, separator);
}

}  // namespace terrak
