#include "calc/impulse_table.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "numtext/extended.h"
#include "numtext/numtext.h"

namespace terrak {

// Each test that applies overwrites the row of an earlier one, so a resistivity between 300 and
// 301 takes the middle class and one between 800 and 801 the high class.
int Indx(double rho, double length) {
  int row = 0;
  if (rho < 301) {
    row = length > 15 ? 1 : length > 8 ? 2 : 3;
  }
  if (rho > 300 && rho < 801) {
    row = length > 25 ? 4 : length > 15 ? 5 : length > 8 ? 6 : 7;
  }
  if (rho > 800) {
    row = length > 25 ? 8 : length > 15 ? 9 : 10;
  }
  return row;
}

std::int64_t UnclampedImpulseColumn(double current) {
  return RoundHalfEven((Extended(current) / 10).value());
}

int ImpulseColumn(double current) {
  return static_cast<int>(std::clamp<std::int64_t>(UnclampedImpulseColumn(current), 1, 8));
}

namespace {

// Every entry as the lookup stores it: hundredths / 100 in extended precision, rounded once to
// 64 significant bits and to nearest as the calculation's arithmetic does, then stored.
constexpr auto kCoefficients = [] {
  std::array<std::array<double, 8>, 10> coefficients{};
  for (std::size_t row = 0; row < 10; ++row) {
    for (std::size_t column = 0; column < 8; ++column) {
      coefficients[row][column] = static_cast<double>(kImpulseTable[row][column] / 100.0L);
    }
  }
  return coefficients;
}();

}  // namespace

double LookupImpulseCoefficient(double rho, double length, double current) {
  const auto row = static_cast<std::size_t>(Indx(rho, length) - 1);
  const auto column = static_cast<std::size_t>(ImpulseColumn(current) - 1);
  return kCoefficients[row][column];
}

}  // namespace terrak
