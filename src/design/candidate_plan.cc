#include "design/candidate_plan.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "calc/run_policy.h"
#include "calc/sweep_grid.h"
#include "numtext/extended.h"
#include "numtext/numtext.h"

namespace terrak::design {

namespace {

// The inputs a design's materials are formed from.
constexpr Field kCostInputs[] = {Field::RayCount,      Field::RayLength,    Field::ContourDiameter,
                                 Field::ContourLength, Field::ContourWidth, Field::RodCount,
                                 Field::RodLength};

bool IsCostInput(Field input) {
  return std::find(std::begin(kCostInputs), std::end(kCostInputs), input) != std::end(kCostInputs);
}

// As the run reads the input: a whole number, or a real stored as a double.
std::optional<double> ReadAsRun(Field input, std::string_view text) {
  try {
    if (TakesWholeNumbers(input)) return TextToInteger(text);
    return Store(TextToReal(text));
  } catch (const Exception& e) {
    Recovered(e);
    return std::nullopt;
  }
}

double Millimetres(double metres) {
  return std::nearbyint(metres * 1000);
}

// The contour's shape a block steps: its rectangle when a grid is one of its sides, else its
// diameter when a grid is that.
std::optional<TContourShape> SteppedShape(const std::vector<InputGrid>& grids) {
  bool diameter = false;
  for (const InputGrid& grid : grids) {
    if (grid.input == Field::ContourLength || grid.input == Field::ContourWidth) {
      return TContourShape::csRectangle;
    }
    diameter = diameter || grid.input == Field::ContourDiameter;
  }
  if (diameter) return TContourShape::csDiameter;
  return std::nullopt;
}

TContourShape ShapeOfItem(int item) {
  return item == static_cast<int>(TContourShape::csDiameter) ? TContourShape::csDiameter
                                                             : TContourShape::csRectangle;
}

}  // namespace

CostKey KeyOf(const Materials& materials) {
  return {Millimetres(materials.total), Millimetres(materials.vertical)};
}

CandidatePlan::CandidatePlan(const DesignSpace& space, const InputSet& site, bool by_cost,
                             const std::atomic<bool>* stop)
    : site_values_(static_cast<std::size_t>(kInputCount)), stop_(stop) {
  CandidateCount(space);  // refuses what the search refuses
  for (const Field input : kCostInputs) {
    site_values_[static_cast<std::size_t>(input)] = ReadAsRun(input, site.Text(input));
  }
  site_shape_ = ShapeOfItem(site.Chosen(Choice::ContourShape));

  const auto add_grid = [&](const InputGrid& grid) {
    PlannedGrid planned;
    planned.input = grid.input;
    const char mark = DecimalMark();
    const bool values = by_cost && IsCostInput(grid.input);
    planned.texts.reserve(static_cast<std::size_t>(grid.range.count));
    if (values) planned.values.reserve(static_cast<std::size_t>(grid.range.count));
    for (std::int64_t i = 0; i < grid.range.count; ++i) {
      if ((i & 4095) == 0 && StopAsked()) break;
      planned.texts.push_back(grid.range.Text(i, mark));
      if (values) planned.values.push_back(ReadAsRun(grid.input, planned.texts.back()));
    }
    grids_.push_back(std::move(planned));
    return static_cast<int>(grids_.size()) - 1;
  };
  std::vector<int> rod_grids;
  for (const InputGrid& grid : space.rod_grids) rod_grids.push_back(add_grid(grid));

  for (const LayoutSpace& layout : space.layouts) {
    Block block;
    block.layout = layout.layout;
    if (layout.layout == TElectrodeLayout::elContour)
      block.contour_shape = SteppedShape(layout.grids);
    for (const InputGrid& grid : layout.grids) block.grids.push_back(add_grid(grid));
    std::int64_t plain = 1;
    for (const InputGrid& grid : layout.grids) plain *= grid.range.count;
    if (space.without_rods) {
      block.first = count_;
      block.count = plain;
      count_ += plain;
      blocks_.push_back(block);
    }
    if (space.with_rods && layout.layout != TElectrodeLayout::elVertical) {
      block.rods = true;
      block.grids.insert(block.grids.end(), rod_grids.begin(), rod_grids.end());
      block.first = count_;
      block.count = plain;
      for (const InputGrid& grid : space.rod_grids) block.count *= grid.range.count;
      count_ += block.count;
      blocks_.push_back(block);
    }
  }
  for (std::size_t i = 0; i < blocks_.size() && !stopped_; ++i) {
    PlanShapes(static_cast<int>(i), by_cost);
  }
}

const Block& CandidatePlan::BlockOf(std::int64_t candidate) const {
  const auto after =
      std::upper_bound(blocks_.begin(), blocks_.end(), candidate,
                       [](std::int64_t index, const Block& block) { return index < block.first; });
  return *(after - 1);
}

void CandidatePlan::Points(const Block& block, std::int64_t candidate,
                           std::vector<std::int64_t>& points) const {
  points.resize(block.grids.size());
  std::int64_t rest = candidate - block.first;
  for (std::size_t k = block.grids.size(); k-- > 0;) {
    const auto count =
        static_cast<std::int64_t>(grids_[static_cast<std::size_t>(block.grids[k])].texts.size());
    points[k] = rest % count;
    rest /= count;
  }
}

std::optional<CostKey> CandidatePlan::Cost(const Block& block,
                                           const std::vector<std::int64_t>& points) const {
  std::optional<double> values[kInputCount];
  for (const Field input : kCostInputs) {
    values[static_cast<int>(input)] = site_values_[static_cast<std::size_t>(input)];
  }
  for (std::size_t k = 0; k < block.grids.size(); ++k) {
    const PlannedGrid& grid = grids_[static_cast<std::size_t>(block.grids[k])];
    if (IsCostInput(grid.input)) {
      values[static_cast<int>(grid.input)] = grid.values[static_cast<std::size_t>(points[k])];
    }
  }
  TGroundingInput input;
  input.Layout = block.layout;
  input.ContourShape = block.contour_shape.value_or(site_shape_);
  input.Reinforce = block.rods;
  // Each input the materials take, as the run reads it; a rejected text stops the run there.
  const auto take = [&](Field field, auto& into) {
    const std::optional<double>& value = values[static_cast<int>(field)];
    if (!value) return false;
    into = static_cast<std::remove_reference_t<decltype(into)>>(*value);
    return true;
  };
  bool read = true;
  switch (input.Layout) {
    case TElectrodeLayout::elHorizontal:
      read = take(Field::RayCount, input.RayCount) && take(Field::RayLength, input.RayLength);
      break;
    case TElectrodeLayout::elContour:
      read = input.ContourShape == TContourShape::csDiameter
                 ? take(Field::ContourDiameter, input.ContourDiameter)
                 : take(Field::ContourLength, input.ContourLength) &&
                       take(Field::ContourWidth, input.ContourWidth);
      break;
    case TElectrodeLayout::elVertical:
      read = take(Field::RayLength, input.RayLength);
      break;
  }
  if (read && input.Reinforce) {
    read = take(Field::RodCount, input.RodCount) && take(Field::RodLength, input.RodLength);
  }
  if (!read) return std::nullopt;
  try {
    return KeyOf(MaterialsOf(input));
  } catch (const Exception& e) {
    Recovered(e);
    return std::nullopt;
  }
}

bool CandidatePlan::StopAsked() {
  stopped_ = stopped_ || (stop_ && stop_->load(std::memory_order_relaxed));
  return stopped_;
}

void CandidatePlan::PlanShapes(int block_index, bool by_cost) {
  const Block& block = blocks_[static_cast<std::size_t>(block_index)];
  // The grids that tell the shapes apart: the rays' count for rays, the rods' count with rods.
  // Each shape takes one point of each, so all of a block's shapes are of one size.
  int ray_grid = -1, rod_grid = -1;
  std::int64_t ray_points = 1, rod_points = 1;
  for (std::size_t k = 0; k < block.grids.size(); ++k) {
    const PlannedGrid& grid = grids_[static_cast<std::size_t>(block.grids[k])];
    const auto points = static_cast<std::int64_t>(grid.texts.size());
    if (grid.input == Field::RayCount && block.layout == TElectrodeLayout::elHorizontal) {
      ray_grid = static_cast<int>(k);
      ray_points = points;
    }
    if (grid.input == Field::RodCount && block.rods) {
      rod_grid = static_cast<int>(k);
      rod_points = points;
    }
  }
  const std::size_t first_shape = shapes_.size();
  const std::int64_t shape_count = ray_points * rod_points;
  const auto shape_size = static_cast<std::size_t>(block.count / shape_count);
  shapes_.resize(first_shape + static_cast<std::size_t>(shape_count));
  for (std::size_t s = first_shape; s < shapes_.size(); ++s) {
    shapes_[s].block = block_index;
    shapes_[s].order.reserve(shape_size);
  }
  constexpr double kUnread = -std::numeric_limits<double>::infinity();
  std::vector<std::vector<CostKey>> costs(by_cost ? static_cast<std::size_t>(shape_count) : 0);
  for (std::vector<CostKey>& shape_costs : costs) shape_costs.reserve(shape_size);
  std::vector<std::int64_t> points;
  for (std::int64_t c = block.first; c < block.first + block.count; ++c) {
    if ((c & 4095) == 0 && StopAsked()) return;
    Points(block, c, points);
    const std::int64_t local =
        (ray_grid < 0 ? 0 : points[static_cast<std::size_t>(ray_grid)]) * rod_points +
        (rod_grid < 0 ? 0 : points[static_cast<std::size_t>(rod_grid)]);
    shapes_[first_shape + static_cast<std::size_t>(local)].order.push_back(c);
    if (by_cost) {
      costs[static_cast<std::size_t>(local)].push_back(
          Cost(block, points).value_or(CostKey{kUnread, kUnread}));
    }
  }
  if (!by_cost) return;
  std::vector<std::size_t> positions(shape_size);
  std::vector<std::int64_t> order(shape_size);
  for (std::size_t s = 0; s < costs.size(); ++s) {
    if (StopAsked()) return;
    Shape& shape = shapes_[first_shape + s];
    const std::vector<CostKey>& cost = costs[s];
    // The candidates are in the space's order already: among equal costs it stays.
    for (std::size_t i = 0; i < positions.size(); ++i) positions[i] = i;
    std::sort(positions.begin(), positions.end(), [&](std::size_t a, std::size_t b) {
      return cost[a] < cost[b] || (cost[a] == cost[b] && a < b);
    });
    for (std::size_t i = 0; i < positions.size(); ++i) order[i] = shape.order[positions[i]];
    shape.order.swap(order);
    shape.group_end.resize(shape_size);
    for (std::size_t end = shape_size, i = shape_size; i-- > 0;) {
      if (i + 1 < shape_size && cost[positions[i]] != cost[positions[i + 1]]) end = i + 1;
      shape.group_end[i] = static_cast<std::int32_t>(end);
    }
  }
}

}  // namespace terrak::design
