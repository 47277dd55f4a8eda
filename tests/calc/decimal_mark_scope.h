// Sets the decimal mark for one scope and restores the previous one.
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
