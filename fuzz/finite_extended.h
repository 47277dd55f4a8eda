// Turns fuzz input into the finite extended values the checked arithmetic can hand a formatter.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

namespace terrak::fuzz {

// Half the time a stored double (the common case), otherwise any significand at any binary
// exponent of the extended range, denormals included. NaN and infinity give nothing.
inline std::optional<long double> ConsumeFiniteExtended(FuzzedDataProvider& data) {
  long double value;
  if (data.ConsumeBool()) {
    const auto bits = data.ConsumeIntegral<std::uint64_t>();
    double stored;
    std::memcpy(&stored, &bits, sizeof stored);
    value = stored;
  } else {
    const auto significand = data.ConsumeIntegral<std::uint64_t>();
    const int exponent = data.ConsumeIntegralInRange(-16445 - 63, 16383 - 63);
    value = std::ldexp(static_cast<long double>(significand), exponent);
    if (data.ConsumeBool()) value = -value;
  }
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace terrak::fuzz
