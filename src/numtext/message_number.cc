// A number for a sentence or a table cell, formed from FixedText's digits.
#include <cmath>
#include <string>
#include <string_view>

#include "numtext/numtext.h"

namespace terrak {

std::string MessageNumber(double value, int decimals, bool trimmed) {
  return MessageNumber(value, decimals, trimmed, DecimalMark());
}

std::string MessageNumber(double value, int decimals, bool trimmed, char mark) {
  if (!std::isfinite(value)) return "—";
  std::string text = FixedText(value, 0, decimals);
  if (text.find('E') != std::string::npos) {
    // The exponent form: its zeros are the exponent's digits, and its leading space is the sign
    // of a positive number, which a sentence does not want.
    if (text.front() == ' ') text.erase(0, 1);
  } else if (trimmed) {
    const std::size_t point = text.find('.');
    if (point != std::string::npos) {
      const std::size_t last = text.find_last_not_of('0');
      text.erase(last == point ? point : last + 1);
    }
  }
  // A value rounded to nothing has no sign: "-0,00" says no more than "0,00".
  if (text.front() == '-' && text.find_first_not_of("0.", 1) == std::string::npos) {
    text.erase(0, 1);
  }
  const std::size_t point = text.find('.');
  if (point != std::string::npos) text[point] = mark;
  return text;
}

std::string ResultNumber(std::string_view text, char mark) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  text = text.substr(first, text.find_last_not_of(' ') - first + 1);
  std::string number(text);
  const std::size_t point = number.find('.');
  if (point != std::string::npos) number[point] = mark;
  return number;
}

}  // namespace terrak
