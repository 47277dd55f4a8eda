// The rows of input files, one file after another, split off their bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "batch/reading/byte_input.h"
#include "batch/reading/csv_reader.h"
#include "batch/sources/row_source.h"
#include "batch/text_format.h"
#include "inputset/columns.h"

namespace terrak::batch {

// A line of JSON Lines longer than this is refused: no input set needs more, and the limit keeps
// the memory of a run bounded whatever the input.
inline constexpr std::size_t kMaxJsonLineBytes = 64 * 1024;

// A file named on the command line.
struct InputFile {
  InputFile(std::string path, TextFormat format, ByteInput::ReadSome read_some = {},
            TextEncoding encoding = TextEncoding::Utf8)
      : path(std::move(path)),
        format(format),
        encoding(encoding),
        read_some(std::move(read_some)) {}

  std::string path;  // "-" for standard input
  TextFormat format = TextFormat::Csv;
  TextEncoding encoding = TextEncoding::Utf8;  // of CSV and JSON Lines
  // When set, the bytes come from here instead of the path, which then only names them.
  ByteInput::ReadSome read_some;
};

// The rows of the files in turn. A CSV file must have a header and at least one row; a JSON
// Lines file at least one line; a saved input set is one row. The columns carried are the first
// file's unknown ones; a later CSV file gives their cells by name, and may bring no others.
class FileRows : public RowSource {
 public:
  // `strict`: a column of no key's name is refused instead of carried.
  FileRows(std::vector<InputFile> files, char separator, bool strict = true);
  bool Next(UnreadRow& row) override;
  // Opens the first file, so that the columns carried are known before any row; throws
  // InputError.
  void Start();
  const std::vector<CarriedColumn>& Carried() const { return carried_; }

 private:
  bool Open();  // the next file; false when there is none
  bool NextJsonLine(UnreadRow& row);
  void TakeSavedFile(UnreadRow& row);
  [[noreturn]] void Fail(const std::string& what) const;

  std::vector<InputFile> files_;
  char separator_;
  bool strict_;
  std::vector<CarriedColumn> carried_;
  std::size_t next_file_ = 0;
  std::vector<std::unique_ptr<OpenedFile>> opened_;  // alive for the whole run
  std::unique_ptr<ByteInput> input_;
  std::unique_ptr<CsvReader> csv_;
  std::int64_t line_ = 0;
  std::int64_t rows_of_file_ = 0;
  bool saved_file_done_ = false;
};

}  // namespace terrak::batch
