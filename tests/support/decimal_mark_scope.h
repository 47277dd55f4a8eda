// Sets the process-wide decimal mark for one scope and gives the previous one back when the
// scope ends, also when a test fails or throws on the way.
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
