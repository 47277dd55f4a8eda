#include "calc/memory_window.h"

namespace terrak {

MemoryWindow::MemoryWindow(char decimal_mark) {
  static constexpr struct {
    Field field;
    const char* text;  // with "," for the decimal mark
  } kDefaults[] = {
      {Field::SoilResistivity, "100"}, {Field::LightningCurrent, "80"},
      {Field::Depth, "0,8"},           {Field::ElectrodeDiameter, "1,4273"},
      {Field::StripThickness, "0,4"},  {Field::StripWidth, "4"},
      {Field::RayCount, "1"},          {Field::RayLength, "1"},
      {Field::ContourDiameter, "8"},   {Field::ContourLength, "1"},
      {Field::ContourWidth, "1"},      {Field::NaturalResistance, "1"},
      {Field::RodCount, "4"},          {Field::RodLength, "2"},
      {Field::RodDiameter, "0,5"},
  };
  for (const auto& [field, text] : kDefaults) {
    std::string& value = Value(field);
    value = text;
    for (char& c : value) {
      if (c == ',') c = decimal_mark;
    }
  }
}

}  // namespace terrak
