#include "calc/choice_items.h"

namespace terrak {

std::span<const ChoiceItem> ChoiceItems(Choice choice) {
  switch (choice) {
    case Choice::Section:
      return kSectionItems;
    case Choice::ContourShape:
      return kContourShapeItems;
    case Choice::Layout:
      return kLayoutItems;
    case Choice::RodSoil:
      return kRodSoilChoiceItems;
  }
  return {};
}

}  // namespace terrak
