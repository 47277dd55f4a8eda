// The items of the choices by name, as rows read and write them: the names of
// calc/control_names.h, fetched once for the rows that use them by the thousand.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "batch/short_text.h"
#include "calc/grounding_window.h"

namespace terrak::batch {

std::span<const std::string_view> ItemNamesOf(Choice choice);

// The name of a chosen item; "" when none is chosen.
std::string_view ItemName(Choice choice, int item);

// The item of a name, or -1 when the choice has no such item.
int ItemOfShortText(Choice choice, const ShortText& name);

}  // namespace terrak::batch
