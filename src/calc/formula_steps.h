// The method's formulas as one run took them, step by step, each with the numbers it worked
// with: what a report shows under "the formulas", so that it restates no formula's constant
// and shows no number the run did not have.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "calc/grounding_window.h"

namespace terrak {

struct CalculationRecord;

// Each step's numbers come in the order listed; "result" marks a number the run wrote into a
// result field, which a reader sees as that field's text.
enum class Formula : std::uint8_t {
  StripDiameter,         // a, b, d
  RayResistance,         // ρ (count), L, d, h, R (result)
  ContourDiameter,       // A, B, D
  ContourResistance,     // ρ (count), D, d, h, R (result)
  VerticalResistance,    // ρ (count), L, d, R (result)
  AngleSteelResistance,  // ρ (count), L, d, R (result), the angle steel's scale
  RayFactor,             // η, n (count), L
  RodResistance,     // h, d_с, ρ_с (count), l (count), R_с (result), the length ratio's weight
  RodGroup,          // R_с (result), m (count), R_г
  MainShare,         // I_осн
  RodCurrents,       // I_ст, I_1
  WholeCurrent,      // I_осн, without rods
  ElectrodeCurrent,  // I_осн, n (count), I_э (result)
  MainImpulseCoefficient,  // row (count), column (count), α (result)
  MainImpulse,             // R (result), α (result), n (count), η, R_и (result)
  MainImpulseAlone,        // R (result), α (result), n (count), η, R_и before the natural one
  NaturalParallel,         // R_е, R_и alone, R_и (result)
  RodImpulseCoefficient,   // row (count), column (count), α_с (result)
  RodImpulse,              // I_1, α_с (result), R_си (result)
  RodFactor,               // η_с (result), m (count), L_осн, l (count)
  TotalWithRods,           // R_си (result), R_и (result), η_с (result), R_общ (result)
  TotalWithoutRods,        // R_общ (result)
};

struct StepNumber {
  enum class Kind : std::uint8_t { Value, Count, Result };

  static StepNumber Value(double value) { return {Kind::Value, value, Field::SoilResistivity}; }
  static StepNumber Count(std::int32_t value) {
    return {Kind::Count, static_cast<double>(value), Field::SoilResistivity};
  }
  static StepNumber Result(Field field, double value) { return {Kind::Result, value, field}; }

  Kind kind = Kind::Value;
  double value = 0;
  Field field = Field::SoilResistivity;  // of a Result: the field it was written into
};

struct FormulaStep {
  static constexpr std::size_t kMaxNumbers = 6;

  FormulaStep() = default;
  FormulaStep(Formula taken, std::initializer_list<StepNumber> values);

  Formula formula = Formula::StripDiameter;
  std::array<StepNumber, kMaxNumbers> numbers{};
  std::size_t count = 0;  // of numbers in use
};

// Fills record.steps from the record's inputs, results and working values, with the constants
// the formulas themselves use.
void FillFormulaSteps(CalculationRecord& record);

}  // namespace terrak
