// The number texts of sentences and table cells: the checks' messages, the report's values and
// the independent resistance share them, so the cases that once differed between those places
// are fixed here.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "numtext/numtext.h"
#include "support/decimal_mark_scope.h"

namespace terrak {
namespace {

TEST(MessageNumber, RoundsTrimsAndMarks) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  const struct {
    const char* name;
    double value;
    int decimals;
    bool trimmed;
    char mark;
    const char* text;
  } cases[] = {
      {"trimmed to the last digit", 0.8, 3, true, ',', "0,8"},
      {"trimmed to the point", 10, 3, true, ',', "10"},
      {"untrimmed", 10, 2, false, ',', "10,00"},
      {"report's eight places", 27.0493548889045, 8, true, ',', "27,04935489"},
      {"half away from zero", 2.785, 2, false, '.', "2.79"},
      {"negative", -0.25, 1, false, ',', "-0,3"},
      {"no decimals", 1500, 0, true, ',', "1500"},
      {"ten in the last place kept", 100, 8, true, ',', "100"},
      // Rounded to nothing: the sign says nothing, whether the zeros are trimmed or not.
      {"minus zero trimmed", -0.0, 2, true, ',', "0"},
      {"minus zero untrimmed", -0.0, 2, false, ',', "0,00"},
      {"small negative trimmed", -1E-10, 8, true, ',', "0"},
      {"small negative untrimmed", -0.001, 2, false, ',', "0,00"},
      {"small negative kept", -0.005, 2, false, ',', "-0,01"},
      // The exponent form's zeros belong to the exponent: never trimmed; no sign space.
      {"exponent form trimmed", 1.5E40, 8, true, '.', "1.5E+0040"},
      {"exponent form untrimmed", 1.5E40, 2, false, ',', "1,5E+0040"},
      {"negative exponent form", -1.5E40, 8, true, '.', "-1.5E+0040"},
      {"large fixed form", 1E20, 2, true, ',', "100000000000000000000"},
      {"not a number", kNaN, 2, false, ',', "—"},
      {"infinity", -kInfinity, 8, true, ',', "—"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MessageNumber(c.value, c.decimals, c.trimmed, c.mark), c.text);
    const DecimalMarkScope mark(c.mark);
    EXPECT_EQ(MessageNumber(c.value, c.decimals, c.trimmed), c.text);
  }
}

// A result field's text as a document writes it: the same digits, the mark and the padding
// alone changed.
TEST(ResultNumber, DropsThePaddingAndMarks) {
  const struct {
    const char* name;
    const char* text;
    char mark;
    const char* number;
  } cases[] = {
      {"padded to eight places", "    3.11", ',', "3,11"},
      {"unpadded", "71.18251287", ',', "71,18251287"},
      {"point kept", "    0.38", '.', "0.38"},
      {"trailing zeros kept", "10.00000000", ',', "10,00000000"},
      {"negative", "   -2.50", ',', "-2,50"},
      {"exponent form's sign space", " 1.5E+0040", ',', "1,5E+0040"},
      {"whole number", "  12", ',', "12"},
      {"no number", "INF", ',', "INF"},
      {"empty", "", ',', ""},
      {"spaces alone", "   ", ',', ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ResultNumber(c.text, c.mark), c.number);
  }
}

}  // namespace
}  // namespace terrak
