#include "inputset/input_set.h"

namespace terrak {

void ChangeDecimalMark(InputSet& set, char mark) {
  for (std::string& text : set.texts) ChangeDecimalMark(text, set.decimal_mark, mark);
  ChangeDecimalMark(set.resistance_limit, set.decimal_mark, mark);
  set.decimal_mark = mark;
}

}  // namespace terrak
