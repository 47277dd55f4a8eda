// An output row's cells, as the CSV writer and the JSON Lines writer take them: each cell's text
// and what kind of value it is.
#pragma once

#include <span>
#include <string>

#include "batch/fast/csv_row_bytes.h"

namespace terrak::batch {

enum class CellKind : unsigned char {
  Text,     // any text: quoted in CSV when it must be, a string in JSON
  Word,     // an item's name: never quoted in CSV, a string in JSON
  Boolean,  // "true" or "false": a word in CSV, a literal in JSON
  Null,     // nothing, its text empty: an empty cell in CSV, null in JSON
};

// One line of CSV, its line break included: each cell quoted only when it must be. As many kinds
// as texts.
void AppendCsvRow(std::string& out, char separator, std::span<const CellText> texts,
                  std::span<const CellKind> kinds);

}  // namespace terrak::batch
