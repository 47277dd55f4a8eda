#include "calc/impulse_table.h"

#include <algorithm>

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

double LookupImpulseCoefficient(double rho, double length, double current) {
  const Extended hundredths = kImpulseTable[Indx(rho, length) - 1][ImpulseColumn(current) - 1];
  return Store(hundredths / 100);
}

}  // namespace terrak
