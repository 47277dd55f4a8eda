// The columns --columns names; without it the output has the model's DefaultColumns
// (inputset/columns.h): every input, every result, the method checks' columns and the error,
// with the input's unknown columns carried in place.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "inputset/columns.h"

namespace terrak::batch {

// The columns a --columns list names, separated by commas: keys, carried columns' names, and the
// groups "inputs", "results" and "checks". Throws UsageError for a name that is none of them.
std::vector<Column> ChosenColumns(std::string_view list, std::span<const CarriedColumn> carried);

}  // namespace terrak::batch
