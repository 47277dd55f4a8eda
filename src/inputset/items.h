// The names of the choices' items, by position, in saved input sets and batch columns (listed in
// items.cc only, and in docs/input-sets.md).
// A choice with nothing chosen is named by the empty text, which names no item, so that such a
// set is written as it is and never read back as something it is not.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "calc/grounding_window.h"
#include "calc/protection_level.h"
#include "calc/resistance_limit.h"

namespace terrak {

std::span<const std::string_view> ItemNames(Choice choice);

// The item of that name; none for any other text, the empty one included.
std::optional<int> ItemOfName(Choice choice, std::string_view name);

// The name of an item; "" when `item` names none (nothing is chosen).
std::string_view ItemName(Choice choice, int item);

// The protection level's names: "none", "I", "II", "III", "IV".
std::string_view LevelName(ProtectionLevel level);
std::optional<ProtectionLevel> LevelOfName(std::string_view name);

// What a norm applies to, by name: "installation", "total".
std::string_view LimitAppliesToName(LimitAppliesTo applies_to);
std::optional<LimitAppliesTo> LimitAppliesToOfName(std::string_view name);

}  // namespace terrak
