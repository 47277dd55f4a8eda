/*
 * Builds grids and design spaces and counts a space's candidates. CandidateCount checks each
 * layout's grids alone and then together with the rods' grids, and throws on the first fault it
 * meets. Products are capped just past the limit, so a huge space is refused without overflowing
 * the count.
 */
#include "design/design_space.h"

#include "calc/control_names.h"

namespace terrak {

namespace {

void CheckGrids(const std::vector<const InputGrid*>& grids) {
  using Kind = DesignSpaceError::Kind;
  for (std::size_t i = 0; i < grids.size(); ++i) {
    const Field input = grids[i]->input;
    if (IsResult(input)) throw DesignSpaceError(Kind::NotAnInput, input);
    for (std::size_t j = 0; j < i; ++j) {
      if (grids[j]->input == input) throw DesignSpaceError(Kind::InputTwice, input);
    }
  }
}

// The product of the grids' counts, or kMaxDesignCandidates + 1 once it passes the limit.
std::int64_t Product(const std::vector<InputGrid>& grids, std::int64_t count) {
  for (const InputGrid& grid : grids) {
    if (grid.range.count <= 0) return 0;
    // Dividing first avoids an overflow. With 4 points the quotient is 250,000: a count of 250,000
    // goes on to exactly 1,000,000, while 300,000 returns 1,000,001. A capped count passed in
    // stays capped unless a grid is empty.
    if (count > kMaxDesignCandidates / grid.range.count) return kMaxDesignCandidates + 1;
    count *= grid.range.count;
  }
  return count;
}

}  // namespace

InputGrid ParseInputGrid(Field input, std::string_view from, std::string_view to,
                         std::string_view step) {
  return {input, ParseSweepRange(input, from, to, step, kMaxDesignCandidates)};
}

std::int64_t CandidateCount(const DesignSpace& space) {
  std::int64_t total = 0;
  for (const LayoutSpace& layout : space.layouts) {
    std::vector<const InputGrid*> grids;
    for (const InputGrid& grid : layout.grids) grids.push_back(&grid);
    CheckGrids(grids);
    const std::int64_t plain = Product(layout.grids, 1);
    if (space.without_rods) total += plain;
    if (space.with_rods && layout.layout != TElectrodeLayout::elVertical) {
      // The rods' grids join the layout's, so an input stepped by both is caught as a duplicate.
      for (const InputGrid& grid : space.rod_grids) grids.push_back(&grid);
      CheckGrids(grids);
      total += Product(space.rod_grids, plain);
    }
    // Tested after each layout, so the reported total may leave out later ones. The field only
    // fills the parameter; no particular grid is at fault.
    if (total > kMaxDesignCandidates) {
      throw DesignSpaceError(DesignSpaceError::Kind::TooManyCandidates, Field::RayLength, total);
    }
  }
  return total;
}

// With both ends of each range counted, the rays give 4 × 99 = 396 candidates without rods and 396
// × 36 = 14,256 with them.
DesignSpace PrefilledDesignSpace() {
  DesignSpace space;
  space.layouts = {
      {TElectrodeLayout::elHorizontal,
       {ParseInputGrid(Field::RayCount, "1", "4", "1"),
        ParseInputGrid(Field::RayLength, "1", "50", "0.5")}},
      {TElectrodeLayout::elContour, {ParseInputGrid(Field::ContourDiameter, "2", "40", "0.5")}},
      {TElectrodeLayout::elVertical, {ParseInputGrid(Field::RayLength, "1", "30", "0.5")}},
  };
  space.without_rods = true;
  space.with_rods = true;
  space.rod_grids = {ParseInputGrid(Field::RodCount, "2", "10", "1"),
                     ParseInputGrid(Field::RodLength, "2", "5", "1")};
  return space;
}

}  // namespace terrak
