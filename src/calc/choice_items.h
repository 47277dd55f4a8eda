// The items of each choice of the window, in its order, which is what a run reads: the name a
// saved input set or a batch column gives an item, and the caption the window shows for it. The
// file formats, the window's lists and the report all take them from here.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "calc/grounding_window.h"

namespace terrak {

struct ChoiceItem {
  std::string_view name;     // "strip"
  std::string_view caption;  // "Полоса"
};

// By TElectrodeSection, TContourShape and TElectrodeLayout.
inline constexpr ChoiceItem kSectionItems[] = {{"pipe", "Труба"}, {"strip", "Полоса"}};
inline constexpr ChoiceItem kContourShapeItems[] = {{"diameter", "Диаметр"},
                                                    {"rectangle", "Прямоугольник"}};
inline constexpr ChoiceItem kLayoutItems[] = {
    {"horizontal", "Горизонтальный"}, {"contour", "Контурный"}, {"vertical", "Вертикальный"}};
// The rods' soil: each item's name is its resistivity in ohm-metres (kRodSoilItems).
inline constexpr ChoiceItem kRodSoilChoiceItems[] = {
    {"100", "100"}, {"500", "500"}, {"1000", "1000"}};

std::span<const ChoiceItem> ChoiceItems(Choice choice);

// The rods' soil items' resistivities, in ohm-metres, read from their names: {100, 500, 1000}.
constexpr std::array<std::int32_t, std::size(kRodSoilChoiceItems)> RodSoilResistivities() {
  std::array<std::int32_t, std::size(kRodSoilChoiceItems)> values{};
  for (std::size_t i = 0; i < values.size(); ++i) {
    for (const char digit : kRodSoilChoiceItems[i].name) values[i] = values[i] * 10 + (digit - '0');
  }
  return values;
}

}  // namespace terrak
