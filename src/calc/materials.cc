#include "calc/materials.h"

#include "calc/constants.h"
#include "numtext/extended.h"

namespace terrak {

namespace {

double HorizontalLength(const TGroundingInput& input) {
  switch (input.Layout) {
    case TElectrodeLayout::elHorizontal:
      return Store(Extended(input.RayCount) * input.RayLength);
    case TElectrodeLayout::elContour:
      if (input.ContourShape == TContourShape::csRectangle) {
        return Store(2 * (Extended(input.ContourLength) + input.ContourWidth));
      }
      return Store(kPi * input.ContourDiameter);
    case TElectrodeLayout::elVertical:
      break;
  }
  return 0;
}

}  // namespace

Materials MaterialsOf(const TGroundingInput& input) {
  Materials materials;
  materials.horizontal = HorizontalLength(input);
  Extended vertical = input.Layout == TElectrodeLayout::elVertical ? input.RayLength : 0;
  if (input.Reinforce) {
    vertical = vertical + Extended(input.RodCount) * input.RodLength;
    materials.rod_count = input.RodCount;
  }
  materials.vertical = Store(vertical);
  materials.total = Store(Extended(materials.horizontal) + materials.vertical);
  return materials;
}

}  // namespace terrak
