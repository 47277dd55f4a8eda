#include "ui/sweep/axis_scale.h"

#include <algorithm>
#include <cmath>

namespace terrak {

namespace {

// 1, 2, 5 or 10 times the power of ten below `x`: the nearest when `rounded`, else the first
// not below it.
double RoundNumber(double x, bool rounded) {
  const double power = std::pow(10.0, std::floor(std::log10(x)));
  const double fraction = x / power;
  double nice = 10;
  if (rounded) {
    nice = fraction < 1.5 ? 1 : fraction < 3 ? 2 : fraction < 7 ? 5 : 10;
  } else {
    nice = fraction <= 1 ? 1 : fraction <= 2 ? 2 : fraction <= 5 ? 5 : 10;
  }
  return nice * power;
}

}  // namespace

AxisScale NiceScale(double low, double high, int ticks) {
  AxisScale scale;
  const double range = RoundNumber(high - low, false);
  scale.step = RoundNumber(range / std::max(1, ticks - 1), true);
  scale.low = std::floor(low / scale.step) * scale.step;
  scale.high = std::ceil(high / scale.step) * scale.step;
  // The logarithm of a step of 0,1 may come out a hair above -1.
  scale.decimals = std::max(0, -static_cast<int>(std::floor(std::log10(scale.step) + 1e-9)));
  return scale;
}

}  // namespace terrak
