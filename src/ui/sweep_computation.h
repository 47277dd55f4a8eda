// The points of one sweep, computed on a thread of their own while the window stays usable. The
// main window's inputs go in whole, taken on the user-interface thread before the work starts;
// nothing here touches a window. The decimal mark is only read.
#pragma once

#include <atomic>
#include <cstddef>
#include <string>
#include <vector>

#include "calc/calculation_record.h"
#include "calc/cross_check.h"
#include "calc/grounding_window.h"
#include "calc/memory_window.h"
#include "calc/sweep_run.h"

namespace terrak {

class SweepComputation {
 public:
  SweepComputation(MemoryWindow inputs, Field input, std::vector<std::string> texts);

  std::size_t Count() const { return texts_.size(); }
  // The points computed so far; from any thread.
  std::size_t Done() const { return done_.load(std::memory_order_relaxed); }
  // Ends Compute after the point at hand; from any thread.
  void Stop() { stop_.store(true, std::memory_order_relaxed); }

  // On the thread that computes: sets that thread's arithmetic first (the x87 control word is
  // each thread's own), then runs the points in order until all are done or Stop is called, and
  // notes what the calculation read. Runs once.
  void Compute();

  // After Compute has returned.
  bool Stopped() const { return points_.size() < texts_.size(); }
  std::vector<SweepPoint>& Points() { return points_; }
  // By point: the independent value of the main electrode (calc/cross_check.h), NaN where the
  // point failed or its shape has no independent formula, and the formula.
  std::vector<double>& Independent() { return independent_; }
  std::vector<CrossCheckFormula>& Formulas() { return formulas_; }
  // By point: the handbook value the independent value is compared with, NaN where there is no
  // independent value; and its name ("R/(n·η)"), empty when no point had one.
  std::vector<double>& Compared() { return compared_; }
  const std::string& ComparedName() const { return compared_name_; }
  // What the calculation read besides the swept input, in the order it read it (the record of
  // the first point that ran through); everything when none did.
  const ReadInputs& Read() const { return read_; }
  // Whether that record shows the swept input read; true when no point ran through.
  bool InputRead() const { return input_read_; }
  // What stopped the computation other than Stop, such as a lack of memory; empty otherwise.
  const std::string& Failure() const { return failure_; }

 private:
  const MemoryWindow inputs_;
  const Field input_;
  const std::vector<std::string> texts_;
  std::vector<SweepPoint> points_;
  std::vector<double> independent_;
  std::vector<CrossCheckFormula> formulas_;
  std::vector<double> compared_;
  std::string compared_name_;
  ReadInputs read_;
  std::string failure_;
  bool input_read_ = true;
  std::atomic<std::size_t> done_{0};
  std::atomic<bool> stop_{false};
};

}  // namespace terrak
