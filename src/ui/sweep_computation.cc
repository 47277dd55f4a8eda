/*
 * Computes the swept points one after another, running the calculation for each text of the input
 * and keeping the independent and handbook values beside it. A listener made for each point
 * collects these values, and all listeners share one record of what the first successful run read.
 * The stop flag is looked at between points, so a stopped job keeps whole points.
 */
#include "ui/sweep_computation.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <string_view>
#include <utility>

#include "calc/run_policy.h"
#include "numtext/extended.h"

namespace terrak {

namespace {

// Hears a point's run and keeps the main electrode's independent value; the numbers alone, so
// that a point costs little more than its run. Until a run has gone through, it also asks for
// the run's texts, whose record says what the run read.
class IndependentValue : public CalculationListener {
 public:
  explicit IndependentValue(std::optional<ReadInputs>& read) : read_(read) {}

  // Without an independent value the members keep NaN and None, so Compute still adds one entry
  // per point and the vectors stay in step.
  void Finished(const CalculationRecord& record) override {
    if (!read_) read_ = record.first_read;
    const std::optional<CrossCheck> main = FindCrossChecks(record).main;
    if (main && main->HasIndependent()) {
      value = main->independent;
      formula = main->formula;
      compared = main->handbook;
      compared_name = ComparedValueName(record.input.Layout);
    }
  }
  bool KeepsTexts() const override { return !read_; }

  double value = std::nan("");
  CrossCheckFormula formula = CrossCheckFormula::None;
  double compared = std::nan("");
  std::string_view compared_name;

 private:
  std::optional<ReadInputs>& read_;
};

}  // namespace

SweepComputation::SweepComputation(MemoryWindow inputs, Field input, std::vector<std::string> texts)
    : inputs_(std::move(inputs)), input_(input), texts_(std::move(texts)) {}

void SweepComputation::Compute() {
  ResetArithmetic();
  try {
    points_.reserve(texts_.size());
    independent_.reserve(texts_.size());
    formulas_.reserve(texts_.size());
    compared_.reserve(texts_.size());
    std::optional<ReadInputs> read;
    for (const std::string& text : texts_) {
      if (stop_.load(std::memory_order_relaxed)) break;
      IndependentValue independent(read);
      points_.push_back(RunSweepPoint(inputs_, input_, text, &independent));
      independent_.push_back(independent.value);
      formulas_.push_back(independent.formula);
      compared_.push_back(independent.compared);
      if (compared_name_.empty()) compared_name_ = independent.compared_name;
      done_.store(points_.size(), std::memory_order_relaxed);
    }
    if (read) {
      read_ = std::move(*read);
      // Must come before the swept input is erased from the fields below.
      input_read_ =
          std::find(read_.fields.begin(), read_.fields.end(), input_) != read_.fields.end();
    } else {
      // No run told what it reads, so everything is taken as read.
      for (int i = 0; i < kInputCount; ++i) read_.fields.push_back(static_cast<Field>(i));
      for (int i = 0; i < kChoiceCount; ++i) read_.choices.push_back(static_cast<Choice>(i));
      for (int i = 0; i < kSwitchCount; ++i) read_.switches.push_back(static_cast<Switch>(i));
    }
  } catch (const std::exception& e) {
    // Points finished before the exception are kept.
    failure_ = e.what();
  }
  // The swept input varies, so it does not belong among the fixed ones.
  std::erase(read_.fields, input_);
}

}  // namespace terrak
