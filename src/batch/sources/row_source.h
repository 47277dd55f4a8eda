// What a source of rows hands on: each row as it was split off the input, not yet read into an
// input set. A source splits rows on one thread at a time; reading a row into an input set is
// part of computing it, which the threads do side by side.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "batch/errors.h"
#include "batch/reading/csv_reader.h"
#include "batch/text_format.h"
#include "inputset/csv_columns.h"
#include "inputset/input_set.h"

namespace terrak::batch {

// An input file as its rows refer to it: its name in messages, its format and, for CSV, the
// meaning of its columns.
struct OpenedFile {
  std::string name;
  TextFormat format = TextFormat::Csv;
  std::optional<CsvColumns> columns;
  // For each carried column of the run (FileRows::Carried), this file's column holding it.
  std::vector<std::optional<std::size_t>> carried;
};

// A row as its source split it off, not yet read into an input set.
struct UnreadRow {
  const OpenedFile* file = nullptr;
  std::int64_t line = 0;
  CsvRecord record;                 // a CSV record
  bool ascii = false;               // the record is plain ASCII
  std::string json;                 // a JSON object: a line of JSON Lines, or a saved file's bytes
  std::unique_ptr<InputSet> point;  // a sweep's point, made already
};

// "in.csv:12: ", where a row came from, for a message about it ("site.terrak: " for a saved
// file, which is one row); "" for a sweep's point of the defaults.
inline std::string RowPlace(const UnreadRow& row) {
  if (row.file == nullptr) return "";
  return PlaceOf(row.file->name, row.file->format != TextFormat::SavedFile ? row.line : 0);
}

class RowSource {
 public:
  virtual ~RowSource() = default;
  // The next row, or false at the end. Throws InputError.
  virtual bool Next(UnreadRow& row) = 0;
};

}  // namespace terrak::batch
