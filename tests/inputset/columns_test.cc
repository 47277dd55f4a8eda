// The one model of the columns every table is written with: the sweep's columns hold every input
// once, the swept one first; carried columns go where their header had them; a row's missing
// error is a null cell, an error a text; a set alone is its inputs.
#include "inputset/columns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calc/control_names.h"
#include "inputset/cells.h"
#include "inputset/defaults.h"

namespace terrak {
namespace {

using Kind = Column::Kind;

// The names are copied into strings, so lists of columns can be compared as plain text. Carried
// columns need `carried` passed along, since their names are looked up there.
std::vector<std::string> Names(const std::vector<Column>& columns,
                               const std::vector<CarriedColumn>& carried = {}) {
  std::vector<std::string> names;
  for (const Column& column : columns) names.emplace_back(ColumnName(column, carried));
  return names;
}

TEST(Columns, ASweepHasTheSweptInputFirstAndEveryOtherInputOnceAfterTheError) {
  for (int i = 0; i < kInputCount; ++i) {
    // The cast relies on the inputs being the first `kInputCount` enumerators of `Field`.
    const auto swept = static_cast<Field>(i);
    const std::vector<Column> columns = SweepColumns(swept);
    // The swept input, the results, the error, then the inputs less the swept one. An ASSERT,
    // because the indexes and iterators below need that many columns.
    ASSERT_EQ(columns.size(), 1 + kResultColumnCount + 1 + kInputColumnCount - 1) << Key(swept);
    EXPECT_EQ(columns[0], (Column{Kind::Input, i}));
    EXPECT_TRUE(std::equal(kResultColumns.begin(), kResultColumns.end(), columns.begin() + 1));
    EXPECT_EQ(columns[1 + kResultColumnCount], (Column{Kind::Error, 0}));
    for (const Column& input : kInputColumns) {
      // The swept input is among those counted, so this also shows that it is not repeated after
      // the error.
      EXPECT_EQ(std::count(columns.begin(), columns.end(), input), 1)
          << Key(swept) << " " << ColumnName(input);
    }
    // The choices and switches end the line.
    EXPECT_EQ(
        Names({columns.end() - kChoiceCount - kSwitchCount, columns.end()}),
        (std::vector<std::string>{"section", "contour_shape", "layout", "rod_soil_resistivity",
                                  "angle_steel", "natural_grounding", "reinforce"}));
  }
}

TEST(Columns, CarriedColumnsFollowTheKeyTheyFollowedAndTheRestGoLast) {
  // Each pair is a column's name and the key it followed in its header; an empty key means it
  // stood first.
  const std::vector<CarriedColumn> carried{
      {"site", ""}, {"note", "depth"}, {"after_mark", "decimal_mark"}, {"tail", "error"}};
  const std::vector<std::string> names = Names(DefaultColumns(carried), carried);
  ASSERT_EQ(names.size(), kDefaultColumnCount + carried.size());
  EXPECT_EQ(names.front(), "site");
  // Directly after "depth", not merely somewhere later.
  EXPECT_EQ(*(std::find(names.begin(), names.end(), "depth") + 1), "note");
  EXPECT_EQ(names[names.size() - 2], "tail");
  // "after_mark" is listed before "tail" yet ends behind it, and the column before it is not
  // "decimal_mark": it is placed as one whose key was not found.
  EXPECT_EQ(names.back(), "after_mark");
  EXPECT_EQ(Names(DefaultColumns({})),
            Names(std::vector<Column>(kDefaultColumns.begin(), kDefaultColumns.end())));
}

// The least a row must offer to `CellOf`. It holds a reference and a pointer, so the set and the
// message must outlive it. The accessors return different fixed texts, so a cell filled from the
// wrong one shows up.
struct FailedRow {
  const InputSet& set;
  const std::string* error;
  std::string_view Text(Field) const { return "1"; }
  const InputSet& Set() const { return set; }
  const std::string* Error() const { return error; }
  std::string_view CheckText(Column::Kind) const { return "c"; }
  std::string_view CarriedText(std::size_t) const { return "x"; }
};

TEST(Cells, AnErrorIsTextAndNoErrorIsNull) {
  const InputSet set = DefaultInputSet(',');
  const std::string message = "Floating point division by zero";
  const Column error{Kind::Error, 0};
  const Cell failed = CellOf(error, FailedRow{set, &message});
  EXPECT_EQ(failed.text, message);
  EXPECT_EQ(failed.kind, CellKind::Text);
  const Cell none = CellOf(error, FailedRow{set, nullptr});
  EXPECT_EQ(none.text, "");
  // The text alone could not tell a missing error from an empty one; the kind does.
  EXPECT_EQ(none.kind, CellKind::Null);
}

TEST(Cells, ASetAloneIsItsInputsWithTheirKinds) {
  InputSet set = DefaultInputSet(',');
  // One switch is turned on so that both "true" and "false" appear among the switch cells below.
  set.Checked(Switch::Reinforce) = true;
  set.protection_level = ProtectionLevel::IV;
  set.object_name = "Склад";
  const InputSetRow row(set);
  for (const Column& column : kInputColumns) {
    const Cell cell = CellOf(column, row);
    switch (column.kind) {
      case Kind::Input:
        EXPECT_EQ(cell.text, set.texts[static_cast<std::size_t>(column.index)]);
        EXPECT_EQ(cell.kind, CellKind::Text);
        break;
      case Kind::Choice:
        EXPECT_EQ(cell.kind, CellKind::Word);
        break;
      case Kind::Switch:
        EXPECT_EQ(cell.kind, CellKind::Boolean);
        EXPECT_EQ(cell.text,
                  column.index == static_cast<int>(Switch::Reinforce) ? "true" : "false");
        break;
      case Kind::ProtectionLevel:
        EXPECT_EQ(cell.text, "IV");
        break;
      case Kind::ObjectName:
        EXPECT_EQ(cell.text, "Склад");
        break;
      default:
        // Reached only by a kind without a case above, so a new kind of input column fails here
        // until its cell is checked too.
        ADD_FAILURE() << ColumnName(column);
    }
  }
  // A set alone has no results: asking it for a result column gives an empty text.
  EXPECT_EQ(CellOf({Kind::Result, static_cast<int>(Field::TotalResistance)}, row).text, "");
}

}  // namespace
}  // namespace terrak
