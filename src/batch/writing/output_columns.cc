#include "batch/writing/output_columns.h"

#include "batch/errors.h"

namespace terrak::batch {

std::vector<Column> ChosenColumns(std::string_view list, std::span<const CarriedColumn> carried) {
  std::vector<Column> columns;
  while (true) {
    const std::size_t comma = list.find(',');
    const std::string_view name = list.substr(0, comma);
    if (name == "inputs") {
      columns.insert(columns.end(), kInputColumns.begin(), kInputColumns.end());
    } else if (name == "results") {
      columns.insert(columns.end(), kResultColumns.begin(), kResultColumns.end());
    } else if (name == "checks") {
      columns.insert(columns.end(), kCheckColumns.begin(), kCheckColumns.end());
    } else {
      bool found = false;
      for (const Column& column : kDefaultColumns) {
        if (ColumnName(column) == name) {
          columns.push_back(column);
          found = true;
        }
      }
      for (std::size_t c = 0; c < carried.size() && !found; ++c) {
        if (carried[c].name == name) {
          columns.push_back({Column::Kind::Carried, static_cast<int>(c)});
          found = true;
        }
      }
      if (!found) {
        throw UsageError("--columns: '" + std::string(name) +
                         "' is neither a key, a group (inputs, results, checks) nor a column of "
                         "the input");
      }
    }
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  return columns;
}

}  // namespace terrak::batch
