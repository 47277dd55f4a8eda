// A resistance the program says beside the method's results, such as the independent estimate
// of a cross-check: one function per kind of text, so that the checks panel, the report, the
// sweep window and terrak-batch say the same value alike.
#pragma once

#include <string>

namespace terrak {

// In a sentence or a table cell, with `mark` as the point: two places, four below one ohm,
// where two would hide the value. 71.1825 -> "71,18", 0.54321 -> "0,5432", NaN -> "—".
std::string OhmsText(double value, char mark);

// In a batch column, as the result fields are written: eight decimals, "." as the point,
// right-aligned in eight. 71.18251287 -> "71.18251287".
std::string OhmsColumnText(double value);

}  // namespace terrak
