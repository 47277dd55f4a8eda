/*
 * Runs candidates one after another on a single reused window and judges each result. Run puts a
 * candidate's texts into the window and starts Go, which reports back through Finished; that sets
 * the outcome and, for a design within the bound, the figures. Because the window and the figures
 * persist between runs, each run first puts back what earlier ones changed, and Met() holds good
 * only while Described() is true.
 */
#include "design/candidate_run.h"

#include <algorithm>

#include "calc/cross_check.h"
#include "calc/installation.h"
#include "calc/run_policy.h"

namespace terrak::design {

namespace {

// The inputs a run may write back (a strip's diameter, a rectangle's): each candidate starts
// from the site's texts.
constexpr Field kWrittenBack[] = {Field::ElectrodeDiameter, Field::ContourDiameter};

}  // namespace

CandidateRunner::CandidateRunner(const CandidatePlan& plan, const InputSet& site,
                                 const DesignSettings& settings)
    : plan_(plan),
      site_(site),
      limit_(settings.limit),
      requirements_(settings.requirements),
      level_(site.protection_level),
      window_(SiteWindow(site)) {}

Outcome CandidateRunner::Run(const Block& block, std::int64_t candidate,
                             std::optional<CostKey> bound) {
  // Blocks are told apart by address, so successive candidates of one block change only the texts
  // below.
  if (&block != last_block_) {
    // The inputs another block stepped go back to the site's texts.
    for (const int grid : last_block_ ? last_block_->grids : std::vector<int>()) {
      const Field input = plan_.Grids()[static_cast<std::size_t>(grid)].input;
      window_.SetText(input, site_.Text(input));
    }
    last_block_ = &block;
    window_.SetChosen(Choice::Layout, static_cast<int>(block.layout));
    // A block without a shape of its own takes back the site's choice, which an earlier block may
    // have replaced.
    window_.SetChosen(Choice::ContourShape, block.contour_shape
                                                ? static_cast<int>(*block.contour_shape)
                                                : site_.Chosen(Choice::ContourShape));
    window_.SetChecked(Switch::Reinforce, block.rods);
  }
  // This must come before the grid texts go in: a grid may step one of these fields, and its text
  // has to win.
  for (const Field field : kWrittenBack) {
    if (window_.Text(field) != site_.Text(field)) window_.SetText(field, site_.Text(field));
  }
  plan_.Points(block, candidate, points_);
  for (std::size_t k = 0; k < points_.size(); ++k) {
    const PlannedGrid& grid = plan_.Grids()[static_cast<std::size_t>(block.grids[k])];
    window_.SetText(grid.input, grid.texts[static_cast<std::size_t>(points_[k])]);
  }
  // Reset before Go, since Finished sets these during the call; a leftover described_ would pass
  // off the previous candidate's figures as this one's.
  outcome_ = Outcome::NotRun;
  described_ = false;
  bound_ = bound;
  // An error overrides whatever outcome Finished had already set.
  if (RunGo(window_, this)) return Outcome::Failed;
  return outcome_;
}

// A failed norm needs no checks; a design that meets is described only where the search may
// keep it, since its texts are formed then.
void CandidateRunner::Finished(const CalculationRecord& record) {
  outcome_ = Outcome::Unmet;
  if (!LimitMet(record, limit_) || !MeetsRequirements(record)) return;
  // An overflow here fails the run, as one inside Go would.
  const Materials materials = MaterialsOf(record.input);
  outcome_ = Outcome::Met;
  const CostKey key = KeyOf(materials);
  // An equal cost still goes on to be described, because the ranking then compares the value and
  // the order. A dearer design stays Met, so it is still counted.
  if (bound_ && *bound_ < key) return;
  figures_.key = key;
  figures_.materials = materials;
  Describe(record);
  described_ = true;
}

// Leaves cross_, checks_ and independent_ filled for Describe, which must therefore run after it
// on the same record.
bool CandidateRunner::MeetsRequirements(const CalculationRecord& record) {
  cross_ = FindCrossChecks(record);
  FindMethodChecks(record, level_, cross_, checks_);
  independent_ = IndependentInstallationResistance(record, cross_);
  if (requirements_.independent &&
      !(independent_ && ShownAtMost(*independent_, kInstallationDecimals, limit_.ohms))) {
    return false;
  }
  if (requirements_.iec && std::any_of(checks_.begin(), checks_.end(), [](const MethodCheck& c) {
        return c.Code() == CheckCode::IecLength || c.Code() == CheckCode::IecRing;
      })) {
    return false;
  }
  return !(requirements_.no_warnings && HighestSeverity(checks_, cross_) == CheckSeverity::Warning);
}

void CandidateRunner::Describe(const CalculationRecord& record) {
  const LimitVerdict verdict = JudgeLimit(record, limit_);
  figures_.verdict = verdict;
  // The side the limit applies to reuses the verdict's value, so the figure reported is the one
  // that was judged.
  figures_.installation = limit_.applies_to == LimitAppliesTo::Installation
                              ? verdict.value
                              : ShownInstallationResistance(record);
  figures_.total =
      limit_.applies_to == LimitAppliesTo::Total ? verdict.value : ShownTotalResistance(record);
  // figures_ is reused, so an earlier design's value must not linger.
  figures_.independent.reset();
  if (independent_) figures_.independent = ShownValue(*independent_, kInstallationDecimals);
  figures_.highest = HighestSeverity(checks_, cross_);
  figures_.checks = 0;
  for (const MethodCheck& check : checks_) {
    // A check with code 3 sets bit 3, adding 8; a repeated code changes nothing.
    figures_.checks |= 1u << static_cast<unsigned>(check.Code());
  }
  figures_.ray_count =
      record.input.Layout == TElectrodeLayout::elHorizontal ? record.input.RayCount : 0;
  figures_.rod_count = record.input.Reinforce ? record.input.RodCount : 0;
}

}  // namespace terrak::design
