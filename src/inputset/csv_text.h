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

bool NeedsCsvQuotes(std::string_view field, char separator);

void AppendCsvField(std::string& out, std::string_view field, char separator);

// The fields, separated, and the line's end.
void AppendCsvLine(std::string& out, std::span<const std::string_view> fields, char separator);

}  // namespace terrak
