// A length typed in centimetres, as a calculation record holds it: read, divided by 100 in
// extended precision, then stored.
#pragma once

#include "numtext/extended.h"

namespace terrak {

inline double Centimetres(long double typed) {
  return Store(Extended(typed) / 100);
}

}  // namespace terrak
