// A norm on the earthing resistance and its verdict on a finished run. The verdict compares the
// value as the window shows it, to its digits: a total of 10.004 Ω with rods shows "10.00" and
// meets a norm of 10 Ω, as the engineer reading the field would say.
#pragma once

#include <cstddef>
#include <iterator>
#include <string_view>

#include "calc/calculation_record.h"

namespace terrak {

// What the norm is compared with.
enum class LimitAppliesTo {
  // The installation's stationary resistance (calc/installation.h), shown with 8 decimals.
  Installation,
  // The window's "Общее сопротивление": 8 decimals without rods (for a star one ray's R), 2 with.
  Total,
};

// Each choice, in order: its name in saved input sets and batch columns, and the caption the
// window and the report show.
struct LimitAppliesToItem {
  LimitAppliesTo applies_to;
  std::string_view name;  // "installation", "total"
  std::string_view caption;  // "Сопротивление установки", "Общее сопротивление"
};
inline constexpr LimitAppliesToItem kLimitAppliesToItems[] = {
    {LimitAppliesTo::Installation, "installation", "Сопротивление установки"},
    {LimitAppliesTo::Total, "total", "Общее сопротивление"},
};

static_assert([] {
  for (std::size_t i = 0; i < std::size(kLimitAppliesToItems); ++i) {
    if (static_cast<std::size_t>(kLimitAppliesToItems[i].applies_to) != i) return false;
  }
  return true;
}());

constexpr const LimitAppliesToItem& LimitAppliesToItemOf(LimitAppliesTo applies_to) {
  return kLimitAppliesToItems[static_cast<std::size_t>(applies_to)];
}

struct ResistanceLimit {
  double ohms = 0;  // positive
  LimitAppliesTo applies_to = LimitAppliesTo::Installation;
};

// Decimals of the installation's resistance wherever it is shown, as the window's resistances.
inline constexpr int kInstallationDecimals = 8;

struct LimitVerdict {
  bool met = false;   // value ≤ the limit
  double value = 0;   // ohms, the value compared, as shown
  double margin = 0;  // per cent of the limit: (limit − value) / limit · 100; negative if not met
  bool one_ray = false;  // the value is one ray's R: the total of a star of n > 1 rays, no rods
};

// The value of FixedText(value, 8, decimals), the text a result field shows: (9.964797064, 8)
// gives 9.96479706, (10.004, 2) gives 10.0.
double ShownValue(double value, int decimals);

// Whether the value as shown with `decimals` is at most `limit`: ShownValue(value, decimals) ≤
// limit, the text formed only where the value lies within a unit of its last decimal of the limit.
bool ShownAtMost(double value, int decimals, double limit);

// InstallationResistance as shown, with kInstallationDecimals.
double ShownInstallationResistance(const CalculationRecord& record);
// "Общее сопротивление" as the run wrote it: R with 8 decimals without rods, the total with 2.
double ShownTotalResistance(const CalculationRecord& record);

LimitVerdict JudgeLimit(const CalculationRecord& record, const ResistanceLimit& limit);
// JudgeLimit(record, limit).met, formed faster (ShownAtMost): for a loop over many runs.
bool LimitMet(const CalculationRecord& record, const ResistanceLimit& limit);
// The same verdict on a value already shown (an independent value, say).
LimitVerdict JudgeShownValue(double shown, double limit_ohms);

}  // namespace terrak
