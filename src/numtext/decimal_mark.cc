#include "numtext/numtext.h"

namespace terrak {
namespace {

// Changed only on the program's one thread, between calculations.
char decimal_mark = '.';

}  // namespace

char DecimalMark() {
  return decimal_mark;
}

void SetDecimalMark(char mark) {
  decimal_mark = mark;
}

}  // namespace terrak
