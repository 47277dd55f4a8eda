// The numbers a CSV holds: in a spreadsheet's form, each of the window's fixed texts loses its
// padding and takes the file's decimal mark; in the window's form, and every cell that is no
// number in either, it stays as it is. A number that then holds the separator is quoted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/control_names.h"
#include "inputset/cells.h"
#include "inputset/csv_text.h"
#include "inputset/defaults.h"

namespace terrak {
namespace {

TEST(SpreadsheetNumbers, LoseThePaddingAndTakeTheMark) {
  const struct {
    const char* shown;
    char mark;
    const char* cell;
  } kCases[] = {
      {"    0.38", ',', "0,38"},
      {"    0.38", '.', "0.38"},
      {"71.18251287", ',', "71,18251287"},
      {"71.18251287", '.', "71.18251287"},
      {"  -12.35", ',', "-12,35"},
      {"-0.00000000", ',', "-0,00000000"},
      {"123456789.12300000", ',', "123456789,12300000"},
      {"    1.00", ',', "1,00"},
      {" 1.5E+0040", ',', "1,5E+0040"},
      {"-1.5E-0040", ',', "-1,5E-0040"},
      {"", ',', ""},
      {"        ", ',', ""},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(SpreadsheetNumber(c.shown, c.mark), c.cell) << "'" << c.shown << "' " << c.mark;
  }
}

// A row of each kind of cell, in the four forms a file may take.
TEST(SpreadsheetNumbers, OnlyNumberCellsChangeAndOnlyInASpreadsheetsForm) {
  const std::vector<Cell> cells{
      {"0,8", CellKind::Text}, {"    0.38", CellKind::Number}, {"71.18251287", CellKind::Number},
      {"", CellKind::Number},  {"pipe", CellKind::Word},       {"true", CellKind::Boolean},
      {"", CellKind::Null},    {"Склад 1.2", CellKind::Text}};
  const struct {
    CsvForm form;
    const char* line;
  } kCases[] = {
      {CsvFormFor(','), "0,8;0,38;71,18251287;;pipe;true;;Склад 1.2\n"},
      {CsvFormFor('.'), "\"0,8\",0.38,71.18251287,,pipe,true,,Склад 1.2\n"},
      // A file of decimal commas separated by commas: a number is quoted like any text.
      {{',', ',', NumberTexts::Spreadsheet},
       "\"0,8\",\"0,38\",\"71,18251287\",,pipe,true,,Склад 1.2\n"},
      {{';', ',', NumberTexts::Window}, "0,8;    0.38;71.18251287;;pipe;true;;Склад 1.2\n"},
  };
  for (const auto& c : kCases) {
    std::string out = "before\n";
    AppendCsvCellLine(out, cells, c.form);
    EXPECT_EQ(out, std::string("before\n") + c.line) << c.line;
  }
}

// The cells the columns give a row: results and the independent values are numbers, the rest not.
TEST(SpreadsheetNumbers, ResultsAndIndependentValuesAreTheNumberCells) {
  struct Row {
    const InputSet& set;
    std::string_view Text(Field field) const { return IsResult(field) ? "    0.38" : "0,8"; }
    const InputSet& Set() const { return set; }
    const std::string* Error() const { return nullptr; }
    std::string_view CheckText(Column::Kind) const { return "4.47204101"; }
    std::string_view CarriedText(std::size_t) const { return "7.5"; }
  };
  const InputSet set = DefaultInputSet(',');
  const Row row{set};
  std::vector<Column> columns(kDefaultColumns.begin(), kDefaultColumns.end());
  columns.push_back({Column::Kind::Carried, 0});
  const std::vector<CarriedColumn> carried{{"site", ""}};
  for (const Column& column : columns) {
    const bool number = column.kind == Column::Kind::Result ||
                        column.kind == Column::Kind::IndependentResistance ||
                        column.kind == Column::Kind::RodIndependentResistance;
    EXPECT_EQ(CellOf(column, row).kind == CellKind::Number, number) << ColumnName(column, carried);
  }
}

}  // namespace
}  // namespace terrak
