// The candidates of a design space laid out for the search: the blocks of consecutive candidates
// (a layout with its rods off or on), the grids' points as texts, and the candidates of each
// shape in the order of their cost, cheapest first.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calc/grounding_input.h"
#include "calc/grounding_window.h"
#include "calc/materials.h"
#include "design/design_space.h"
#include "inputset/input_set.h"

namespace terrak::design {

// What a design costs, as it is ranked: the total and the vertical length, in whole
// millimetres. A candidate whose lengths cannot be read ranks first: it will fail.
struct CostKey {
  double total = 0;
  double vertical = 0;

  friend auto operator<=>(const CostKey&, const CostKey&) = default;
};

CostKey KeyOf(const Materials& materials);

struct PlannedGrid {
  Field input = Field::RayLength;
  std::vector<std::string> texts;  // the points, with the decimal mark in force
  // The points as the run reads them, in a plan by cost where the cost needs them; none for a
  // text the run rejects.
  std::vector<std::optional<double>> values;
};

// A layout with its rods off or on: the candidates first … first + count − 1.
struct Block {
  TElectrodeLayout layout = TElectrodeLayout::elHorizontal;
  std::optional<TContourShape> contour_shape;  // the one it sets; none keeps the site's
  bool rods = false;
  std::vector<int> grids;  // into CandidatePlan::Grids(), the layout's then the rods'
  std::int64_t first = 0;
  std::int64_t count = 0;
};

// The candidates of one shape (layout, ray count, rod count): in a plan by cost cheapest first,
// equal costs in their order in the space; otherwise in that order.
struct Shape {
  int block = 0;
  std::vector<std::int64_t> order;  // candidate indexes
  // By position, in a plan by cost: one past the last position of the same cost.
  std::vector<std::int32_t> group_end;
};

class CandidatePlan {
 public:
  // `site`'s texts must be written with the decimal mark in force. Throws DesignSpaceError.
  // `by_cost` orders each shape by cost, for a search that skips. Once `stop` is set the plan
  // ends unfinished (Stopped()), so that a large space's plan stops as promptly as its runs.
  CandidatePlan(const DesignSpace& space, const InputSet& site, bool by_cost,
                const std::atomic<bool>* stop = nullptr);

  bool Stopped() const { return stopped_; }

  std::int64_t Count() const { return count_; }
  const std::vector<PlannedGrid>& Grids() const { return grids_; }
  const std::vector<Block>& Blocks() const { return blocks_; }
  const std::vector<Shape>& Shapes() const { return shapes_; }
  const Block& BlockOf(std::int64_t candidate) const;
  // The point of each of the block's grids for the candidate, in the block's order of grids.
  void Points(const Block& block, std::int64_t candidate, std::vector<std::int64_t>& points) const;

 private:
  std::optional<CostKey> Cost(const Block& block, const std::vector<std::int64_t>& points) const;
  void PlanShapes(int block_index, bool by_cost);
  bool StopAsked();

  std::vector<PlannedGrid> grids_;
  std::vector<Block> blocks_;
  std::vector<Shape> shapes_;
  std::int64_t count_ = 0;
  // The site's values of the inputs that the cost reads, by Field; none for a rejected text.
  std::vector<std::optional<double>> site_values_;
  TContourShape site_shape_ = TContourShape::csDiameter;
  const std::atomic<bool>* stop_;
  bool stopped_ = false;
};

}  // namespace terrak::design
