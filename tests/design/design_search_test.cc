// The search against a plain loop over the same space, on random sites and spaces; skipping
// against the exhaustive search; one thread against two; and the search's stop and progress.
#include "design/design_search.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <random>
#include <string>

#include "search_oracle.h"
#include "support/decimal_mark_scope.h"

namespace terrak {
namespace {

std::string Decimal(int tenths) {
  std::string text = std::to_string(tenths / 10);
  if (tenths % 10 != 0) text += "," + std::to_string(tenths % 10);
  return text;
}

// A site and a space drawn from `seed`, of a few hundred to a few thousand candidates; some
// grids start at 0, where the run fails.
struct RandomCase {
  InputSet site;
  DesignSpace space;
  DesignSettings settings;
};

RandomCase Draw(unsigned seed) {
  std::mt19937 random(seed);
  const auto pick = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  RandomCase c;
  c.site = Site([&](InputSet& s) {
    const char* rho[] = {"30", "100", "250", "500", "1000"};
    s.Text(Field::SoilResistivity) = rho[pick(0, 4)];
    s.Text(Field::Depth) = Decimal(pick(3, 12));
    s.Text(Field::LightningCurrent) = std::to_string(pick(1, 20) * 10);
    s.Text(Field::RayCount) = std::to_string(pick(1, 6));
    s.Text(Field::RayLength) = std::to_string(pick(1, 30));
    s.Chosen(Choice::Section) = pick(0, 1);
    s.Text(Field::RodCount) = std::to_string(pick(1, 6));
    s.Text(Field::RodLength) = std::to_string(pick(1, 5));
    s.Chosen(Choice::RodSoil) = pick(-1, 2);
    s.Chosen(Choice::ContourShape) = pick(0, 1);
    s.Text(Field::ContourLength) = std::to_string(pick(2, 20));
    s.Checked(Switch::NaturalGrounding) = pick(0, 3) == 0;
    s.Text(Field::NaturalResistance) = std::to_string(pick(2, 60));
    s.protection_level = static_cast<ProtectionLevel>(pick(0, 4));
  });
  const auto grid = [&](Field input, int from_tenths, int to_tenths, int step_tenths) {
    return ParseInputGrid(input, Decimal(from_tenths), Decimal(to_tenths), Decimal(step_tenths));
  };
  const int steps[] = {5, 10, 25};
  if (pick(0, 3) > 0) {
    LayoutSpace rays{TElectrodeLayout::elHorizontal, {}};
    if (pick(0, 2) > 0) rays.grids.push_back(grid(Field::RayCount, 10, pick(1, 5) * 10, 10));
    const int from = pick(0, 3) == 0 ? 0 : pick(5, 100);
    rays.grids.push_back(grid(Field::RayLength, from, from + pick(200, 800), steps[pick(0, 1)]));
    c.space.layouts.push_back(rays);
  }
  if (pick(0, 2) > 0) {
    LayoutSpace ring{TElectrodeLayout::elContour, {}};
    switch (pick(0, 2)) {
      case 0:
        ring.grids.push_back(
            grid(Field::ContourDiameter, pick(0, 30), pick(100, 400), steps[pick(0, 2)]));
        break;
      case 1:
        ring.grids.push_back(grid(Field::ContourLength, 20, pick(100, 300), 10 * pick(1, 3)));
        ring.grids.push_back(grid(Field::ContourWidth, 10, pick(50, 200), 10 * pick(1, 3)));
        break;
      default:  // the site's contour as it is
        break;
    }
    c.space.layouts.push_back(ring);
  }
  if (c.space.layouts.empty() || pick(0, 2) == 0) {
    c.space.layouts.push_back(
        {TElectrodeLayout::elVertical,
         {grid(Field::RayLength, pick(0, 20), pick(100, 300), steps[pick(0, 2)])}});
  }
  c.space.without_rods = pick(0, 3) > 0;
  c.space.with_rods = !c.space.without_rods || pick(0, 1) == 1;
  if (c.space.with_rods) {
    c.space.rod_grids.push_back(grid(Field::RodCount, 10, pick(2, 6) * 10, 10));
    if (pick(0, 1) == 1)
      c.space.rod_grids.push_back(grid(Field::RodLength, pick(0, 2) * 10, 40, 10));
  }
  const double limits[] = {4, 10, 30, 60};
  c.settings.limit = {limits[pick(0, 3)],
                      pick(0, 1) == 0 ? LimitAppliesTo::Installation : LimitAppliesTo::Total};
  c.settings.requirements = {pick(0, 3) == 0, pick(0, 2) == 0, pick(0, 7) == 0};
  c.settings.all_designs = pick(0, 3) == 0;
  c.settings.top = pick(1, 12);
  return c;
}

void ExpectSameAsOracle(const DesignResult& found, const OracleResult& expected) {
  ASSERT_EQ(found.designs.size(), expected.designs.size());
  for (std::size_t i = 0; i < found.designs.size(); ++i) {
    SCOPED_TRACE(i);
    const Design& design = found.designs[i];
    const OracleDesign& oracle = expected.designs[i];
    EXPECT_EQ(design.candidate, oracle.candidate);
    EXPECT_EQ(design.inputs, oracle.inputs);
    EXPECT_EQ(design.verdict.value, oracle.value);
    EXPECT_EQ(design.installation_resistance, oracle.installation);
    EXPECT_EQ(design.total_resistance, oracle.total);
    EXPECT_EQ(std::nearbyint(design.materials.total * 1000), oracle.total_mm);
    EXPECT_EQ(std::make_tuple(static_cast<int>(design.layout), design.ray_count, design.rod_count),
              oracle.shape);
  }
}

bool SameDesigns(const DesignResult& a, const DesignResult& b) {
  if (a.designs.size() != b.designs.size()) return false;
  for (std::size_t i = 0; i < a.designs.size(); ++i) {
    const Design &x = a.designs[i], &y = b.designs[i];
    if (x.candidate != y.candidate || !(x.inputs == y.inputs) ||
        x.verdict.value != y.verdict.value || x.checks != y.checks ||
        x.independent_resistance != y.independent_resistance) {
      return false;
    }
  }
  return true;
}

TEST(DesignSearch, EqualsAPlainLoopOnRandomSitesAndSpaces) {
  DecimalMarkScope mark(',');
  int with_failures = 0, with_skips = 0, with_lists = 0;
  for (unsigned seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    RandomCase c = Draw(seed);
    const OracleResult oracle = PlainSearch(c.site, c.space, c.settings);

    c.settings.skip = false;
    const DesignResult exhaustive = SearchDesigns(c.site, c.space, c.settings);
    ExpectSameAsOracle(exhaustive, oracle);
    EXPECT_EQ(exhaustive.counts.candidates, oracle.candidates);
    EXPECT_EQ(exhaustive.counts.tried, oracle.candidates);
    EXPECT_EQ(exhaustive.counts.met, oracle.met);
    EXPECT_EQ(exhaustive.counts.failed, oracle.failed);

    c.settings.threads = 2;
    const DesignResult exhaustive_two = SearchDesigns(c.site, c.space, c.settings);
    EXPECT_TRUE(SameDesigns(exhaustive_two, exhaustive));
    EXPECT_EQ(exhaustive_two.counts.met, exhaustive.counts.met);
    EXPECT_EQ(exhaustive_two.counts.failed, exhaustive.counts.failed);

    c.settings.threads = 1;
    c.settings.skip = true;
    const DesignResult skipping = SearchDesigns(c.site, c.space, c.settings);
    ExpectSameAsOracle(skipping, oracle);
    EXPECT_EQ(skipping.counts.tried + skipping.counts.skipped, oracle.candidates);

    c.settings.threads = 2;
    const DesignResult two = SearchDesigns(c.site, c.space, c.settings);
    EXPECT_TRUE(SameDesigns(two, skipping));
    EXPECT_EQ(two.counts.tried, skipping.counts.tried);
    EXPECT_EQ(two.counts.met, skipping.counts.met);
    EXPECT_EQ(two.counts.failed, skipping.counts.failed);
    EXPECT_FALSE(two.stopped);

    with_failures += oracle.failed > 0;
    with_skips += skipping.counts.skipped > 0;
    with_lists += oracle.designs.size() > 1;
  }
  // The table reaches what it is for: failed runs, skipped candidates, lists of several designs.
  EXPECT_GE(with_failures, 3);
  EXPECT_GE(with_skips, 5);
  EXPECT_GE(with_lists, 5);
}

// Found by hand at the defaults with a sweep: one ray reaches 10 Ω at 16 m.
TEST(DesignSearch, FindsTheShortestRayOfThePrefilledSpaceAtTheDefaults) {
  DecimalMarkScope mark(',');
  DesignSettings settings;
  settings.limit = {10, LimitAppliesTo::Installation};
  settings.top = 100;
  const DesignResult result = SearchDesigns(Site(), PrefilledDesignSpace(), settings);
  EXPECT_EQ(result.counts.candidates, 4 * 99 * 37 + 77 * 37 + 59);
  const auto one_ray =
      std::find_if(result.designs.begin(), result.designs.end(), [](const Design& d) {
        return d.layout == TElectrodeLayout::elHorizontal && d.ray_count == 1 && d.rod_count == 0;
      });
  ASSERT_NE(one_ray, result.designs.end());
  EXPECT_EQ(one_ray->inputs.Text(Field::RayLength), "16");
  EXPECT_EQ(one_ray->verdict.value, 9.96479706);
  EXPECT_EQ(one_ray->materials.total, 16);
  // Every shape of the space meets somewhere: 4 ray counts and a ring, each bare or with 2 to
  // 10 rods, and the vertical electrode.
  EXPECT_EQ(result.designs.size(), 4u * 10 + 10 + 1);
  EXPECT_TRUE(std::is_sorted(
      result.designs.begin(), result.designs.end(),
      [](const Design& a, const Design& b) { return a.materials.total < b.materials.total; }));
}

TEST(DesignSearch, CountsAFailedRunAndNeverReturnsIt) {
  DecimalMarkScope mark(',');
  DesignSpace space;
  // Rays of 0 m fail (the logarithm of 0); so does every ray with 0 rods.
  space.layouts = {
      {TElectrodeLayout::elHorizontal, {ParseInputGrid(Field::RayLength, "0", "30", "1")}}};
  space.with_rods = true;
  space.rod_grids = {ParseInputGrid(Field::RodCount, "0", "2", "1")};
  DesignSettings settings;
  settings.limit = {1000, LimitAppliesTo::Installation};
  settings.all_designs = true;
  settings.top = 1000;
  const DesignResult result = SearchDesigns(Site(), space, settings);
  EXPECT_EQ(result.counts.candidates, 31 * 4);
  EXPECT_EQ(result.counts.failed, 4 + 30);  // L = 0 in each block, and m = 0 with L > 0
  EXPECT_EQ(result.counts.met, result.counts.tried - result.counts.failed);
  EXPECT_EQ(result.designs.size(), static_cast<std::size_t>(result.counts.met));
  for (const Design& design : result.designs) {
    EXPECT_NE(design.inputs.Text(Field::RayLength), "0");
    EXPECT_FALSE(design.rod_count == 0 && design.inputs.Checked(Switch::Reinforce));
  }
}

TEST(DesignSearch, ReportsProgressAndStopsPromptly) {
  DecimalMarkScope mark(',');
  DesignSpace space;
  space.layouts = {{TElectrodeLayout::elHorizontal,
                    {ParseInputGrid(Field::RayCount, "1", "10", "1"),
                     ParseInputGrid(Field::RayLength, "0,01", "1000", "0,01")}}};
  DesignSettings settings;
  settings.limit = {0.001, LimitAppliesTo::Installation};  // never met: nothing is skipped
  settings.threads = 2;
  std::atomic<bool> stop = false;
  settings.stop = &stop;
  std::atomic<std::int64_t> last_done = 0;
  std::atomic<bool> ordered = true;
  std::chrono::steady_clock::time_point asked;
  // The stop is asked for at the first report, from inside it, as a window's button would be
  // pressed while the search runs.
  settings.progress = [&](std::int64_t done, std::int64_t total) {
    if (done < last_done || total != 1'000'000) ordered = false;
    last_done = done;
    if (!stop) {
      asked = std::chrono::steady_clock::now();
      stop = true;
    }
  };
  const DesignResult result = SearchDesigns(Site(), space, settings);
  const auto returned = std::chrono::steady_clock::now();
  EXPECT_TRUE(result.stopped);
  EXPECT_TRUE(ordered);
  EXPECT_GT(result.counts.tried, 0);
  EXPECT_LT(result.counts.tried, 1'000'000);
  // A generous bound on a shared machine; bench_design measures the real figure.
  EXPECT_LT(returned - asked, std::chrono::seconds(2));

  // Asked before it starts, a skipping search stops in its plan, having run nothing.
  settings.skip = true;
  const DesignResult unplanned = SearchDesigns(Site(), space, settings);
  EXPECT_TRUE(unplanned.stopped);
  EXPECT_EQ(unplanned.counts.tried, 0);
  EXPECT_EQ(unplanned.counts.skipped, 1'000'000);
  EXPECT_TRUE(unplanned.designs.empty());

  // Ran through, the last call says all are done.
  space.layouts[0].grids[1] = ParseInputGrid(Field::RayLength, "1", "100", "1");
  stop = false;
  last_done = 0;
  settings.progress = [&](std::int64_t done, std::int64_t total) {
    if (done < last_done || total != 1000) ordered = false;
    last_done = done;
  };
  const DesignResult whole = SearchDesigns(Site(), space, settings);
  EXPECT_FALSE(whole.stopped);
  EXPECT_TRUE(ordered);
  EXPECT_EQ(last_done, 1000);
}

TEST(DesignSearch, RefusesWhatItCannotSearch) {
  DecimalMarkScope mark(',');
  DesignSettings settings;
  settings.limit = {0, LimitAppliesTo::Installation};
  EXPECT_THROW(SearchDesigns(Site(), PrefilledDesignSpace(), settings), std::invalid_argument);
  settings.limit = {10, LimitAppliesTo::Installation};
  settings.top = 0;
  EXPECT_THROW(SearchDesigns(Site(), PrefilledDesignSpace(), settings), std::invalid_argument);

  const auto kind_of = [](const DesignSpace& space) {
    try {
      CandidateCount(space);
    } catch (const DesignSpaceError& e) {
      return static_cast<int>(e.kind());
    }
    return -1;
  };
  using Kind = DesignSpaceError::Kind;
  DesignSpace result_field;
  result_field.layouts = {
      {TElectrodeLayout::elHorizontal, {ParseInputGrid(Field::TotalResistance, "1", "2", "1")}}};
  EXPECT_EQ(kind_of(result_field), static_cast<int>(Kind::NotAnInput));
  DesignSpace twice = PrefilledDesignSpace();
  twice.rod_grids.push_back(ParseInputGrid(Field::RayCount, "1", "2", "1"));
  EXPECT_EQ(kind_of(twice), static_cast<int>(Kind::InputTwice));
  DesignSpace large;
  large.layouts = {{TElectrodeLayout::elHorizontal,
                    {ParseInputGrid(Field::RayCount, "1", "101", "1"),
                     ParseInputGrid(Field::RayLength, "1", "10000", "1")}}};
  EXPECT_EQ(kind_of(large), static_cast<int>(Kind::TooManyCandidates));
  large.layouts[0].grids[0] = ParseInputGrid(Field::RayCount, "1", "100", "1");
  EXPECT_EQ(kind_of(large), -1);  // 1,000,000 exactly
}

}  // namespace
}  // namespace terrak
