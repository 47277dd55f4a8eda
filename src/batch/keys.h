// The columns of batch rows in the order they are written: the inputs as the window lists them,
// then the results, then the error message.
#pragma once

#include <array>

#include "calc/grounding_window.h"

namespace terrak::batch {

inline constexpr std::array<Field, 15> kInputFields{
    Field::SoilResistivity, Field::LightningCurrent, Field::Depth,        Field::ElectrodeDiameter,
    Field::StripThickness,  Field::StripWidth,       Field::RayCount,     Field::RayLength,
    Field::ContourDiameter, Field::ContourLength,    Field::ContourWidth, Field::NaturalResistance,
    Field::RodCount,        Field::RodLength,        Field::RodDiameter,
};
inline constexpr std::array<Choice, kChoiceCount> kChoices{Choice::Section, Choice::ContourShape,
                                                           Choice::Layout, Choice::RodSoil};
inline constexpr std::array<Switch, kSwitchCount> kSwitches{
    Switch::AngleSteel, Switch::NaturalGrounding, Switch::Reinforce};
inline constexpr std::array<Field, 9> kResultFields{
    Field::TotalResistance,       Field::ElectrodeCurrent,     Field::ImpulseCoefficient,
    Field::MainImpulseResistance, Field::MainResistance,       Field::RodImpulseCoefficient,
    Field::RodResistance,         Field::RodUtilizationFactor, Field::RodImpulseResistance,
};
inline constexpr const char* kErrorKey = "error";

}  // namespace terrak::batch
