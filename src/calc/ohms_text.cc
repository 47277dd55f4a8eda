#include "calc/ohms_text.h"

#include <cmath>

#include "numtext/numtext.h"

namespace terrak {

std::string OhmsText(double value, char mark) {
  return MessageNumber(value, std::abs(value) < 1 ? 4 : 2, false, mark);
}

std::string OhmsColumnText(double value) {
  return FixedText(value, 8, 8);
}

}  // namespace terrak
