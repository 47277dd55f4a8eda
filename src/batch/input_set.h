// One input set from a row of CSV or a JSON object, keyed as docs/input-sets.md says. A row
// starts from the window's defaults; the keys it names replace them. Texts come in the row's
// decimal mark (its "decimal_mark", else the run's) and are turned into the run's mark.
#pragma once

#include <nlohmann/json_fwd.hpp>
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

// The columns of a CSV header; throws InputError on an unknown or a repeated name.
std::vector<Column> ColumnsOfHeader(const std::vector<std::string>& header);

// Fills `window` (fresh, with the defaults in `mark`) from one CSV record under `columns`.
// Throws InputError naming the column of a value that is not UTF-8 or not an item of a choice.
// `ascii`: the record is known to be plain ASCII, so no field needs a UTF-8 check.
void ApplyCsvRecord(const std::vector<Column>& columns, const CsvRecord& fields, char mark,
                    MemoryWindow& window, bool ascii = false);

// Parses one JSON object; throws InputError on bad JSON, a repeated key or another value.
nlohmann::json ParseJsonObject(std::string_view text);

// Fills `window` from a parsed object: texts as strings (or whole numbers), choices by item
// name, switches as booleans.
void ApplyJsonObject(const nlohmann::json& object, char mark, MemoryWindow& window);

}  // namespace terrak::batch
