// A row of CSV cells appended to the output with the bytes AppendCsvLine (inputset/csv_text.h)
// gives, but in one pass: the cells are copied as they are and the row is checked afterwards by
// its marks, which finds nothing to quote in nearly every row. Only a row that needs quotes
// goes cell by cell through the quoting rules.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "batch/fast/copy_bytes.h"
#include "batch/fast/csv_field_bytes.h"
#include "batch/fast/csv_marks.h"
#include "inputset/csv_text.h"

namespace terrak::batch {

static_assert(kCsvLineEnd.size() == 1, "a row's last separator is overwritten by its line end");

// A cell's text as a plain pointer and size: an array of them is left uninitialised until set,
// since a row fills every cell.
struct CellText {
  const char* data;
  std::size_t size;
};

// Writes the cells as they are and checks the row afterwards, in one pass: it stands when it
// holds no quote or line break and no separators but those between the cells, which is so for
// nearly every row. False, with `out` as it was, when some cell needs quoting. At least one
// cell. Always inline, so that the cells need not be stored to be passed; with a fixed count,
// the loops are the compiler's to unroll.
template <std::size_t N>
[[gnu::always_inline]] inline bool AppendPlainCsvRow(std::string& out, char separator,
                                                     std::span<const CellText, N> cells) {
  std::size_t size = cells.size();  // the separators and the line break
  for (std::size_t i = 0; i < cells.size(); ++i) size += cells[i].size;
  const std::size_t start = out.size();
  // A block to spare after the row, for the check to read its last block in place.
  out.resize(start + size + kMarkBlock);
  char* const begin = out.data() + start;
  char* end = begin;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const std::string_view text(cells[i].data, cells[i].size);
    CopyBytes(end, text.data(), text.size());
    end += text.size();
    *end++ = separator;
  }
  end[-1] = kCsvLineEnd[0];
  std::size_t separators = 0;
  const bool plain = VisitCsvMarks(
      {begin, size - 1}, separator,
      [&](std::size_t, const CsvMarks& marks) {
        separators += CountMarks(marks.separators);
        return marks.quotes_and_breaks == 0;
      },
      size + kMarkBlock);
  const bool stands = plain && separators == cells.size() - 1;
  out.resize(stands ? start + size : start);
  return stands;
}

// Every cell through the quoting rule, into room reserved for the row's longest form, then cut
// to what it took. Out of line: a row seldom needs it.
template <std::size_t N>
[[gnu::noinline]] void AppendQuotedCsvRow(std::string& out, char separator,
                                          std::span<const CellText, N> cells) {
  std::size_t room = cells.size();
  for (const CellText& cell : cells) room += CsvFieldRoom(cell.size);
  const std::size_t start = out.size();
  out.resize(start + room);
  char* const begin = out.data() + start;
  char* end = begin;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    end = PutCsvField(end, std::string_view(cells[i].data, cells[i].size), separator);
    *end++ = separator;
  }
  end[-1] = kCsvLineEnd[0];
  out.resize(start + static_cast<std::size_t>(end - begin));
}

}  // namespace terrak::batch
