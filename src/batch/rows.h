// Where the rows of a run come from: input files read one after another, or the points of a
// sweep. Reading only splits the input into items, one thread at a time; turning an item into
// an input set is part of computing it, which the threads do side by side.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "batch/byte_input.h"
#include "batch/csv.h"
#include "batch/input_set.h"
#include "batch/row_output.h"
#include "calc/memory_window.h"

namespace terrak::batch {

// One input file, and for CSV the meaning of its columns.
struct Origin {
  std::string name;
  TextFormat format = TextFormat::Csv;
  CsvHeader header;
};

struct Item {
  const Origin* origin = nullptr;
  std::int64_t line = 0;
  CsvRecord fields;                     // a CSV record
  bool ascii = false;                   // the record is plain ASCII
  std::string text;                     // a JSON object
  std::unique_ptr<MemoryWindow> ready;  // an input set made already
};

// The input set of an item: `defaults` (the window's, in `mark`), then the item's values.
// Throws InputError with the file's name and line.
void BuildInputSet(const Item& item, const MemoryWindow& defaults, char mark, MemoryWindow& window);

class RowSource {
 public:
  virtual ~RowSource() = default;
  // The next item, or false at the end. Throws InputError.
  virtual bool Next(Item& item) = 0;
};

struct InputFile {
  std::string path;  // "-" for standard input
  TextFormat format = TextFormat::Csv;
};

// The rows of the files in turn. A CSV file must have a header and at least one row; a JSON
// Lines file at least one line; a saved input set is one row.
class FileRows : public RowSource {
 public:
  FileRows(std::vector<InputFile> files, char separator);
  bool Next(Item& item) override;

 private:
  bool Open();  // the next file; false when there is none
  bool NextJsonLine(Item& item);
  void ReadSavedFile(Item& item);
  [[noreturn]] void Fail(const std::string& what) const;

  std::vector<InputFile> files_;
  char separator_;
  std::size_t next_file_ = 0;
  std::vector<std::unique_ptr<Origin>> origins_;  // alive for the whole run
  std::unique_ptr<ByteInput> input_;
  std::unique_ptr<CsvReader> csv_;
  std::int64_t line_ = 0;
  std::int64_t rows_of_file_ = 0;
  bool saved_file_done_ = false;
};

}  // namespace terrak::batch
