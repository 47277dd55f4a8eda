// An output row is its cells, each quoted when it holds the separator, a quote or a line break,
// and no other.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "batch/writing/row_output.h"
#include "calc/control_names.h"
#include "inputset/cells.h"
#include "inputset/columns.h"
#include "inputset/csv_text.h"
#include "inputset/defaults.h"
#include "inputset/items.h"
#include "inputset/set_window.h"

namespace terrak::batch {
namespace {

// Leading spaces alone call for no quotes, and a comma does so only where it is the separator. The
// function adds no separator itself, which is why the first two cells run together as 0.381,5.
TEST(Csv, QuotesOnlyWhatNeedsIt) {
  std::string out;
  AppendCsvField(out, "    0.38", ';');
  AppendCsvField(out, "1,5", ';');
  EXPECT_EQ(out, "    0.381,5");
  out.clear();
  AppendCsvField(out, "1,5", ',');
  EXPECT_EQ(out, "\"1,5\"");
}

// The row as the cells' own quoting gives it.
std::string ExpectedRow(const InputSetWindow& window, const std::optional<std::string>& error,
                        const RowChecks* checks, char separator) {
  // The order here is the default columns' order: inputs, choices, switches, protection level,
  // object name, results, checks, error. A column added or moved there has to be moved here too.
  // Field numbers below kInputCount are inputs, the rest up to kFieldCount results.
  std::string row;
  for (int i = 0; i < kInputCount; ++i) {
    AppendCsvField(row, window.Shown(static_cast<Field>(i)), separator);
    row += separator;
  }
  for (int c = 0; c < kChoiceCount; ++c) {
    // Item names, switches and the level go in without quoting, which is right only while none of
    // them holds a separator, a quote or a line break.
    const auto choice = static_cast<Choice>(c);
    (row += ItemNames(choice)[static_cast<std::size_t>(window.Set().Chosen(choice))]) += separator;
  }
  for (int k = 0; k < kSwitchCount; ++k) {
    (row += window.Set().Checked(static_cast<Switch>(k)) ? "true" : "false") += separator;
  }
  (row += LevelName(window.Set().protection_level)) += separator;
  AppendCsvField(row, window.Set().object_name, separator);
  row += separator;
  for (int i = kInputCount; i < kFieldCount; ++i) {
    AppendCsvField(row, window.Shown(static_cast<Field>(i)), separator);
    row += separator;
  }
  // The checks' four cells, empty where the writer is handed none.
  if (checks != nullptr) {
    for (const std::string* cell :
         {&checks->codes, &checks->independent, &checks->formula, &checks->rod_independent}) {
      AppendCsvField(row, *cell, separator);
      row += separator;
    }
  } else {
    // Each cell brings the separator after it, so four empty cells are four separators.
    row += std::string(4, separator);
  }
  // The error is the last cell and has no separator after it; without an error the line ends right
  // after the separator before it.
  if (error) AppendCsvField(row, *error, separator);
  return row + '\n';
}

// The default columns have a path of their own and the column table another: each must give
// the row the cells' own quoting gives, after a row already in the output.
class CsvCells : public testing::TestWithParam<bool> {
 protected:
  std::string Written(char separator, const InputSetWindow& window,
                      const std::optional<std::string>& error, const RowChecks* checks) const {
    std::string out = "before\n";
    // The parameter picks the path: true for the default columns' own, false for the column table.
    RowWriter({TextFormat::Csv, separator}, GetParam()).Append(out, {window, error, checks});
    return out;
  }
};

// The first three hold one separator each, so every text is tried both where it needs quotes and
// where it may not. The last two set a comma right after and right before sixteen plain
// characters, the places a search by blocks could miss.
const std::string kAwkwardTexts[] = {"1,5",
                                     "1;5",
                                     "a\tb",
                                     "say \"hi\"",
                                     "\"",
                                     "two\nlines",
                                     "cr\r",
                                     "Ток; 5",
                                     "    0.38",
                                     "",
                                     "0123456789abcdef,",
                                     ",0123456789abcdef"};

TEST_P(CsvCells, ARowQuotesTheCellsThatNeedItAndNoOthers) {
  for (const char separator : {',', ';', '\t'}) {
    for (const std::string& text : kAwkwardTexts) {
      // The text in each field in turn.
      for (int i = 0; i < kFieldCount; ++i) {
        const auto field = static_cast<Field>(i);
        InputSet set = DefaultInputSet(',');
        InputSetWindow window;
        window.Start(set);
        // Gives the row an ordinary result beside the awkward text; when the loop reaches this
        // very field, the text replaces it.
        window.SetText(Field::TotalResistance, "71.18251287");
        // Results are set through the window and inputs through the set, so the kind of field
        // decides where the text goes.
        if (IsResult(field)) {
          window.SetText(field, text);
        } else {
          set.Text(field) = text;
        }
        EXPECT_EQ(Written(separator, window, std::nullopt, nullptr),
                  "before\n" + ExpectedRow(window, std::nullopt, nullptr, separator))
            << Key(field) << " '" << text << "' separator " << int(separator);
      }
      // In the object's name, the error and each check cell.
      InputSet set = DefaultInputSet(',');
      set.object_name = text;
      // A level other than the default none, so its cell is seen to follow the set.
      set.protection_level = ProtectionLevel::III;
      InputSetWindow window;
      window.Start(set);
      EXPECT_EQ(Written(separator, window, text, nullptr),
                "before\n" + ExpectedRow(window, text, nullptr, separator))
          << "name and error '" << text << "' separator " << int(separator);
      for (std::string RowChecks::*cell : {&RowChecks::codes, &RowChecks::independent,
                                           &RowChecks::formula, &RowChecks::rod_independent}) {
        // Made anew for each turn, so only the cell under test is awkward and the other three keep
        // ordinary texts.
        RowChecks checks{"one-ray over-10-ohm", "4.47204101", "dwight-star-6", "161.54000000"};
        checks.*cell = text;
        EXPECT_EQ(Written(separator, window, std::nullopt, &checks),
                  "before\n" + ExpectedRow(window, std::nullopt, &checks, separator))
            << "check cell '" << text << "' separator " << int(separator);
      }
    }
  }
}

// In a spreadsheet's form both paths give the model's plain line (AppendCsvCellLine): numbers
// unpadded in the file's mark, quoted where the mark is the separator, every other cell as it is.
TEST_P(CsvCells, ASpreadsheetsNumbersAreThePlainWritersOnBothPaths) {
  InputSet set = DefaultInputSet(',');
  // Looks partly like a number, but is a name: its point must stay even where the file's mark is a
  // comma.
  set.object_name = "Склад 0.38";
  InputSetWindow window;
  window.Start(set);
  window.SetText(Field::TotalResistance, "71.18251287");
  window.SetText(Field::ImpulseCoefficient, "    0.38");
  window.SetText(Field::RodImpulseCoefficient, " 1.5E+0040");
  const RowChecks checks{"one-ray", "4.47204101", "dwight-star-6", "  161.54"};
  // The members are separator, decimal mark and number form. In the third form both characters are
  // commas, so 71.18251287 becomes 71,18251287 and needs quotes; in the last a tab parts the cells
  // and the same number needs none.
  const CsvForm kForms[] = {CsvFormFor(','),
                            CsvFormFor('.'),
                            {',', ',', NumberTexts::Spreadsheet},
                            {'\t', ',', NumberTexts::Spreadsheet}};
  for (const CsvForm& form : kForms) {
    for (const std::optional<std::string>& error :
         {std::optional<std::string>(), std::optional<std::string>("Floating point overflow")}) {
      // A row with an error comes without checks, so their cells must be empty on both paths.
      const RowValues row{window, error, error ? nullptr : &checks};
      OutputStyle style{TextFormat::Csv, form.separator};
      style.decimal_mark = form.decimal_mark;
      style.numbers = form.numbers;
      std::string out = "before\n";
      RowWriter(style, GetParam()).Append(out, row);
      std::vector<Cell> cells;
      // The expected line is built cell by cell from the default columns, independently of the
      // path the writer takes.
      for (const Column& column : kDefaultColumns) cells.push_back(CellOf(column, row));
      std::string expected = "before\n";
      AppendCsvCellLine(expected, cells, form);
      EXPECT_EQ(out, expected) << "separator " << int(form.separator) << " mark "
                               << form.decimal_mark;
      // Fixed texts keep the writer and the model from being wrong in the same way. They are
      // looked for only without an error, since 161.54 comes from the checks. Four spaces before a
      // zero would be the padding of 0.38 left in place.
      if (!error) {
        const std::string mark(1, form.decimal_mark);
        EXPECT_NE(out.find("71" + mark + "18251287"), std::string::npos) << out;
        EXPECT_NE(out.find("161" + mark + "54"), std::string::npos) << out;
        EXPECT_EQ(out.find("    0"), std::string::npos) << out;
        EXPECT_NE(out.find("Склад 0.38"), std::string::npos) << out;
      }
    }
  }
}

// Runs each CsvCells test once for each path, and names the path in the test's name so that a
// failure tells which one it was.
INSTANTIATE_TEST_SUITE_P(Paths, CsvCells, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? std::string("DefaultColumnsPath")
                                             : std::string("ColumnTable");
                         });

}  // namespace
}  // namespace terrak::batch
