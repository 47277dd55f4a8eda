// The points of a sweep over one input: FROM, FROM + STEP, ... up to TO, formed on the decimal
// digits of the three texts, so that 0,1 + 2·0,1 is exactly 0,3 and never 0,30000000000000004.
// The window's sweep and terrak-batch's --sweep share it; each says its errors in its language.
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "calc/go.h"
#include "calc/grounding_window.h"

namespace terrak {

// Decimal digits a range's number may have, once the three share their count of decimals.
inline constexpr int kMaxSweepDigits = 18;
// The window draws at most this many points.
inline constexpr int kMaxSweepPoints = 10000;

// A range: point i is (from + i·step) / 10^decimals.
struct SweepRange {
  std::int64_t from = 0;
  std::int64_t step = 0;
  int decimals = 0;
  std::int64_t count = 0;

  // The text of point i with `mark` as the decimal mark, without trailing zeros: "0,3", "-2".
  std::string Text(std::int64_t i, char mark) const;
};

class SweepRangeError : public std::exception {
 public:
  enum class Kind {
    NotANumber,     // `text` is no decimal number
    TooManyDigits,  // `text` has more than kMaxSweepDigits digits
    ScaleTooLarge,  // the three together need more than kMaxSweepDigits digits
    ZeroStep,
    WrongWay,       // the step leads away from TO
    NotWhole,       // `text` has decimals, and the input takes whole numbers
    TooManyPoints,  // `count` points, above the caller's limit
  };
  enum class Part { From, To, Step };

  SweepRangeError(Kind kind, Part part, std::string text, std::int64_t count = 0)
      : kind_(kind), part_(part), text_(std::move(text)), count_(count) {}
  Kind kind() const { return kind_; }
  Part part() const { return part_; }
  const std::string& text() const { return text_; }  // the part's text, spaces trimmed
  std::int64_t count() const { return count_; }
  const char* what() const noexcept override { return "not a sweep range"; }

 private:
  Kind kind_;
  Part part_;
  std::string text_;
  std::int64_t count_;
};

// FROM, TO and STEP are decimal numbers with "." or "," as the point and an optional sign
// ("1", "-0,25", "+2.5"), spaces around allowed; no exponent. The last point is the last one not
// past TO; FROM = TO gives FROM alone, whatever the step. Throws SweepRangeError on a text that
// is not such a number, a zero step, a step that leads away from TO, decimals for an input that
// takes whole numbers, or more than `max_points` points.
SweepRange ParseSweepRange(Field input, std::string_view from, std::string_view to,
                           std::string_view step, std::int64_t max_points);

// The window's sweep: the points' texts with the current DecimalMark, at most kMaxSweepPoints of
// them: ("1", "2", "0,5") -> "1", "1,5", "2". Raises std::invalid_argument with a Russian message.
std::vector<std::string> SweepPoints(Field input, std::string_view from, std::string_view to,
                                     std::string_view step);

}  // namespace terrak
