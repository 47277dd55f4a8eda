// The search for the least electrode that meets a norm at a site. Every candidate of the design
// space is a whole run of Go on the site's inputs under the one run policy (RunGo), judged as the
// window would judge it: the norm's verdict on the value shown, the method checks at the site's
// protection level and the independent cross-check. A candidate that stops with an error is
// counted, never returned.
//
// The designs that meet everything are ranked by their total conductor length, then their
// vertical length (both to the millimetre), then the value compared with the norm, then their
// order in the space. The list holds the cheapest design of each shape (layout, ray count, rod
// count), or on request every design that meets; the best `top` of them. The result is the same
// whatever the thread count.
//
// Skipping: within one shape the candidates run cheapest first, and once one meets, those of a
// higher cost cannot be that shape's cheapest and are skipped. This rests on the ranking alone,
// not on how the resistance behaves, so the list is the one the exhaustive search gives. Every
// design is wanted on request, and then nothing is skipped.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "calc/materials.h"
#include "calc/method_checks.h"
#include "calc/resistance_limit.h"
#include "design/design_space.h"
#include "inputset/input_set.h"

namespace terrak {

// What a design must meet beyond the norm; each is optional.
struct DesignRequirements {
  // The installation's independent value (IndependentInstallationResistance) meets the norm too;
  // a design without one does not meet this.
  bool independent = false;
  // No iec-length or iec-ring check at the site's protection level.
  bool iec = false;
  // No warning at all: no method check of that severity and no cross-check that disagrees, as
  // the window's checks line counts warnings (HighestSeverity).
  bool no_warnings = false;
};

struct DesignSettings {
  ResistanceLimit limit;
  DesignRequirements requirements;
  bool all_designs = false;  // every design that meets, not the cheapest of each shape
  int top = 10;              // the list's length at most; at least 1
  bool skip = true;          // false runs every candidate: the exhaustive search
  int threads = 1;           // 1: everything on the calling thread
  // Read between candidates; once set, the search returns what it has, `stopped` set.
  const std::atomic<bool>* stop = nullptr;
  // Candidates done (run or skipped) of all; one call at a time, from any of the threads, and a
  // last one with done = total when the search ran through.
  std::function<void(std::int64_t done, std::int64_t total)> progress;
};

// A design that meets, with the figures of its run.
struct Design {
  // The site with the design put in: the page, the rods switch, the contour's shape where the
  // space steps one, and the stepped inputs' texts, all with the site's decimal mark.
  InputSet inputs;
  TElectrodeLayout layout = TElectrodeLayout::elHorizontal;
  std::int32_t ray_count = 0;  // rays only; 0 for a contour or a vertical electrode
  std::int32_t rod_count = 0;  // 0 without rods
  Materials materials;
  LimitVerdict verdict;
  double installation_resistance = 0;  // ohms, as shown (kInstallationDecimals)
  double total_resistance = 0;         // ohms, "Общее сопротивление" as shown
  // Ohms, as shown (kInstallationDecimals); none where there is no independent value.
  std::optional<double> independent_resistance;
  std::optional<CheckSeverity> highest_severity;  // HighestSeverity of the run's checks
  std::vector<CheckCode> checks;                  // the run's method checks, in their order
  std::int64_t candidate = 0;                     // its index in the space's order
};

struct DesignCounts {
  std::int64_t candidates = 0;  // in the space
  std::int64_t tried = 0;       // run; met and failed are among them
  std::int64_t met = 0;         // met the norm and every requirement
  std::int64_t failed = 0;      // stopped with an error
  std::int64_t skipped = 0;     // not run: candidates − tried
};

struct DesignResult {
  std::vector<Design> designs;  // best first
  DesignCounts counts;
  bool stopped = false;  // a stop request ended it: the designs and counts so far
};

// The decimal mark must be set before (every thread reads DecimalMark()), and the calling thread
// must run under the program's arithmetic settings. Throws DesignSpaceError for a space it
// refuses and std::invalid_argument for a limit that is not positive or a `top` below 1.
DesignResult SearchDesigns(const InputSet& site, const DesignSpace& space,
                           const DesignSettings& settings);

}  // namespace terrak
