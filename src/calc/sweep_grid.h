// The points of a sweep over one input: FROM, FROM + STEP, ... up to TO, formed on the decimal
// digits of the three texts, so that 0,1 + 2·0,1 is exactly 0,3 and never 0,30000000000000004.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace terrak {

inline constexpr int kMaxSweepPoints = 10000;

// FROM, TO and STEP are decimal numbers with "." or "," as the point and an optional sign
// ("1", "-0,25", "+2.5"); no exponent, no spaces inside. The points are written with the
// current DecimalMark, without trailing zeros: ("1", "2", "0,5") -> "1", "1,5", "2"; so integer
// ranges give integer texts. The last point is the last one that does not pass TO; FROM = TO
// gives FROM alone, whatever the step. Raises std::invalid_argument, with a Russian message, on
// a text that is not such a number, a zero step, a step that leads away from TO, or more than
// kMaxSweepPoints points.
std::vector<std::string> SweepPoints(std::string_view from, std::string_view to,
                                     std::string_view step);

}  // namespace terrak
