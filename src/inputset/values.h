// The rules for one value of an input set, the same in a saved file and in a row.
#pragma once

#include <optional>
#include <string_view>

#include "calc/grounding_window.h"
#include "calc/protection_level.h"
#include "calc/resistance_limit.h"
#include "inputset/input_set.h"

namespace terrak {

// "," or "."; throws InputSetProblem BadMark.
char DecimalMarkOf(std::string_view text);

// The item of that name (items.h); throws NotItem naming the choice's key.
int ItemOf(Choice choice, std::string_view name);

// A switch's cell: true, 1, да or истина; false, 0, нет or ложь; in any case. Throws NotSwitch
// naming the switch's key.
bool SwitchOf(Switch check, std::string_view word);

// The level of that name (items.h); throws NotItem naming protection_level.
ProtectionLevel LevelOf(std::string_view name);

// What a norm applies to, by its name (items.h); throws NotItem naming limit_applies_to.
LimitAppliesTo LimitAppliesToOf(std::string_view name);

// A norm's text read by the window's number rule with `mark` as its decimal mark: the ohms, a
// positive number a double holds; none for the empty text. "10" and "12,5" (mark ",") are norms;
// "0", "-1", "1.5" (mark ","), "1E400" and " " are not: they throw NotLimit naming
// resistance_limit.
std::optional<double> LimitOhmsOf(std::string_view text, char mark);

// The set's norm; none when its text is empty. Throws NotLimit as LimitOhmsOf.
std::optional<ResistanceLimit> LimitOf(const InputSet& set);

}  // namespace terrak
