// A sweep: one input set run over a grid of values of some of its number inputs. Every point is
// FROM + i × STEP computed in decimal, so 0,1 steps land on 0,3 and not on 0,30000000000000004,
// and is written as a text with the run's decimal mark.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "batch/rows.h"
#include "calc/grounding_window.h"

namespace terrak::batch {

struct SweepRange {
  Field field{};
  __int128 from = 0;  // in units of 10^-scale
  __int128 step = 0;
  int scale = 0;
  std::int64_t count = 0;

  // The text of point i, with `mark` as the decimal mark: "0,3", "-2", "10".
  std::string Text(std::int64_t i, char mark) const;
};

// "depth=0,5:2:0,25" or "depth=0.5:2:0.25" (either mark); integer inputs take whole numbers
// only. Throws UsageError.
SweepRange ParseSweep(std::string_view spec);

// The points of the product of the ranges, the first range outermost, each a copy of `base`
// with the ranges' texts set.
class SweepRows : public RowSource {
 public:
  SweepRows(const MemoryWindow& base, std::vector<SweepRange> ranges, char mark);
  bool Next(Item& item) override;

 private:
  MemoryWindow base_;
  std::vector<SweepRange> ranges_;
  char mark_;
  std::vector<std::int64_t> index_;
  bool done_ = false;
};

}  // namespace terrak::batch
