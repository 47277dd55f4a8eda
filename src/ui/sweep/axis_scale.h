// An axis's scale of round numbers: its ends and ticks on multiples of a step of 1, 2 or 5 times
// a power of ten, so that a range of 3,2 to 396 reads 0 to 400 by 100.
#pragma once

namespace terrak {

struct AxisScale {
  double low = 0;
  double high = 0;
  double step = 0;
  int decimals = 0;  // that the step's multiples need: 0 for 20, 1 for 2,5, 2 for 0,05
};

// The scale of about `ticks` ticks that holds LOW to HIGH (LOW < HIGH, both finite).
AxisScale NiceScale(double low, double high, int ticks = 5);

}  // namespace terrak
