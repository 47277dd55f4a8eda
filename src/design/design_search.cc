#include "design/design_search.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

#include "design/candidate_plan.h"
#include "design/candidate_run.h"
#include "numtext/extended.h"
#include "numtext/numtext.h"

namespace terrak {

namespace {

using design::CandidatePlan;
using design::CandidateRunner;
using design::CostKey;
using design::Figures;
using design::Outcome;

// Candidates a thread takes at a time: enough to make taking them cheap, few enough that a
// shape's first chunk has usually ended before another thread takes its second.
constexpr std::int32_t kChunk = 32;

struct Found {
  std::int64_t candidate = 0;
  int shape = 0;
  Figures figures;
};

// The ranking: cost, then the value compared, then the order in the space.
bool Better(const Found& a, const Found& b) {
  if (a.figures.key != b.figures.key) return a.figures.key < b.figures.key;
  if (a.figures.verdict.value != b.figures.verdict.value) {
    return a.figures.verdict.value < b.figures.verdict.value;
  }
  return a.candidate < b.candidate;
}

// The best `top` seen, the worst of them in front.
class TopList {
 public:
  explicit TopList(std::size_t top) : top_(top) {}
  void Offer(const Found& found) {
    if (list_.size() < top_) {
      list_.push_back(found);
      std::push_heap(list_.begin(), list_.end(), Better);
    } else if (Better(found, list_.front())) {
      std::pop_heap(list_.begin(), list_.end(), Better);
      list_.back() = found;
      std::push_heap(list_.begin(), list_.end(), Better);
    }
  }
  const std::vector<Found>& Items() const { return list_; }
  // The highest cost the list may still take; none while it has room.
  std::optional<CostKey> Bound() const {
    if (list_.size() < top_) return std::nullopt;
    return list_.front().figures.key;
  }

 private:
  std::size_t top_;
  std::vector<Found> list_;
};

// A thread's findings: the best design of each shape, or the best `top` of all.
class Findings {
 public:
  Findings(std::size_t shapes, std::size_t top) : slots_(shapes, -1), top_(top) {}

  void Offer(const Found& found, bool all_designs) {
    if (all_designs) {
      top_.Offer(found);
      return;
    }
    std::int32_t& slot = slots_[static_cast<std::size_t>(found.shape)];
    if (slot < 0) {
      slot = static_cast<std::int32_t>(best_.size());
      best_.push_back(found);
    } else if (Better(found, best_[static_cast<std::size_t>(slot)])) {
      best_[static_cast<std::size_t>(slot)] = found;
    }
  }

  // The highest cost that may still enter.
  std::optional<CostKey> Bound(int shape, bool all_designs) const {
    if (all_designs) return top_.Bound();
    const std::int32_t slot = slots_[static_cast<std::size_t>(shape)];
    if (slot < 0) return std::nullopt;
    return best_[static_cast<std::size_t>(slot)].figures.key;
  }

  // The designs kept: the best of each shape met, then the best `top` of all.
  std::vector<Found> Kept() const {
    std::vector<Found> kept = best_;
    kept.insert(kept.end(), top_.Items().begin(), top_.Items().end());
    return kept;
  }

 private:
  std::vector<std::int32_t> slots_;  // by shape: its best in best_, or -1
  std::vector<Found> best_;
  TopList top_;
};

struct Chunk {
  int shape = 0;
  std::int32_t begin = 0;
  std::int32_t end = 0;
};

class Search {
 public:
  Search(const CandidatePlan& plan, const InputSet& site, const DesignSettings& settings)
      : plan_(plan),
        site_(site),
        settings_(settings),
        skipping_(settings.skip && !settings.all_designs),
        first_met_(plan.Shapes().size()),
        outcomes_(plan.Shapes().size()),
        findings_(plan.Shapes().size(), static_cast<std::size_t>(settings.top)) {
    // The shapes' first chunks come first, then their second chunks, and so on: a shape's next
    // chunk is taken late, when its earlier ones have mostly told whether it can be skipped.
    const std::vector<design::Shape>& shapes = plan.Shapes();
    std::size_t rounds = 0;
    for (std::size_t s = 0; s < shapes.size(); ++s) {
      const auto size = static_cast<std::int32_t>(shapes[s].order.size());
      first_met_[s].store(size, std::memory_order_relaxed);
      outcomes_[s].assign(shapes[s].order.size(), Outcome::NotRun);
      rounds = std::max(rounds, (shapes[s].order.size() + kChunk - 1) / kChunk);
    }
    for (std::size_t round = 0; round < rounds; ++round) {
      for (std::size_t s = 0; s < shapes.size(); ++s) {
        const auto begin = static_cast<std::int32_t>(round * kChunk);
        const auto size = static_cast<std::int32_t>(shapes[s].order.size());
        if (begin < size)
          chunks_.push_back({static_cast<int>(s), begin, std::min(size, begin + kChunk)});
      }
    }
  }

  std::size_t ChunkCount() const { return chunks_.size(); }

  // Run by each thread until the chunks are taken or a stop is asked for.
  void Work() {
    try {
      CandidateRunner runner(plan_, site_, settings_);
      Findings findings(plan_.Shapes().size(), static_cast<std::size_t>(settings_.top));
      for (;;) {
        const std::size_t taken = next_.fetch_add(1, std::memory_order_relaxed);
        if (taken >= chunks_.size() || StopAsked()) break;
        RunChunk(chunks_[taken], runner, findings);
        Progress(chunks_[taken].end - chunks_[taken].begin);
      }
      Merge(findings);
    } catch (...) {
      const std::lock_guard lock(mutex_);
      if (!error_) error_ = std::current_exception();
      stopped_ = true;
    }
  }

  DesignResult Finish() {
    if (error_) std::rethrow_exception(error_);
    DesignResult result;
    result.stopped = stopped_;
    DesignCounts& counts = result.counts;
    counts.candidates = plan_.Count();
    for (std::size_t s = 0; s < outcomes_.size(); ++s) {
      const std::int32_t counted = Cut(static_cast<int>(s));
      for (std::int32_t p = 0; p < counted; ++p) {
        const Outcome outcome = outcomes_[s][static_cast<std::size_t>(p)];
        if (outcome == Outcome::NotRun) continue;
        ++counts.tried;
        if (outcome == Outcome::Met) ++counts.met;
        if (outcome == Outcome::Failed) ++counts.failed;
      }
    }
    counts.skipped = counts.candidates - counts.tried;

    std::vector<Found> ranked = findings_.Kept();
    std::sort(ranked.begin(), ranked.end(), Better);
    if (ranked.size() > static_cast<std::size_t>(settings_.top)) {
      ranked.resize(static_cast<std::size_t>(settings_.top));
    }
    for (const Found& found : ranked) result.designs.push_back(DesignOf(found));
    if (!stopped_ && settings_.progress) settings_.progress(plan_.Count(), plan_.Count());
    return result;
  }

 private:
  bool StopAsked() {
    if (stopped_.load(std::memory_order_relaxed)) return true;
    if (settings_.stop && settings_.stop->load(std::memory_order_relaxed)) {
      stopped_ = true;
      return true;
    }
    return false;
  }

  // One past the last position of the shape that the search must run: the end of the cost of
  // its first design that meets, when skipping.
  std::int32_t Cut(int shape) const {
    const design::Shape& planned = plan_.Shapes()[static_cast<std::size_t>(shape)];
    const auto size = static_cast<std::int32_t>(planned.order.size());
    if (!skipping_) return size;
    const std::int32_t first =
        first_met_[static_cast<std::size_t>(shape)].load(std::memory_order_relaxed);
    return first >= size ? size : planned.group_end[static_cast<std::size_t>(first)];
  }

  void RunChunk(const Chunk& chunk, CandidateRunner& runner, Findings& findings) {
    const design::Shape& shape = plan_.Shapes()[static_cast<std::size_t>(chunk.shape)];
    const design::Block& block = plan_.Blocks()[static_cast<std::size_t>(shape.block)];
    std::vector<Outcome>& outcomes = outcomes_[static_cast<std::size_t>(chunk.shape)];
    for (std::int32_t p = chunk.begin; p < chunk.end; ++p) {
      if (StopAsked() || p >= Cut(chunk.shape)) return;
      const std::int64_t candidate = shape.order[static_cast<std::size_t>(p)];
      const Outcome outcome =
          runner.Run(block, candidate, findings.Bound(chunk.shape, settings_.all_designs));
      outcomes[static_cast<std::size_t>(p)] = outcome;
      if (outcome != Outcome::Met) continue;
      if (runner.Described())
        findings.Offer({candidate, chunk.shape, runner.Met()}, settings_.all_designs);
      std::atomic<std::int32_t>& first = first_met_[static_cast<std::size_t>(chunk.shape)];
      std::int32_t seen = first.load(std::memory_order_relaxed);
      while (p < seen && !first.compare_exchange_weak(seen, p, std::memory_order_relaxed)) {
      }
    }
  }

  void Progress(std::int64_t done) {
    const std::lock_guard lock(mutex_);
    done_ += done;
    // About 200 calls in all.
    if (settings_.progress && (done_ - reported_) * 200 >= plan_.Count()) {
      reported_ = done_;
      settings_.progress(done_, plan_.Count());
    }
  }

  void Merge(const Findings& findings) {
    const std::lock_guard lock(mutex_);
    for (const Found& found : findings.Kept()) findings_.Offer(found, settings_.all_designs);
  }

  Design DesignOf(const Found& found) const {
    const design::Block& block = plan_.BlockOf(found.candidate);
    Design design;
    design.inputs = site_;
    InputSet& inputs = design.inputs;
    inputs.Chosen(Choice::Layout) = static_cast<int>(block.layout);
    if (block.contour_shape)
      inputs.Chosen(Choice::ContourShape) = static_cast<int>(*block.contour_shape);
    inputs.Checked(Switch::Reinforce) = block.rods;
    std::vector<std::int64_t> points;
    plan_.Points(block, found.candidate, points);
    for (std::size_t k = 0; k < points.size(); ++k) {
      const design::PlannedGrid& grid = plan_.Grids()[static_cast<std::size_t>(block.grids[k])];
      inputs.Text(grid.input) = grid.texts[static_cast<std::size_t>(points[k])];
    }
    const Figures& figures = found.figures;
    design.layout = block.layout;
    design.ray_count = figures.ray_count;
    design.rod_count = figures.rod_count;
    design.materials = figures.materials;
    design.verdict = figures.verdict;
    design.installation_resistance = figures.installation;
    design.total_resistance = figures.total;
    design.independent_resistance = figures.independent;
    design.highest_severity = figures.highest;
    for (int code = 0; code < kCheckCodeCount; ++code) {
      if (figures.checks & (1u << static_cast<unsigned>(code))) {
        design.checks.push_back(static_cast<CheckCode>(code));
      }
    }
    design.candidate = found.candidate;
    return design;
  }

  const CandidatePlan& plan_;
  const InputSet& site_;
  const DesignSettings& settings_;
  const bool skipping_;
  std::vector<Chunk> chunks_;
  std::atomic<std::size_t> next_{0};
  std::atomic<bool> stopped_{false};
  std::vector<std::atomic<std::int32_t>> first_met_;  // by shape: the first position that met
  std::vector<std::vector<Outcome>> outcomes_;        // by shape and position

  std::mutex mutex_;
  Findings findings_;
  std::int64_t done_ = 0;
  std::int64_t reported_ = 0;
  std::exception_ptr error_;
};

}  // namespace

DesignResult SearchDesigns(const InputSet& site, const DesignSpace& space,
                           const DesignSettings& settings) {
  if (!(std::isfinite(settings.limit.ohms) && settings.limit.ohms > 0)) {
    throw std::invalid_argument("the resistance limit must be a positive number of ohms");
  }
  if (settings.top < 1) throw std::invalid_argument("the list must hold at least one design");
  // The run reads texts with the decimal mark in force.
  InputSet local = site;
  ChangeDecimalMark(local, DecimalMark());
  const CandidatePlan plan(space, local, settings.skip && !settings.all_designs, settings.stop);
  if (plan.Stopped()) {
    DesignResult result;
    result.stopped = true;
    result.counts.candidates = result.counts.skipped = plan.Count();
    return result;
  }
  Search search(plan, local, settings);

  const auto threads = static_cast<std::size_t>(std::max(1, settings.threads));
  std::vector<std::thread> helpers;
  for (std::size_t i = 1; i < std::min(threads, search.ChunkCount()); ++i) {
    helpers.emplace_back([&search] {
      // The x87 control word belongs to the thread.
      ResetArithmetic();
      search.Work();
    });
  }
  search.Work();
  for (std::thread& helper : helpers) helper.join();
  DesignResult result = search.Finish();
  // The designs keep the site's own decimal mark.
  for (Design& design : result.designs) ChangeDecimalMark(design.inputs, site.decimal_mark);
  return result;
}

}  // namespace terrak
