#include "batch/writing/row_output.h"

#include <string_view>
#include <vector>

#include "batch/writing/csv_row.h"
#include "batch/writing/default_csv_row.h"
#include "batch/writing/json_row.h"
#include "calc/control_names.h"
#include "inputset/csv_text.h"
#include "inputset/items.h"

namespace terrak::batch {
namespace {

using Kind = OutputColumn::Kind;

// The style with its columns worked out: the default ones when it names none.
OutputStyle Resolved(OutputStyle style) {
  if (style.columns.empty()) style.columns = DefaultColumns(style.carried);
  return style;
}

}  // namespace

std::string HeaderLine(const OutputStyle& style) {
  if (style.format != TextFormat::Csv) return "";
  const OutputStyle resolved = Resolved(style);
  std::vector<std::string_view> names;
  for (const OutputColumn& column : resolved.columns) {
    names.push_back(ColumnName(column, resolved.carried));
  }
  std::string line;
  AppendCsvLine(line, names, style.separator);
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
    AppendDefaultCsvRow(out, style_.separator, row);
    return;
  }
  // Kept from row to row by each thread: no allocation per row.
  thread_local std::vector<CellText> texts;
  thread_local std::vector<CellKind> kinds;
  const std::size_t count = style_.columns.size();
  texts.resize(count);
  kinds.resize(count);
  const InputSet& set = row.window.Set();
  for (std::size_t i = 0; i < count; ++i) {
    const OutputColumn& column = style_.columns[i];
    CellKind kind = CellKind::Text;
    std::string_view text;
    switch (column.kind) {
      case Kind::Input:
      case Kind::Result:
        text = row.window.Shown(static_cast<Field>(column.index));
        break;
      case Kind::Choice: {
        const auto choice = static_cast<Choice>(column.index);
        text = ItemName(choice, set.Chosen(choice));
        kind = CellKind::Word;
        break;
      }
      case Kind::Switch:
        text = SwitchWord(set.Checked(static_cast<Switch>(column.index)));
        kind = CellKind::Boolean;
        break;
      case Kind::ProtectionLevel:
        text = LevelName(set.protection_level);
        kind = CellKind::Word;
        break;
      case Kind::ObjectName:
        text = set.object_name;
        break;
      case Kind::Checks:
        text = CheckCell(row.checks, &RowChecks::codes);
        break;
      case Kind::IndependentResistance:
        text = CheckCell(row.checks, &RowChecks::independent);
        break;
      case Kind::IndependentFormula:
        text = CheckCell(row.checks, &RowChecks::formula);
        break;
      case Kind::RodIndependentResistance:
        text = CheckCell(row.checks, &RowChecks::rod_independent);
        break;
      case Kind::Error:
        if (row.error) {
          text = *row.error;
        } else {
          kind = CellKind::Null;
        }
        break;
      case Kind::Carried: {
        const auto c = static_cast<std::size_t>(column.index);
        if (c < row.carried.size()) text = row.carried[c];
        break;
      }
    }
    texts[i] = {text.data(), text.size()};
    kinds[i] = kind;
  }
  if (style_.format == TextFormat::Csv) {
    AppendCsvRow(out, style_.separator, texts, kinds);
  } else {
    AppendJsonRow(out, json_keys_, texts, kinds);
  }
}

}  // namespace terrak::batch
