// The designs a search may try: the layouts, each with the inputs it steps through grids of the
// sweep's notation (calc/sweep_grid.h, the one grid), and the rods off, on with grids of their
// own, or both. Every input not stepped keeps the site's text.
//
// The candidates, in their one order (their index numbers them from 0):
//   for each layout in `layouts`, in turn:
//     the rods off (when `without_rods`), then on (when `with_rods`; never for the vertical
//     electrode, whose page offers no rods);
//       the product of the layout's grids, then the rods' grids (rods on only), the first grid
//       outermost, each from its first point.
// A contour steps its rectangle when a grid is the contour's length or width, else its diameter
// when a grid is that, else takes the site's choice.
#pragma once

#include <cstdint>
#include <exception>
#include <string_view>
#include <vector>

#include "calc/grounding_input.h"
#include "calc/grounding_window.h"
#include "calc/sweep_grid.h"

namespace terrak {

inline constexpr std::int64_t kMaxDesignCandidates = 1'000'000;

struct InputGrid {
  Field input = Field::RayLength;
  SweepRange range;
};

// FROM, TO and STEP as the sweep reads them; throws SweepRangeError, as ParseSweepRange.
InputGrid ParseInputGrid(Field input, std::string_view from, std::string_view to,
                         std::string_view step);

struct LayoutSpace {
  TElectrodeLayout layout = TElectrodeLayout::elHorizontal;
  std::vector<InputGrid> grids;
};

struct DesignSpace {
  std::vector<LayoutSpace> layouts;
  bool without_rods = true;
  bool with_rods = false;
  std::vector<InputGrid> rod_grids;
};

class DesignSpaceError : public std::exception {
 public:
  enum class Kind {
    NotAnInput,         // `input` is a result field
    InputTwice,         // `input` has two grids in one layout with its rods
    TooManyCandidates,  // more than kMaxDesignCandidates; `count` is at least that
  };
  DesignSpaceError(Kind kind, Field input, std::int64_t count = 0)
      : kind_(kind), input_(input), count_(count) {}
  Kind kind() const { return kind_; }
  Field input() const { return input_; }
  std::int64_t count() const { return count_; }
  const char* what() const noexcept override { return "not a design space"; }

 private:
  Kind kind_;
  Field input_;
  std::int64_t count_;
};

// The number of candidates; throws DesignSpaceError for a space the search refuses.
std::int64_t CandidateCount(const DesignSpace& space);

// The space the design window opens with: 1 to 4 rays of 1 to 50 m by 0.5 m; a ring of 2 to
// 40 m by 0.5 m; a vertical electrode of 1 to 30 m by 0.5 m; rods off, or 2 to 10 rods of 2 to
// 5 m. The rods' length steps by whole metres: the method reads it as a whole number, and the
// grid refuses halves for such an input.
DesignSpace PrefilledDesignSpace();

}  // namespace terrak
