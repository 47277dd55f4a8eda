#include "inputset/items.h"

#include <array>

#include "calc/choice_items.h"

namespace terrak {

namespace {

// The names alone, from the choices' one table (calc/choice_items.h).
template <std::size_t N>
constexpr std::array<std::string_view, N> NamesOf(const ChoiceItem (&items)[N]) {
  std::array<std::string_view, N> names;
  for (std::size_t i = 0; i < N; ++i) names[i] = items[i].name;
  return names;
}

constexpr auto kSectionNames = NamesOf(kSectionItems);
constexpr auto kContourShapeNames = NamesOf(kContourShapeItems);
constexpr auto kLayoutNames = NamesOf(kLayoutItems);
constexpr auto kRodSoilNames = NamesOf(kRodSoilChoiceItems);

}  // namespace

std::span<const std::string_view> ItemNames(Choice choice) {
  // By Choice.
  static constexpr std::span<const std::string_view> kByChoice[] = {
      kSectionNames, kContourShapeNames, kLayoutNames, kRodSoilNames};
  static_assert(std::size(kByChoice) == kChoiceCount);
  return kByChoice[static_cast<std::size_t>(choice)];
}

namespace {

// The names are a few letters that differ early: a byte loop ends sooner than a call to memcmp.
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i]) return false;
  }
  return true;
}

}  // namespace

std::optional<int> ItemOfName(Choice choice, std::string_view name) {
  const std::span<const std::string_view> names = ItemNames(choice);
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (SameName(names[i], name)) return static_cast<int>(i);
  }
  return std::nullopt;
}

std::string_view ItemName(Choice choice, int item) {
  const std::span<const std::string_view> names = ItemNames(choice);
  return item >= 0 && static_cast<std::size_t>(item) < names.size()
             ? names[static_cast<std::size_t>(item)]
             : std::string_view();
}

std::string_view LevelName(ProtectionLevel level) {
  return LevelItem(level).name;
}

std::optional<ProtectionLevel> LevelOfName(std::string_view name) {
  for (const ProtectionLevelItem& item : kProtectionLevels) {
    if (item.name == name) return item.level;
  }
  return std::nullopt;
}

std::string_view LimitAppliesToName(LimitAppliesTo applies_to) {
  return LimitAppliesToItemOf(applies_to).name;
}

std::optional<LimitAppliesTo> LimitAppliesToOfName(std::string_view name) {
  for (const LimitAppliesToItem& item : kLimitAppliesToItems) {
    if (item.name == name) return item.applies_to;
  }
  return std::nullopt;
}

}  // namespace terrak
