// The class of the lightning-protection system, as IEC 62305 numbers it, and the earth
// electrode length it asks for. None means that no class was chosen and no IEC check applies.
#pragma once

#include <cstddef>
#include <iterator>
#include <optional>
#include <string_view>

namespace terrak {

enum class ProtectionLevel { None, I, II, III, IV };

// Each level, in order: its name in saved input sets and batch columns, and the caption the
// window and the report show.
struct ProtectionLevelItem {
  ProtectionLevel level;
  std::string_view name;     // "none", "I" … "IV"
  std::string_view caption;  // "нет", "I" … "IV"
};
inline constexpr ProtectionLevelItem kProtectionLevels[] = {
    {ProtectionLevel::None, "none", "нет"}, {ProtectionLevel::I, "I", "I"},
    {ProtectionLevel::II, "II", "II"},      {ProtectionLevel::III, "III", "III"},
    {ProtectionLevel::IV, "IV", "IV"},
};

static_assert([] {
  for (std::size_t i = 0; i < std::size(kProtectionLevels); ++i) {
    if (static_cast<std::size_t>(kProtectionLevels[i].level) != i) return false;
  }
  return true;
}());

constexpr const ProtectionLevelItem& LevelItem(ProtectionLevel level) {
  return kProtectionLevels[static_cast<std::size_t>(level)];
}

// l1, the minimum length of each earth electrode of IEC 62305-3:2010, 5.4.2.1, Figure 3, in
// metres, for soil of rho ohm-metres: I: max(5, 0.03ρ − 10), II: max(5, 0.02ρ − 11),
// III and IV: 5. (I, 1000) gives 20, (II, 1000) 9, (I, 100) 5; None gives nothing.
std::optional<double> MinimumElectrodeLength(ProtectionLevel level, double rho);

}  // namespace terrak
