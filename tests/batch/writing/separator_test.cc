// Any separator the options take gives a file that reads back as written: one quoting rule for
// every cell, so that an item's name, a switch or the level holding a separator that is a letter
// or a digit is quoted like any other text, on both row paths and in the header.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "batch/writing/row_output.h"
#include "inputset/cells.h"
#include "inputset/columns.h"
#include "inputset/csv_text.h"
#include "inputset/defaults.h"
#include "inputset/set_window.h"
#include "read_csv.h"
#include "run_program.h"
#include "temp_folder.h"

namespace terrak::batch {
namespace {

// Letters and digits that the words hold ("pipe", "diameter", "horizontal", "100", "false",
// "none", "II"), one no word holds, and a common separator for the contrast.
constexpr char kSeparators[] = {'e', 'p', 'r', 'a', 'n', 'I', '0', '1', 'z', ','};

class WordSeparator : public testing::TestWithParam<bool> {};

TEST_P(WordSeparator, EveryCellHoldingTheSeparatorIsQuotedAndTheRowReadsBack) {
  TempFolder folder;
  InputSet set = DefaultInputSet('.');
  set.protection_level = ProtectionLevel::II;
  set.object_name = "Склад 1";
  InputSetWindow window;
  window.Start(set);
  window.SetText(Field::TotalResistance, "71.18251287");
  window.SetText(Field::ImpulseCoefficient, "    0.38");
  const std::optional<std::string> error = "Floating point division by zero";
  const RowValues row{window, error, nullptr};
  for (const char separator : kSeparators) {
    const RowWriter writer({TextFormat::Csv, separator}, GetParam());
    std::string out;
    writer.Append(out, row);
    // The cells, by the model, through the plain writer.
    std::vector<std::string> cells;
    std::vector<std::string_view> views;
    for (const Column& column : kDefaultColumns) cells.emplace_back(CellOf(column, row).text);
    views.assign(cells.begin(), cells.end());
    std::string expected;
    AppendCsvLine(expected, views, separator);
    EXPECT_EQ(out, expected) << "separator " << separator;
    for (const std::string& cell : cells) {
      if (cell.find(separator) == std::string::npos) continue;
      EXPECT_NE(out.find("\"" + cell + "\""), std::string::npos)
          << "cell '" << cell << "' separator " << separator;
    }
    const std::string header = HeaderLine({TextFormat::Csv, separator});
    const auto records = ReadAll(folder, header + out, separator);
    ASSERT_EQ(records.size(), 2u) << "separator " << separator;
    EXPECT_EQ(records[1], cells) << "separator " << separator;
    std::vector<std::string> names;
    for (const Column& column : kDefaultColumns) names.emplace_back(ColumnName(column));
    EXPECT_EQ(records[0], names) << "separator " << separator;
  }
}

INSTANTIATE_TEST_SUITE_P(Paths, WordSeparator, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? std::string("DefaultColumnsPath")
                                             : std::string("ColumnTable");
                         });

// The program with the letter e between fields: "pipe", "false" and "none" come out quoted, and
// the file reads back, with the same separator, to the cells a comma gives.
TEST(Separator, ALetterGivesAFileThatReadsBackAsTheCommaOne) {
  TempFolder folder;
  const std::string input = "depth,section,reinforce\n0.8,pipe,false\n0.7,strip,true\n";
  const ProgramRun comma = RunProgram(folder, "-q --decimal-mark .", input);
  ASSERT_EQ(comma.exit_code, 0) << comma.err;
  // Read with e as well: the keys and words that hold it come quoted.
  const std::string lettered =
      "\"depth\"e\"section\"e\"reinforce\"\n0.8e\"pipe\"e\"false\"\n0.7estripe\"true\"\n";
  const ProgramRun letter = RunProgram(folder, "-q --decimal-mark . --separator e", lettered);
  ASSERT_EQ(letter.exit_code, 0) << letter.err;
  EXPECT_NE(letter.out.find("e\"pipe\"e"), std::string::npos) << letter.out;
  EXPECT_NE(letter.out.find("e\"false\"e"), std::string::npos) << letter.out;
  EXPECT_NE(letter.out.find("e\"none\"e"), std::string::npos) << letter.out;
  const auto expected = ReadAll(folder, comma.out, ',');
  ASSERT_EQ(expected.size(), 3u);
  EXPECT_EQ(ReadAll(folder, letter.out, 'e'), expected);
}

}  // namespace
}  // namespace terrak::batch
