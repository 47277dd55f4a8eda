// CSV as Terrak writes it, for terrak-batch's output and the sweep window's points alike: one
// quoting rule for every cell, whatever its kind (a number's text, an item's name, true or
// false): a field is quoted when it holds the separator, a quote or a line break, a quote inside
// doubled (RFC 4180); every line ends with kCsvLineEnd. So any separator but a quote or a line
// break gives a file that reads back as written, a letter or a digit included. terrak-batch's
// row writer is a faster form of AppendCsvLine (batch/fast/csv_row_bytes.h), held to its bytes.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace terrak {

// One line break, as Unix tools and every spreadsheet read it.
inline constexpr std::string_view kCsvLineEnd = "\n";

// The separator that goes with a decimal mark: ";" where numbers are written with ",", as the
// spreadsheets of such a locale read it, else ",".
constexpr char CsvSeparatorFor(char decimal_mark) {
  return decimal_mark == ',' ? ';' : ',';
}

// How a CSV holds the numbers a run formed (the results and the independent values).
enum class NumberTexts : unsigned char {
  // As a spreadsheet of the file's locale reads them: no padding, the file's decimal mark
  // ("    0.38" is "0,38" in a file of decimal commas).
  Spreadsheet,
  // Exactly as the window shows them: padded to eight characters, "." as the point.
  Window,
};

// How a CSV is written: its separator and the form of its numbers.
struct CsvForm {
  char separator = ',';
  char decimal_mark = '.';  // of the file's numbers, the same as its inputs'
  NumberTexts numbers = NumberTexts::Spreadsheet;
};

// The form a spreadsheet opens as it stands where numbers are written with `decimal_mark`.
constexpr CsvForm CsvFormFor(char decimal_mark) {
  return {CsvSeparatorFor(decimal_mark), decimal_mark, NumberTexts::Spreadsheet};
}

// A number in the window's fixed form ("    0.38", "71.18251287", " 1.5E+0040": "." as the
// point, spaces around it) as a spreadsheet cell: without the spaces, `mark` in place of the
// point. Writes at most shown.size() bytes at `to` and returns their end.
char* PutSpreadsheetNumber(char* to, std::string_view shown, char mark);
std::string SpreadsheetNumber(std::string_view shown, char mark);

bool NeedsCsvQuotes(std::string_view field, char separator);

void AppendCsvField(std::string& out, std::string_view field, char separator);

// The fields, separated, and the line's end.
void AppendCsvLine(std::string& out, std::span<const std::string_view> fields, char separator);

}  // namespace terrak
