#include "calc/installation.h"

#include <cmath>
#include <cstddef>

#include "calc/grounding_input.h"

namespace terrak {

namespace {

// Resistances in parallel; one of zero shorts the rest.
double Parallel(const double* parts, std::size_t count) {
  double conductance = 0;
  for (std::size_t i = 0; i < count; ++i) {
    if (parts[i] == 0) return 0;
    conductance += 1 / parts[i];
  }
  return 1 / conductance;
}

bool UsablyPositive(double ohms) {
  return std::isfinite(ohms) && ohms > 0;
}

}  // namespace

double MainElectrodeResistance(const CalculationRecord& record) {
  const TGroundingInput& input = record.input;
  if (input.Layout != TElectrodeLayout::elHorizontal) return record.result.MainResistance;
  return record.result.MainResistance / (input.RayCount * record.result.RayUtilizationFactor);
}

double InstallationResistance(const CalculationRecord& record) {
  const TGroundingInput& input = record.input;
  double parts[3] = {MainElectrodeResistance(record), 0, 0};
  std::size_t count = 1;
  if (input.Reinforce) parts[count++] = record.rod_group_resistance;
  if (input.NaturalGrounding) parts[count++] = static_cast<double>(input.NaturalResistance);
  return Parallel(parts, count);
}

std::optional<double> IndependentInstallationResistance(const CalculationRecord& record,
                                                        const CrossChecks& cross) {
  const TGroundingInput& input = record.input;
  if (!cross.main || !cross.main->HasIndependent() || !UsablyPositive(cross.main->independent)) {
    return std::nullopt;
  }
  double parts[3] = {cross.main->independent, 0, 0};
  std::size_t count = 1;
  if (input.Reinforce) {
    if (!cross.rod || !cross.rod->HasIndependent() || !UsablyPositive(cross.rod->independent)) {
      return std::nullopt;
    }
    parts[count++] = cross.rod->independent / input.RodCount;
  }
  if (input.NaturalGrounding) parts[count++] = static_cast<double>(input.NaturalResistance);
  return Parallel(parts, count);
}

}  // namespace terrak
