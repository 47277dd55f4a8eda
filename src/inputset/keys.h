// What a key of a saved input set, a JSON Lines row or a CSV column means: an input, a result, or
// one of the keys that describe the set itself. The inputs' and results' keys are the
// calculation's (calc/control_names.h).
#pragma once

#include <string_view>

#include "calc/grounding_window.h"

namespace terrak {

inline constexpr std::string_view kFormatKey = "format";
inline constexpr std::string_view kVersionKey = "version";
inline constexpr std::string_view kDecimalMarkKey = "decimal_mark";
inline constexpr std::string_view kProtectionLevelKey = "protection_level";
inline constexpr std::string_view kObjectNameKey = "object_name";
inline constexpr std::string_view kResistanceLimitKey = "resistance_limit";
inline constexpr std::string_view kLimitAppliesToKey = "limit_applies_to";
// The message of a row's error in terrak-batch's output.
inline constexpr std::string_view kErrorKey = "error";
// terrak-batch's columns of the method checks and the independent cross-check: written, and
// passed over when an output is read again.
inline constexpr std::string_view kChecksKey = "checks";
inline constexpr std::string_view kIndependentResistanceKey = "independent_resistance";
inline constexpr std::string_view kIndependentFormulaKey = "independent_formula";
inline constexpr std::string_view kRodIndependentResistanceKey = "rod_independent_resistance";

struct KeyMeaning {
  enum class Kind {
    Text,
    Choice,
    Switch,
    ProtectionLevel,
    ObjectName,
    ResistanceLimit,
    LimitAppliesTo,
    DecimalMark,
    Format,
    Version,
    Result,
    Unknown
  };
  Kind kind = Kind::Unknown;
  Field field{};  // of a Text or a Result
  Choice choice{};
  Switch check{};
};

// Result keys, "error" and the checks' columns are Results: what a run wrote, never read.
KeyMeaning MeaningOfKey(std::string_view key);

}  // namespace terrak
