// One input set from a row of CSV or a JSON object, keyed as docs/input-sets.md says. A row
// starts from the window's defaults; the keys it names replace them. Texts come in the row's
// decimal mark (its "decimal_mark", else the run's) and are turned into the run's mark.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "batch/csv.h"
#include "calc/grounding_window.h"
#include "calc/memory_window.h"

namespace terrak::batch {

// What a column or a JSON key sets.
struct Column {
  enum class Kind { Text, Choice, Switch, DecimalMark, Format, Version, Result };
  Kind kind = Kind::Text;
  Field field{};
  Choice choice{};
  Switch check{};
};

// Throws InputError "unknown column 'x'". Results and "error" are known and ignored on reading,
// so a batch's output can be read again.
Column ColumnOfKey(std::string_view key);

// The columns of a CSV file, and what follows from them for every row, worked out once.
struct CsvHeader {
  std::vector<Column> columns;
  std::optional<std::size_t> mark_column;  // the one that gives each row's decimal mark
  std::vector<Field> unset_fields;         // the texts that no column sets
  // The columns that set texts, which are taken as they are, and those that are looked up or
  // checked, in their order so that a row with two faults names the first.
  std::vector<std::size_t> text_columns;
  std::vector<std::size_t> checked_columns;
};

// Throws InputError on an unknown or a repeated name.
CsvHeader ReadCsvHeader(const std::vector<std::string>& names);

// Fills `window` (fresh, with the defaults in `mark`) from one CSV record under `header`.
// Throws InputError naming the column of a value that is not UTF-8 or not an item of a choice.
// `ascii`: the record is known to be plain ASCII, so no field needs a UTF-8 check.
void ApplyCsvRecord(const CsvHeader& header, const CsvRecord& fields, char mark,
                    MemoryWindow& window, bool ascii = false);

// Parses one JSON object; throws InputError on bad JSON, a repeated key or another value.
nlohmann::json ParseJsonObject(std::string_view text);

// Fills `window` from a parsed object: texts as strings (or whole numbers), choices by item
// name, switches as booleans.
void ApplyJsonObject(const nlohmann::json& object, char mark, MemoryWindow& window);

}  // namespace terrak::batch
