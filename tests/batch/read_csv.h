// The records of CSV bytes as the tool's reader reads them, through a file in a test's folder.
#pragma once

#include <string>
#include <vector>

#include "batch/reading/byte_input.h"
#include "batch/reading/csv_reader.h"
#include "temp_folder.h"

namespace terrak::batch {

inline std::vector<std::vector<std::string>> ReadAll(const TempFolder& folder,
                                                     const std::string& bytes, char separator) {
  const std::string path = folder.Write("in.csv", bytes);
  ByteInput input(path);
  CsvReader reader(input, separator);
  std::vector<std::vector<std::string>> records;
  std::vector<std::string> fields;
  while (reader.Next(fields)) records.push_back(fields);
  return records;
}

}  // namespace terrak::batch
