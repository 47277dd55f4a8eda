// Sets the decimal mark for one scope and puts the previous mark back when the scope ends, also
// when a failed assertion or an exception leaves it early. The one way tests set the mark.
#pragma once

#include "numtext/numtext.h"

namespace terrak {

class DecimalMarkScope {
 public:
  explicit DecimalMarkScope(char mark) : saved_(DecimalMark()) { SetDecimalMark(mark); }
  ~DecimalMarkScope() { SetDecimalMark(saved_); }
  DecimalMarkScope(const DecimalMarkScope&) = delete;
  DecimalMarkScope& operator=(const DecimalMarkScope&) = delete;

 private:
  char saved_;
};

}  // namespace terrak
