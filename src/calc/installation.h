// The installation's stationary resistance as a value of its own: the main electrode as a whole
// (a star's R/(n·η), not one ray's R) in parallel with the rod group and the natural grounding.
// The window's "Общее сопротивление" of a star is one ray's, so a norm is judged on this value;
// the over-10-ohm and iec-length checks weigh the same one.
#pragma once

#include <optional>

#include "calc/calculation_record.h"
#include "calc/cross_check.h"

namespace terrak {

// Ohms: R/(n·η) for rays, as the method forms the star in its impulse step; R for a contour or a
// vertical electrode. Plain double arithmetic, as the checks have always formed it.
double MainElectrodeResistance(const CalculationRecord& record);

// Ohms: MainElectrodeResistance in parallel with the rods' R_r/m when rods are on and with the
// natural grounding when it is on; a part of 0 Ω makes the whole 0 Ω.
double InstallationResistance(const CalculationRecord& record);

// The same installation by the independent formulas (`cross` is FindCrossChecks(record)): the
// main electrode's independent value in parallel with one rod's independent value divided by m
// and with the natural grounding. None where the main electrode or the rod has no independent
// value, or one that is not positive (a formula far outside its range).
std::optional<double> IndependentInstallationResistance(const CalculationRecord& record,
                                                        const CrossChecks& cross);

}  // namespace terrak
