// The norm on the resistance as an input set holds it: a text read by the window's number rule in
// the set's decimal mark, empty for none, and what it applies to by name.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "inputset/defaults.h"
#include "inputset/items.h"
#include "inputset/problem.h"
#include "inputset/values.h"
#include "support/decimal_mark_scope.h"

namespace terrak {
namespace {

using Kind = InputSetProblem::Kind;

struct Norm {
  const char* text;
  char mark;                   // the text's
  std::optional<double> ohms;  // none: no norm; refused where `refused`
  bool refused = false;
};

// Each read with the process's mark "," and ".": the text's own mark decides, never the reader's.
TEST(Norm, ReadByTheNumberRuleInTheTextsMark) {
  const Norm cases[] = {
      {"", ',', std::nullopt},
      {"10", ',', 10},
      {"12,5", ',', 12.5},
      {"12.5", '.', 12.5},
      {" 4 ", ',', 4},  // spaces around, as the window's reader takes them
      {"1E1", '.', 10},
      {"0,1", ',', 0.1},
      // The smallest positive double and the largest: still norms.
      {"4,9406564584124654E-324", ',', 4.9406564584124654E-324},
      {"1.7976931348623157E308", '.', 1.7976931348623157E308},
      // Not positive, beyond a double, below its least step, in the other mark, no number.
      {"0", ',', std::nullopt, true},
      {"-0", ',', std::nullopt, true},
      {",", ',', std::nullopt, true},
      {"-1", ',', std::nullopt, true},
      {"1.8E308", '.', std::nullopt, true},
      {"1E-400", '.', std::nullopt, true},
      {"12.5", ',', std::nullopt, true},
      {"12,5", '.', std::nullopt, true},
      {"10 Ом", ',', std::nullopt, true},
      {" ", ',', std::nullopt, true},
  };
  for (const char reader : {',', '.'}) {
    const DecimalMarkScope scope(reader);
    for (const Norm& c : cases) {
      const std::string name =
          std::string("'") + c.text + "' in '" + c.mark + "' read by '" + reader + "'";
      try {
        EXPECT_EQ(LimitOhmsOf(c.text, c.mark), c.ohms) << name;
        EXPECT_FALSE(c.refused) << name << " was taken";
      } catch (const InputSetProblem& e) {
        EXPECT_TRUE(c.refused) << name << " was refused";
        EXPECT_EQ(e.kind(), Kind::NotLimit) << name;
        EXPECT_EQ(e.key(), "resistance_limit") << name;
        EXPECT_EQ(e.text(), c.text) << name;
      }
    }
  }
}

TEST(Norm, OfASet) {
  InputSet set = DefaultInputSet(',');
  EXPECT_EQ(LimitOf(set), std::nullopt);
  set.resistance_limit = "2,5";
  set.limit_applies_to = LimitAppliesTo::Total;
  const std::optional<ResistanceLimit> limit = LimitOf(set);
  ASSERT_TRUE(limit);
  EXPECT_EQ(limit->ohms, 2.5);
  EXPECT_EQ(limit->applies_to, LimitAppliesTo::Total);
  // A set turned into the other mark keeps its norm.
  ChangeDecimalMark(set, '.');
  EXPECT_EQ(set.resistance_limit, "2.5");
  EXPECT_EQ(LimitOf(set)->ohms, 2.5);
}

TEST(Norm, WhatItAppliesToByName) {
  EXPECT_EQ(LimitAppliesToName(LimitAppliesTo::Installation), "installation");
  EXPECT_EQ(LimitAppliesToName(LimitAppliesTo::Total), "total");
  EXPECT_EQ(LimitAppliesToOf("installation"), LimitAppliesTo::Installation);
  EXPECT_EQ(LimitAppliesToOf("total"), LimitAppliesTo::Total);
  for (const char* other : {"", "Total", "ground", "installation "}) {
    try {
      LimitAppliesToOf(other);
      ADD_FAILURE() << other;
    } catch (const InputSetProblem& e) {
      EXPECT_EQ(e.kind(), Kind::NotItem) << other;
      EXPECT_EQ(e.key(), "limit_applies_to") << other;
    }
  }
}

}  // namespace
}  // namespace terrak
