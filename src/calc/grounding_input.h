// The inputs of one calculation and the choices of the window, numbered as its page and item
// indexes. A fresh record has every number 0 and every flag false; a field the run does not read
// keeps that value.
#pragma once

#include <cstdint>

namespace terrak {

// The active page of PageControl1.
enum class TElectrodeLayout : int { elHorizontal = 0, elContour = 1, elVertical = 2 };
// RadioGroup1: "Труба", "Полоса".
enum class TElectrodeSection : int { esPipe = 0, esStrip = 1 };
// RadioGroup2: "Диаметр", "Прямоугольник".
enum class TContourShape : int { csDiameter = 0, csRectangle = 1 };

// Lengths and diameters in metres, resistivities in ohm-metres, currents in kiloamperes.
struct TGroundingInput {
  std::int32_t SoilResistivity = 0;   // ComboBox2's text
  double Depth = 0;                   // Edit10
  std::int32_t LightningCurrent = 0;  // Edit1
  std::int32_t RayCount = 0;          // Edit2
  double RayLength = 0;               // Edit3; also the length of the single vertical electrode
  TElectrodeSection Section = TElectrodeSection::esPipe;  // RadioGroup1
  double ElectrodeDiameter = 0;  // Edit11 (cm), or the strip's equivalent diameter
  double StripThickness = 0;     // Edit5 (cm)
  double StripWidth = 0;         // Edit6 (cm)
  TElectrodeLayout Layout = TElectrodeLayout::elHorizontal;  // PageControl1
  TContourShape ContourShape = TContourShape::csDiameter;    // RadioGroup2
  double ContourDiameter = 0;           // Edit15, or the rectangle's equivalent diameter
  double ContourLength = 0;             // Edit16
  double ContourWidth = 0;              // Edit17
  bool AngleSteel = false;              // CheckBox1
  bool Reinforce = false;               // CheckBox3
  std::int32_t RodCount = 0;            // Edit13
  std::int32_t RodLength = 0;           // Edit4, whole metres
  double RodDiameter = 0;               // Edit12 (cm)
  std::int32_t RodSoilResistivity = 0;  // ComboBox1's chosen item: 100, 500, 1000, or 0
  bool NaturalGrounding = false;        // CheckBox2
  long double NaturalResistance = 0;    // Edit23, kept at the reader's extended precision
};

}  // namespace terrak
