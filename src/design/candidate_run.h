// One candidate's run on a thread's own window: the site with the candidate's page, rods switch,
// contour shape and grid texts put in, Go under the run policy, and the run judged as the
// window judges it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "calc/calculation_record.h"
#include "calc/materials.h"
#include "calc/method_checks.h"
#include "calc/resistance_limit.h"
#include "design/candidate_plan.h"
#include "design/candidate_window.h"
#include "design/design_search.h"

namespace terrak::design {

enum class Outcome : std::uint8_t { NotRun, Failed, Unmet, Met };

// The figures of a run that met everything.
struct Figures {
  CostKey key;
  Materials materials;
  LimitVerdict verdict;
  double installation = 0;
  double total = 0;
  std::optional<double> independent;
  std::optional<CheckSeverity> highest;
  std::uint32_t checks = 0;  // bit i: CheckCode i applied
  std::int32_t ray_count = 0;
  std::int32_t rod_count = 0;
};

class CandidateRunner : public CalculationListener {
 public:
  // `site`'s texts are written with the decimal mark in force; both must outlive the runner.
  CandidateRunner(const CandidatePlan& plan, const InputSet& site, const DesignSettings& settings);

  // Runs the candidate and judges it. A design that meets everything is described only when
  // its cost is at most `bound`: the search keeps no design that costs more.
  Outcome Run(const Block& block, std::int64_t candidate, std::optional<CostKey> bound);
  // The figures of the last run, when it met and is described.
  bool Described() const { return described_; }
  const Figures& Met() const { return figures_; }

  void Finished(const CalculationRecord& record) override;
  bool KeepsTexts() const override { return false; }

 private:
  bool MeetsRequirements(const CalculationRecord& record);
  void Describe(const CalculationRecord& record);

  const CandidatePlan& plan_;
  const InputSet& site_;
  const ResistanceLimit limit_;
  const DesignRequirements requirements_;
  const ProtectionLevel level_;
  CandidateWindow window_;
  const Block* last_block_ = nullptr;
  std::vector<std::int64_t> points_;
  std::vector<MethodCheck> checks_;
  CrossChecks cross_;
  std::optional<double> independent_;
  std::optional<CostKey> bound_;
  Outcome outcome_ = Outcome::NotRun;
  bool described_ = false;
  Figures figures_;
};

}  // namespace terrak::design
