// GeneralText never fails and its text reads back through TextToReal as its value to 15
// significant digits, with either decimal mark.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "finite_extended.h"
#include "format_check.h"
#include "numtext/numtext.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  FuzzedDataProvider data(bytes, size);
  const char mark = data.ConsumeBool() ? ',' : '.';
  const auto value = terrak::fuzz::ConsumeFiniteExtended(data);
  if (!value) return 0;

  terrak::SetDecimalMark(mark);
  const std::string text = terrak::GeneralText(*value);
  terrak::fuzz::failing_text = text;
  terrak::fuzz::failing_value = *value;
  const long double m = std::fabs(*value);
  if (m < LDBL_MIN) {
    Check(text == "0");
    return 0;
  }

  // Only digits, one leading "-", one mark, one "E" with its own "-": at most 15 digits before
  // the "E", and no trailing zero after a mark.
  const size_t e = text.find('E');
  const std::string digits_part = text.substr(0, e);
  Check(digits_part.find_first_not_of("-0123456789" + std::string(1, mark)) == std::string::npos);
  const size_t mark_at = digits_part.find(mark);
  Check(mark_at == std::string::npos || digits_part.back() != '0');
  int significant = 0;
  bool leading = true;
  for (const char c : digits_part) {
    if (c == '-' || c == mark || (leading && c == '0')) continue;
    leading = false;
    ++significant;
  }
  Check(significant >= 1 && significant <= 15);
  Check((text[0] == '-') == (*value < 0));

  // The text goes back into an input field: the program's reader must take it as it stands.
  long double back = 0;
  try {
    back = terrak::TextToReal(text);
  } catch (const terrak::EConvertError&) {
    Check(false);
  }
  // Half a unit of the 15th significant digit, plus the rounding to 18 digits before it (a 5 at
  // the 16th place may come from there). Far below the doubles the intermediate can have 17
  // digits, whose first place is then a written zero.
  const bool zero_first_place =
      text.find(std::string("0") + mark) == (text[0] == '-' ? 1u : 0u) && e != text.npos;
  const long double unit = std::pow(10.0L, std::floor(std::log10(m)) - 14);
  const long double tolerance = (zero_first_place ? 10 : 1) * unit * (0.5L + 2e-3L);
  Check(std::fabs(back - *value) <= tolerance);
  return 0;
}
