// The engine values a design is judged by: the installation's resistance, the norm's verdict on
// the value shown, and the materials.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "calc/constants.h"
#include "calc/cross_check.h"
#include "calc/installation.h"
#include "calc/materials.h"
#include "calc/method_checks.h"
#include "calc/resistance_limit.h"
#include "site_runs.h"
#include "support/decimal_mark_scope.h"

namespace terrak {
namespace {

// One row of the site table. `change` edits a set that already holds the defaults, so a row lists
// only the inputs that differ. An empty function is allowed, because `Site` tests it before
// calling it.
struct SiteCase {
  const char* name;
  std::function<void(InputSet&)> change;
};

// The names are more than trace labels: the test below picks out "natural grounding of 0 ohms" by
// its text, so renaming that row sends it into the branch that expects an over-10-ohm check.
const SiteCase kSites[] = {
    {"defaults", {}},
    {"four rays of 16 m",
     [](InputSet& s) {
       s.Text(Field::RayCount) = "4";
       s.Text(Field::RayLength) = "16";
     }},
    {"five rays and rods",
     [](InputSet& s) {
       s.Text(Field::RayCount) = "5";
       s.Text(Field::RayLength) = "6";
       s.Checked(Switch::Reinforce) = true;
     }},
    {"rods and natural grounding",
     [](InputSet& s) {
       s.Checked(Switch::Reinforce) = true;
       s.Checked(Switch::NaturalGrounding) = true;
       s.Text(Field::NaturalResistance) = "200";
     }},
    {"natural grounding of 0 ohms",
     [](InputSet& s) {
       s.Checked(Switch::NaturalGrounding) = true;
       s.Text(Field::NaturalResistance) = "0";
     }},
    {"contour with rods",
     [](InputSet& s) {
       s.Chosen(Choice::Layout) = static_cast<int>(TElectrodeLayout::elContour);
       s.Text(Field::RayCount) = "3";
       s.Checked(Switch::Reinforce) = true;
     }},
    {"vertical of 3 m",
     [](InputSet& s) {
       s.Chosen(Choice::Layout) = static_cast<int>(TElectrodeLayout::elVertical);
       s.Text(Field::RayLength) = "3";
     }},
};

// The over-10-ohm check quotes the installation's resistance: the value of its own is that one.
TEST(InstallationResistance, IsTheOneTheChecksWeigh) {
  DecimalMarkScope mark(',');
  for (const SiteCase& site : kSites) {
    SCOPED_TRACE(site.name);
    InputSet set = Site(site.change);
    set.Text(Field::SoilResistivity) = "2000";  // far above 10 Ω, so that the check applies
    // `RecordOf` calls `value()` on the optional record, so a site whose run delivers no record
    // ends the test with an exception instead of comparing empty data.
    const CalculationRecord record = RecordOf(set);
    const std::vector<MethodCheck> checks = FindMethodChecks(record, ProtectionLevel::None);
    const auto over = std::find_if(checks.begin(), checks.end(), [](const MethodCheck& c) {
      return c.Code() == CheckCode::Over10Ohm;
    });
    // Zero ohms in parallel with anything is zero, so there is no over-10-ohm check to find. The
    // `continue` keeps this row away from the assertion that requires one. Wrapping the literal in
    // `std::string` makes the comparison go by characters, not by pointer.
    if (site.name == std::string("natural grounding of 0 ohms")) {
      EXPECT_EQ(InstallationResistance(record), 0);
      EXPECT_EQ(over, checks.end());
      continue;
    }
    // An ASSERT, because `over` is dereferenced next and `end()` must not be. It leaves the whole
    // test, so the sites after a failing one are not run.
    ASSERT_NE(over, checks.end());
    // Compared with no tolerance: the check has to quote the very same double, not one that was
    // rounded or worked out along another path.
    EXPECT_EQ(over->Number(CheckQuantity::InstallationResistance), InstallationResistance(record));
    EXPECT_EQ(over->Number(CheckQuantity::MainElectrodeResistance),
              MainElectrodeResistance(record));
  }
}

// At the defaults a star of 16 m shows the same "Общее сопротивление" for 1 to 4 rays, one ray's;
// the installation's resistance falls as rays are added.
TEST(InstallationResistance, FallsAsRaysAreAddedWhereTheTotalDoesNot) {
  DecimalMarkScope mark(',');
  // Starting at infinity lets the first ray count pass the strict less-than below without a case
  // of its own.
  double previous = INFINITY;
  for (const char* rays : {"1", "2", "3", "4"}) {
    SCOPED_TRACE(rays);
    const SiteRun run = RunSite(Site([&](InputSet& s) {
      s.Text(Field::RayCount) = rays;
      s.Text(Field::RayLength) = "16";
    }));
    EXPECT_EQ(run.window.Value(Field::TotalResistance), "9.96479706");
    const CalculationRecord& record = *run.record;
    EXPECT_EQ(ShownTotalResistance(record), 9.96479706);
    EXPECT_LT(InstallationResistance(record), previous);
    // After the loop this holds the value for 4 rays, which the closing check compares with
    // 9.964797064 / 2.8, about 3.5589.
    previous = InstallationResistance(record);
    const LimitVerdict total = JudgeLimit(record, {10, LimitAppliesTo::Total});
    EXPECT_TRUE(total.met);
    // The flag marks a total that is one ray's although the star has more. It is expected for 2, 3
    // and 4 rays, but not for 1, where the ray is the whole star.
    EXPECT_EQ(total.one_ray, std::string(rays) != "1");
  }
  // 4 rays of 16 m: R/(n·η) = 9.96479706… / (4 · 0.7).
  EXPECT_NEAR(previous, 9.964797064 / 2.8, 1e-8);
}

// Three situations are covered: the main electrode alone, where its independent value passes
// through unchanged; rods and natural grounding, where the parts are joined in parallel; and an
// electrode with no independent value, where the result is an empty optional.
TEST(InstallationResistance, IndependentValueIsTheInstallationsByTheOtherFormulas) {
  DecimalMarkScope mark(',');
  const CalculationRecord star = RecordOf(Site([](InputSet& s) {
    s.Text(Field::RayCount) = "3";
    s.Text(Field::RayLength) = "10";
  }));
  const CrossChecks star_cross = FindCrossChecks(star);
  EXPECT_EQ(IndependentInstallationResistance(star, star_cross), star_cross.main->independent);

  const CalculationRecord rods = RecordOf(Site([](InputSet& s) {
    s.Checked(Switch::Reinforce) = true;
    s.Checked(Switch::NaturalGrounding) = true;
    s.Text(Field::NaturalResistance) = "20";
  }));
  const CrossChecks cross = FindCrossChecks(rods);
  // `cross.rod` describes a single rod, so the group is that value over the number of rods, as for
  // equal resistances in parallel. The site sets no rod count, so the 4 has to agree with the
  // default one.
  const double main = cross.main->independent, group = cross.rod->independent / 4;
  // Conductances add up: main electrode, rod group and the natural grounding typed above as "20".
  // Changing that text means changing the 20.0 here.
  EXPECT_NEAR(*IndependentInstallationResistance(rods, cross),
              1 / (1 / main + 1 / group + 1 / 20.0), 1e-12);

  // Five rays have no independent formula.
  const CalculationRecord five = RecordOf(Site([](InputSet& s) { s.Text(Field::RayCount) = "5"; }));
  // This tests that the optional is empty; an optional holding 0 would count as true and fail.
  EXPECT_FALSE(IndependentInstallationResistance(five, FindCrossChecks(five)));
}

// The verdict compares the value as its field shows it: 2 decimals for a total with rods.
TEST(LimitVerdict, ComparesTheValueAsShown) {
  // `shown` is `value` after rounding to `decimals`, and `met` is the verdict on `shown`, which
  // can differ from the verdict on `value` itself.
  struct Case {
    double value;
    int decimals;
    double limit;
    bool met;
    double shown;
  };
  const Case cases[] = {
      {9.964797064, 8, 10, true, 9.96479706},
      {10.004, 2, 10, true, 10.0},  // shows 10.00
      {10.006, 2, 10, false, 10.01},
      {10.000000004, 8, 10, true, 10.0},
      {10.000000006, 8, 10, false, 10.00000001},
      {3.14159, 2, 3.14, true, 3.14},
      {1.5e40, 8, 10, false, 1.5e40},  // the exponent form
      {-2, 8, 10, true, -2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    // Exact equality with a literal: `ShownValue` must return the double nearest to the decimal
    // number displayed, not a product of scaling that is off in its last bit.
    EXPECT_EQ(ShownValue(c.value, c.decimals), c.shown);
    EXPECT_EQ(JudgeShownValue(ShownValue(c.value, c.decimals), c.limit).met, c.met);
  }
  // The margin is a percentage of the limit: positive below it, zero on it, negative above it. For
  // 12.4 against 10 it is (10 - 12.4) / 10 * 100 = -24.
  EXPECT_EQ(JudgeShownValue(7.7, 10).margin, (10 - 7.7) / 10 * 100);  // 23 %
  EXPECT_NEAR(JudgeShownValue(12.4, 10).margin, -24, 1e-12);
  EXPECT_EQ(JudgeShownValue(10, 10).margin, 0);
}

// The quick comparison forms no text away from the limit; it must say what the text says, also
// within a unit of the last decimal, where it forms the text.
TEST(LimitVerdict, QuickComparisonSaysWhatTheTextSays) {
  // The fixed seed gives the same sequence of engine outputs on each run, so a failing value can
  // be met again.
  std::mt19937_64 random(7);
  for (const double limit : {0.5, 4.0, 10.0, 10.01, 999999.0, 2e6}) {
    for (const int decimals : {2, 8}) {
      // One step of the last decimal shown, which sets the scale for the offsets below.
      const double unit = decimals == 2 ? 1e-2 : 1e-8;
      for (int i = 0; i < 2000; ++i) {
        // Within three units of the limit, and a few whole steps of a double around it.
        const double offset = std::uniform_real_distribution<double>(-3, 3)(random) * unit;
        double value = limit + offset;
        // Each fourth value is aimed at the rounding edges. The offset becomes a whole k from -3
        // to 3, and limit + k·unit/2 falls midway between two shown values when k is odd.
        // `nextafter` then moves one double down. With limit 10, 2 decimals and k = 1 this is the
        // double just below the one computed for 10.005.
        if (i % 4 == 0) value = std::nextafter(limit + std::round(offset / unit) * unit / 2, 0.0);
        SCOPED_TRACE(testing::Message() << value << " against " << limit);
        // The right side is the definition, rounding first and comparing after; the quick form
        // must agree with it for every value drawn.
        EXPECT_EQ(ShownAtMost(value, decimals, limit), ShownValue(value, decimals) <= limit);
      }
    }
  }
}

TEST(LimitVerdict, AppliesToTheInstallationOrTheTotal) {
  DecimalMarkScope mark(',');
  // Two rods at the defaults: the total shows 7.15, the installation R ∥ R_r/2.
  const SiteRun run = RunSite(Site([](InputSet& s) {
    s.Checked(Switch::Reinforce) = true;
    s.Text(Field::RodCount) = "2";
  }));
  // The leading spaces are part of the field's text, so they belong in the expected string. It is
  // an ASSERT because the limits below are built around 7.15.
  ASSERT_EQ(run.window.Value(Field::TotalResistance), "    7.15");
  const CalculationRecord& record = *run.record;
  // A limit equal to the shown total is the boundary case: it counts as met, while 7.149 does not.
  // `LimitMet` has to give the same two answers as `JudgeLimit`.
  const LimitVerdict total = JudgeLimit(record, {7.15, LimitAppliesTo::Total});
  EXPECT_TRUE(total.met);
  EXPECT_EQ(total.value, 7.15);
  EXPECT_FALSE(total.one_ray);
  EXPECT_FALSE(JudgeLimit(record, {7.149, LimitAppliesTo::Total}).met);
  EXPECT_TRUE(LimitMet(record, {7.15, LimitAppliesTo::Total}));
  EXPECT_FALSE(LimitMet(record, {7.149, LimitAppliesTo::Total}));
  // The same record would meet 10 ohms by its total of 7.15, but the installation comes to about
  // 17.93, so what the limit applies to decides the verdict.
  const LimitVerdict installation = JudgeLimit(record, {10, LimitAppliesTo::Installation});
  EXPECT_FALSE(installation.met);
  EXPECT_EQ(installation.value, ShownValue(InstallationResistance(record), 8));
  EXPECT_NEAR(installation.value, 1 / (1 / 71.18251287 + 2 / 47.93535057), 1e-7);
}

TEST(Materials, AreTheConductorsAndRods) {
  struct Case {
    const char* name;
    TGroundingInput input;
    double horizontal, vertical, total;
    int rods;
  };
  TGroundingInput star;
  star.RayCount = 3;
  star.RayLength = 16;
  star.Reinforce = true;
  star.RodCount = 4;
  star.RodLength = 2;
  // Only the switch differs: the rod count of 4 and length of 2 stay filled in, which shows that
  // they are ignored when `Reinforce` is off.
  TGroundingInput star_without_rods = star;
  star_without_rods.Reinforce = false;
  TGroundingInput ring;
  ring.Layout = TElectrodeLayout::elContour;
  ring.ContourDiameter = 8;
  // The ray inputs are filled in on purpose. A contour must not count them; otherwise 4 rays of 30
  // m would add 120 m to the ring.
  ring.RayCount = 4;
  ring.RayLength = 30;
  // The copy keeps the diameter of 8, which a rectangle must ignore: its length is 2 · (10 + 5) =
  // 30 m.
  TGroundingInput rectangle = ring;
  rectangle.ContourShape = TContourShape::csRectangle;
  rectangle.ContourLength = 10;
  rectangle.ContourWidth = 5;
  TGroundingInput vertical;
  vertical.Layout = TElectrodeLayout::elVertical;
  // A count of 2 with an expected total of 3.5, not 7, shows that a vertical electrode is one
  // piece whatever the ray count says.
  vertical.RayCount = 2;
  vertical.RayLength = 3.5;
  const double ring_length = static_cast<double>(kPi.value() * 8);
  const Case cases[] = {
      {"3 rays of 16 m, 4 rods of 2 m", star, 48, 8, 56, 4},
      {"the same, rods off", star_without_rods, 48, 0, 48, 0},
      {"a ring of 8 m", ring, ring_length, 0, ring_length, 0},
      {"a 10 × 5 m rectangle", rectangle, 30, 0, 30, 0},
      {"a vertical electrode of 3.5 m", vertical, 0, 3.5, 3.5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Materials materials = MaterialsOf(c.input);
    EXPECT_EQ(materials.horizontal, c.horizontal);
    EXPECT_EQ(materials.vertical, c.vertical);
    EXPECT_EQ(materials.total, c.total);
    EXPECT_EQ(materials.rod_count, c.rods);
  }
  // The table takes the ring's expected length from the same constant as the engine's π, so this
  // literal pins the number itself.
  EXPECT_EQ(ring_length, 25.132741228718345);
}

}  // namespace
}  // namespace terrak
