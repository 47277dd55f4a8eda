// The one place where the calculation's vocabulary meets the window's control names and the
// keys of saved input sets and batch columns ("depth", "reinforce" ...). The names themselves
// are written only in control_names.cc.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "calc/grounding_window.h"

namespace terrak {

std::string_view ControlName(Field field);
std::string_view ControlName(Choice choice);
std::string_view ControlName(Switch check);

std::string_view Key(Field field);
std::string_view Key(Choice choice);
std::string_view Key(Switch check);

std::optional<Field> FieldOfKey(std::string_view key);
std::optional<Choice> ChoiceOfKey(std::string_view key);
std::optional<Switch> SwitchOfKey(std::string_view key);

// The names of a choice's items, by position, in saved input sets and batch columns: "pipe",
// "strip"; "diameter", "rectangle"; "horizontal", "contour", "vertical"; "100", "500", "1000".
std::span<const std::string_view> ItemNames(Choice choice);
std::optional<int> ItemOfName(Choice choice, std::string_view name);

bool IsResult(Field field);

}  // namespace terrak
