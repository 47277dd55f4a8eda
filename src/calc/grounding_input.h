// The inputs of one calculation and the choices of the window, numbered as its page and item
// indexes. A fresh record has every number 0 and every flag false; a field the run does not read
// keeps that value.
#pragma once

#include <array>
#include <cstdint>

#include "calc/choice_items.h"

namespace terrak {

// The layout page of the window.
enum class TElectrodeLayout : int { elHorizontal = 0, elContour = 1, elVertical = 2 };
// The cross-section: "Труба", "Полоса".
enum class TElectrodeSection : int { esPipe = 0, esStrip = 1 };
// The contour's shape: "Диаметр", "Прямоугольник".
enum class TContourShape : int { csDiameter = 0, csRectangle = 1 };
// The items of the rods' soil list, in ohm-metres; the rods' soil is chosen by position.
inline constexpr std::array<std::int32_t, 3> kRodSoilItems = RodSoilResistivities();

// Lengths and diameters in metres, resistivities in ohm-metres, currents in kiloamperes.
struct TGroundingInput {
  std::int32_t SoilResistivity = 0;
  double Depth = 0;
  std::int32_t LightningCurrent = 0;
  std::int32_t RayCount = 0;
  double RayLength = 0;  // also the length of the single vertical electrode
  TElectrodeSection Section = TElectrodeSection::esPipe;
  double ElectrodeDiameter = 0;  // cm in the window, or the strip's equivalent diameter
  double StripThickness = 0;     // cm in the window
  double StripWidth = 0;         // cm in the window
  TElectrodeLayout Layout = TElectrodeLayout::elHorizontal;
  TContourShape ContourShape = TContourShape::csDiameter;
  double ContourDiameter = 0;  // or the rectangle's equivalent diameter
  double ContourLength = 0;
  double ContourWidth = 0;
  bool AngleSteel = false;
  bool Reinforce = false;
  std::int32_t RodCount = 0;
  std::int32_t RodLength = 0;           // whole metres
  double RodDiameter = 0;               // cm in the window
  std::int32_t RodSoilResistivity = 0;  // the chosen item: 100, 500, 1000, or 0
  bool NaturalGrounding = false;
  long double NaturalResistance = 0;  // kept at the reader's extended precision
};

}  // namespace terrak
