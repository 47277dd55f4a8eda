// An output row as a line of JSON Lines, written directly: one object of the columns' keys in
// their order, texts as JSON strings, switches as true or false, a row's missing error as null.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "batch/fast/csv_row_bytes.h"
#include "batch/writing/row_output.h"
#include "inputset/cells.h"

namespace terrak::batch {

// The text put before each column's value: "{" or "," with the quoted key and the colon.
std::vector<std::string> JsonKeys(const OutputStyle& style);

// One line, its line break included: the keys, then as many texts and kinds. The texts are
// UTF-8 (the input was checked on reading).
void AppendJsonRow(std::string& out, std::span<const std::string> keys,
                   std::span<const CellText> texts, std::span<const CellKind> kinds);

// `text` as a JSON string, quotes included: a quote, a backslash and the control characters
// escaped, every other byte as it is.
void AppendJsonString(std::string& out, std::string_view text);

}  // namespace terrak::batch
