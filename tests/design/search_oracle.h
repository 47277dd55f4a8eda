// The design search written as a plain loop: every candidate of the space, in the space's order,
// on a fresh window of the site, run with RunGo and judged from what the window shows. The
// search's list must equal this one.
#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "calc/cross_check.h"
#include "calc/installation.h"
#include "calc/materials.h"
#include "calc/method_checks.h"
#include "calc/resistance_limit.h"
#include "design/design_search.h"
#include "numtext/numtext.h"
#include "site_runs.h"

namespace terrak {

// A candidate that passed the limit and the requirements. The `_mm` lengths are whole millimetres
// kept in doubles, and `value` repeats either `installation` or `total`, whichever the limit
// applies to.
struct OracleDesign {
  std::int64_t candidate = 0;
  InputSet inputs;
  std::tuple<int, int, int> shape;  // layout, ray count (rays only), rod count (rods only)
  double total_mm = 0, vertical_mm = 0, value = 0;
  double installation = 0, total = 0;
};

// `candidates` counts every point tried, failed runs included. `met` counts the passing ones
// before repeated shapes are dropped and the list is cut, so it can exceed the size of `designs`.
struct OracleResult {
  std::vector<OracleDesign> designs;
  std::int64_t candidates = 0, met = 0, failed = 0;
};

// `from_chars` does not skip leading blanks, so the padding of a text such as "    7.15" is
// stepped over first. The text must contain something other than spaces.
inline double TextValue(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  double value = 0;
  std::from_chars(text.data() + first, text.data() + text.size(), value);
  return value;
}

// The candidate number comes last and is unique, so no two designs tie and the unstable
// `std::sort` still gives one definite order.
inline bool OracleBetter(const OracleDesign& a, const OracleDesign& b) {
  return std::tie(a.total_mm, a.vertical_mm, a.value, a.candidate) <
         std::tie(b.total_mm, b.vertical_mm, b.value, b.candidate);
}

// `site` written with the mark in force.
inline OracleResult PlainSearch(const InputSet& site, const DesignSpace& space,
                                const DesignSettings& settings) {
  OracleResult result;
  std::vector<OracleDesign> met;
  for (const LayoutSpace& layout : space.layouts) {
    for (const bool rods : {false, true}) {
      // The pass with rods needs `with_rods` and a layout other than vertical; the pass without
      // needs `without_rods`. A skipped pass uses up no candidate numbers.
      if (rods ? !space.with_rods || layout.layout == TElectrodeLayout::elVertical
               : !space.without_rods) {
        continue;
      }
      std::vector<InputGrid> grids = layout.grids;
      // Appended after the layout's grids, the rod grids vary fastest, which fixes how candidates
      // with rods are numbered.
      if (rods) grids.insert(grids.end(), space.rod_grids.begin(), space.rod_grids.end());
      std::vector<std::int64_t> at(grids.size(), 0);
      // The count goes up in the loop's step, so each `continue` below still uses up a number.
      // With no grids the body runs once, for the site as it stands.
      for (bool more = true; more; ++result.candidates) {
        InputSet set = site;
        set.Chosen(Choice::Layout) = static_cast<int>(layout.layout);
        set.Checked(Switch::Reinforce) = rods;
        bool sides = false, diameter = false;
        for (std::size_t k = 0; k < grids.size(); ++k) {
          set.Text(grids[k].input) = grids[k].range.Text(at[k], DecimalMark());
          sides = sides || grids[k].input == Field::ContourLength ||
                  grids[k].input == Field::ContourWidth;
          diameter = diameter || grids[k].input == Field::ContourDiameter;
        }
        // The shape follows the dimension being varied: sides select 1, a diameter alone 0. With
        // neither in the grids, the site's own choice stays.
        if (layout.layout == TElectrodeLayout::elContour && (sides || diameter)) {
          set.Chosen(Choice::ContourShape) = sides ? 1 : 0;
        }
        const std::int64_t candidate = result.candidates;
        // The next point: the last grid fastest.
        more = false;
        // Counts as an odometer does: with ranges of 2 and 3 points it gives (0,0), (0,1), (0,2),
        // (1,0) and so on. After (1,2) all positions wrap to 0 and `more` stays false. This
        // happens before the run, because a `continue` further down would skip it; `set` already
        // holds the current point.
        for (std::size_t k = grids.size(); k-- > 0;) {
          if (++at[k] < grids[k].range.count) {
            more = true;
            break;
          }
          at[k] = 0;
        }

        SiteRun run = RunSite(set);
        if (run.error) {
          ++result.failed;
          continue;
        }
        const CalculationRecord& record = *run.record;
        const bool total = settings.limit.applies_to == LimitAppliesTo::Total;
        const double installation = ShownValue(InstallationResistance(record), 8);
        const double shown_total = TextValue(run.window.Value(Field::TotalResistance));
        const double value = total ? shown_total : installation;
        // Written as a negated `<=` so that a NaN is rejected too.
        if (!(value <= settings.limit.ohms)) continue;
        const CrossChecks cross = FindCrossChecks(record);
        const std::vector<MethodCheck> checks =
            FindMethodChecks(record, site.protection_level, cross);
        const DesignRequirements& req = settings.requirements;
        if (req.independent) {
          const std::optional<double> independent =
              IndependentInstallationResistance(record, cross);
          // A design without an independent value cannot satisfy this requirement. The
          // installation's independent value is what meets the limit here, even when the limit
          // applies to the total.
          if (!independent || !(ShownValue(*independent, 8) <= settings.limit.ohms)) continue;
        }
        if (req.iec && std::any_of(checks.begin(), checks.end(), [](const MethodCheck& c) {
              return c.Code() == CheckCode::IecLength || c.Code() == CheckCode::IecRing;
            })) {
          continue;
        }
        if (req.no_warnings && HighestSeverity(checks, cross) == CheckSeverity::Warning) continue;
        ++result.met;
        const Materials materials = MaterialsOf(record.input);
        OracleDesign design;
        design.candidate = candidate;
        design.inputs = set;
        // Lengths and diameters are left out, so candidates that differ only in those share a
        // shape and compete for one place in the list.
        design.shape = {static_cast<int>(layout.layout),
                        layout.layout == TElectrodeLayout::elHorizontal ? record.input.RayCount : 0,
                        rods ? record.input.RodCount : 0};
        // Rounding to whole millimetres makes lengths that differ only by floating-point noise
        // tie, so the next sort key decides. A ring of 25.1327 m becomes 25133.
        design.total_mm = std::nearbyint(materials.total * 1000);
        design.vertical_mm = std::nearbyint(materials.vertical * 1000);
        design.value = value;
        design.installation = installation;
        design.total = shown_total;
        met.push_back(design);
      }
    }
  }
  std::sort(met.begin(), met.end(), OracleBetter);
  for (const OracleDesign& design : met) {
    // The list is already sorted, so the first design met of each shape is its best one and later
    // ones can be dropped.
    const bool seen = std::any_of(result.designs.begin(), result.designs.end(),
                                  [&](const OracleDesign& d) { return d.shape == design.shape; });
    if (settings.all_designs || !seen) result.designs.push_back(design);
  }
  // Cutting comes after repeated shapes are removed; the other way round, repeats would take up
  // places in the top.
  if (result.designs.size() > static_cast<std::size_t>(settings.top)) {
    result.designs.resize(static_cast<std::size_t>(settings.top));
  }
  return result;
}

}  // namespace terrak
