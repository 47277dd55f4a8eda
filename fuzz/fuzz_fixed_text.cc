// FixedText never fails, gives a stored value the same text through either entry, writes
// exactly the asked decimals (or the exponent form), fills the width, and reads back as its
// value to the digits it shows.
#include <algorithm>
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
  // Past both limits, so that the clamping is exercised too.
  const int width = data.ConsumeIntegralInRange(-10, terrak::kFixedTextMaxWidth + 45);
  const int decimals = data.ConsumeIntegralInRange(-10, terrak::kFixedTextMaxDecimals + 84);
  const auto value = terrak::fuzz::ConsumeFiniteExtended(data);
  if (!value) return 0;

  const std::string text = terrak::FixedText(*value, width, decimals);
  terrak::fuzz::failing_text = text;
  terrak::fuzz::failing_value = *value;
  // The entry for stored values gives the same text as the extended one for the same double.
  const auto stored = static_cast<double>(*value);
  Check(terrak::FixedText(stored, width, decimals) ==
        terrak::FixedText(static_cast<long double>(stored), width, decimals));
  const int asked_width = std::min(width, terrak::kFixedTextMaxWidth);
  Check(static_cast<int>(text.size()) >= asked_width);
  const size_t start = text.find_first_not_of(' ');
  Check(start != std::string::npos);
  Check(text.find(' ', start) == std::string::npos);
  Check((text[start] == '-') == std::signbit(*value) || text.find('E') != std::string::npos);

  const long double m = std::fabs(*value);
  const size_t e = text.find('E');
  if (e != std::string::npos) {
    // At least 2 significant digits, the last one possibly cut. The digits and the exponent
    // are read apart: near the largest extended value the rounded text lies beyond it.
    Check(text.size() >= 10 && m >= 0x1p120L);
    const int significant = std::clamp(width - 8, 2, terrak::kFixedTextDigits);
    const long double digits = std::fabs(std::strtold(text.substr(0, e).c_str(), nullptr));
    const long double scaled = m / std::pow(10.0L, std::atoi(text.c_str() + e + 1));
    Check(std::fabs(digits - scaled) <= scaled * std::pow(10.0L, 2 - significant));
    return 0;
  }
  const long double back = std::strtold(text.c_str(), nullptr);
  const int asked_decimals = std::clamp(decimals, 0, terrak::kFixedTextMaxDecimals);
  const size_t point = text.find('.');
  if (asked_decimals == 0) {
    Check(point == std::string::npos);
  } else {
    Check(point != std::string::npos && text.size() - point - 1 == size_t(asked_decimals));
  }
  // Half a unit of the last decimal, plus the 18-digit intermediate: 17 decimals below 10,
  // 18 significant digits above.
  const long double place = std::pow(10.0L, 1 - terrak::kFixedTextDigits);
  const long double tolerance =
      0.5L * std::pow(10.0L, -asked_decimals) * (1 + 1e-15L) + 0.51L * place + m * place;
  Check(std::fabs(std::fabs(back) - m) <= tolerance);
  return 0;
}
