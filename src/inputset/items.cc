#include "inputset/items.h"

namespace terrak {

namespace {

constexpr std::string_view kSectionItems[] = {"pipe", "strip"};
constexpr std::string_view kContourShapeItems[] = {"diameter", "rectangle"};
constexpr std::string_view kLayoutItems[] = {"horizontal", "contour", "vertical"};
constexpr std::string_view kRodSoilNames[] = {"100", "500", "1000"};
// By ProtectionLevel.
constexpr std::string_view kLevelNames[] = {"none", "I", "II", "III", "IV"};

}  // namespace

std::span<const std::string_view> ItemNames(Choice choice) {
  switch (choice) {
    case Choice::Section:
      return kSectionItems;
    case Choice::ContourShape:
      return kContourShapeItems;
    case Choice::Layout:
      return kLayoutItems;
    case Choice::RodSoil:
      return kRodSoilNames;
  }
  return {};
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
  return kLevelNames[static_cast<std::size_t>(level)];
}

std::optional<ProtectionLevel> LevelOfName(std::string_view name) {
  for (std::size_t i = 0; i < std::size(kLevelNames); ++i) {
    if (kLevelNames[i] == name) return static_cast<ProtectionLevel>(i);
  }
  return std::nullopt;
}

}  // namespace terrak
