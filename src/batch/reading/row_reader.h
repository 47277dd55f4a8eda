// A row, as its source split it off, read into an input set.
#pragma once

#include <string_view>
#include <vector>

#include "batch/sources/row_source.h"
#include "inputset/input_set.h"

namespace terrak::batch {

// Reads rows into input sets on one thread: each row starts from the defaults and takes what it
// names. The set is kept from row to row, so that a CSV row sets only its own columns.
class RowReader {
 public:
  explicit RowReader(const InputSet& defaults) : defaults_(defaults), set_(defaults) {}

  // The row's input set, valid until the next call. Throws InputError at the row's place.
  const InputSet& Read(const UnreadRow& row);

 private:
  InputSet defaults_;
  InputSet set_;
  const OpenedFile* columns_file_ = nullptr;  // whose columns set_ holds
  std::vector<std::string_view> fields_;
};

}  // namespace terrak::batch
