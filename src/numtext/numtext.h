// Number texts: the two readers, the two formats, the rounding and the decimal separator.
// Texts are UTF-8; a rejected text raises EConvertError whose message holds the text unchanged.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "numtext/decimal_digits.h"
#include "numtext/errors.h"

namespace terrak {

// "100" -> 100, " +7" -> 7, "$1F" / "x1F" / "0x1F" -> 31, "$FFFFFFFF" -> -1.
// Rejects "100 ", "", "1,5", "2147483648": "'100 ' is not a valid integer value".
std::int32_t TextToInteger(std::string_view text);

// With DecimalMark ",": "1,5" -> 1.5, "," -> 0, "1E" -> 1, "1E-400" -> 1E-400 (0 once stored).
// Rejects "1.5", "E3", "1E5000": "'1.5' is not a valid floating point value".
long double TextToReal(std::string_view text);

// FixedText's limits: a larger width acts as kFixedTextMaxWidth, a larger number of decimals as
// kFixedTextMaxDecimals; the digits come from an intermediate of kFixedTextDigits significant
// places (places past them print as "0"), which also bounds the exponent form's digits.
constexpr int kFixedTextMaxWidth = 255;
constexpr int kFixedTextMaxDecimals = 216;
constexpr int kFixedTextDigits = 18;

// Always "." as the point. Magnitudes from 2^120 on take the exponent form.
// (1.5, 8, 8) -> "1.50000000", (0.125, 8, 2) -> "    0.13", (1.5E40, 8, 8) -> " 1.5E+0040".
std::string FixedText(long double value, int width, int decimals);
// The same text for a stored value, formed faster.
std::string FixedText(double value, int width, int decimals);

// A number for a sentence or a table cell: `decimals` places rounded as FixedText rounds them,
// `mark` as the point (DecimalMark() without one). Trimmed drops the zeros that end the
// decimals, and the point with them. A text whose digits are all zero has no minus; the exponent
// form of the largest magnitudes keeps every digit and drops FixedText's sign space. Not a
// finite number: "—".
// (0.8, 3, trimmed, ',') -> "0,8"; (10, 2, not trimmed) -> "10,00"; (-0.001, 2, trimmed) -> "0";
// (1.5E40, 8, trimmed, '.') -> "1.5E+0040".
std::string MessageNumber(double value, int decimals, bool trimmed);
std::string MessageNumber(double value, int decimals, bool trimmed, char mark);

// A result text (FixedText's, "." as the point) as a document or a spreadsheet cell gives the
// number: the padding dropped and `mark` as the point, every digit as it is.
// ("    3.11", ',') -> "3,11"; (" 1.5E+0040", ',') -> "1,5E+0040"; ("INF", ',') -> "INF".
std::string ResultNumber(std::string_view text, char mark);

// At most 15 significant digits, DecimalMark as the point.
// 2.5 -> "2,5", 1E15 -> "1E15", 0.00001 -> "1E-5", -0 -> "0".
std::string GeneralText(long double value);

namespace detail {
// RoundHalfEven from 2^62 on: from the bits, EInvalidOp beyond 64 bits.
std::int64_t RoundHalfEvenFar(long double value);
}  // namespace detail

// Nearest integer, halves to even: 2.5 -> 2, 3.5 -> 4, -2.5 -> -2. EInvalidOp beyond 64 bits.
// Inline, so that the common value stays on the x87 stack: one comparison and one fistp.
inline std::int64_t RoundHalfEven(long double value) {
  if (value > -0x1p62L && value < 0x1p62L) return detail::RoundToEvenByFistp(value);
  return detail::RoundHalfEvenFar(value);
}

// The process-wide decimal separator used by TextToReal and GeneralText; "." until set.
char DecimalMark();
void SetDecimalMark(char mark);
// The separator of the user's regional settings (on POSIX the numeric locale from LC_ALL,
// LC_NUMERIC, LANG; on Windows the user's default locale); "." when it cannot be read.
char DecimalMarkFromLocale();

}  // namespace terrak
