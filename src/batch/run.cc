#include "batch/run.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "batch/input_error.h"
#include "batch/run_row.h"
#include "numtext/extended.h"
#include "numtext/numtext.h"

namespace terrak::batch {
namespace {

// Big enough that handing a chunk to a thread costs little beside its rows, small enough that
// the first rows come out at once.
constexpr std::size_t kChunkRows = 64;

struct Chunk {
  std::vector<Item> items;  // reused from chunk to chunk
  std::size_t count = 0;
  std::string output;
  std::int64_t rows = 0;
  std::int64_t failed = 0;
  std::optional<std::string> input_error;
  bool done = false;  // under Pool::mutex_
};

class Computer {
 public:
  Computer(const OutputStyle& style, char mark) : style_(style), mark_(mark), defaults_(mark) {}

  void Compute(Chunk& chunk) const {
    chunk.output.clear();
    chunk.rows = chunk.failed = 0;
    chunk.input_error.reset();
    MemoryWindow window = defaults_;
    for (std::size_t i = 0; i < chunk.count; ++i) {
      if (!Add(chunk.items[i], window, chunk)) return;
    }
  }

  // Computes one item into the chunk's output; false after an input error.
  bool Add(const Item& item, MemoryWindow& window, Chunk& chunk) const {
    try {
      BuildInputSet(item, defaults_, mark_, window);
    } catch (const InputError& e) {
      chunk.input_error = e.what();
      return false;
    }
    const std::optional<std::string> error = RunRow(window);
    AppendRow(chunk.output, style_, window, error);
    ++chunk.rows;
    if (error) ++chunk.failed;
    return true;
  }

  MemoryWindow Defaults() const { return defaults_; }

 private:
  OutputStyle style_;
  char mark_;
  MemoryWindow defaults_;
};

// Threads that compute the chunks handed to them. The calling thread computes too while it
// would otherwise wait, so n threads in all means n - 1 here.
class Pool {
 public:
  Pool(const Computer& computer, int helpers) : computer_(computer) {
    for (int i = 0; i < helpers; ++i) threads_.emplace_back([this] { Loop(); });
  }
  ~Pool() {
    {
      const std::lock_guard lock(mutex_);
      stop_ = true;
    }
    work_.notify_all();
    for (std::thread& thread : threads_) thread.join();
  }

  void Submit(Chunk* chunk) {
    {
      const std::lock_guard lock(mutex_);
      chunk->done = false;
      pending_.push_back(chunk);
    }
    work_.notify_one();
  }

  // Computes a waiting chunk on the calling thread, or else waits until `chunk` is done.
  void HelpOrWait(Chunk* chunk) {
    std::unique_lock lock(mutex_);
    if (chunk->done) return;
    if (!pending_.empty()) {
      Chunk* mine = pending_.front();
      pending_.pop_front();
      lock.unlock();
      Finish(mine);
      return;
    }
    done_.wait(lock, [&] { return chunk->done; });
  }

  bool Done(const Chunk* chunk) {
    const std::lock_guard lock(mutex_);
    return chunk->done;
  }

 private:
  void Loop() {
    // The x87 control word belongs to the thread.
    ResetArithmetic();
    for (;;) {
      Chunk* chunk;
      {
        std::unique_lock lock(mutex_);
        work_.wait(lock, [&] { return stop_ || !pending_.empty(); });
        if (pending_.empty()) return;
        chunk = pending_.front();
        pending_.pop_front();
      }
      Finish(chunk);
    }
  }

  void Finish(Chunk* chunk) {
    computer_.Compute(*chunk);
    {
      const std::lock_guard lock(mutex_);
      chunk->done = true;
    }
    done_.notify_all();
  }

  const Computer& computer_;
  std::mutex mutex_;
  std::condition_variable work_;
  std::condition_variable done_;
  std::deque<Chunk*> pending_;
  bool stop_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace

Summary RunRows(RowSource& source, const RunSettings& settings, ByteSink& sink) {
  Summary summary;
  const Computer computer(settings.style, DecimalMark());
  sink.Write(HeaderLine(settings.style));

  std::optional<std::string> source_error;
  // Reads the next chunk; false when the source has no more.
  const auto fill = [&](Chunk& chunk) {
    chunk.count = 0;
    while (chunk.count < kChunkRows) {
      if (chunk.items.size() == chunk.count) chunk.items.emplace_back();
      try {
        if (!source.Next(chunk.items[chunk.count])) return false;
      } catch (const InputError& e) {
        source_error = e.what();
        return false;
      }
      ++chunk.count;
    }
    return true;
  };
  bool stopped = false;  // an input error: nothing after it is written
  const auto write = [&](Chunk& chunk) {
    if (stopped) return;
    sink.Write(chunk.output);
    summary.rows += chunk.rows;
    summary.failed += chunk.failed;
    if (chunk.input_error) {
      summary.input_error = chunk.input_error;
      stopped = true;
    }
    if (settings.progress) settings.progress(summary.rows, summary.failed);
  };

  const int threads = std::max(1, settings.threads);
  if (threads == 1) {
    // Each row is computed as soon as it is read, while its bytes are still in the cache; the
    // output goes out in blocks.
    constexpr std::size_t kBlockBytes = 1 << 16;
    Chunk block;
    Item item;
    MemoryWindow window = computer.Defaults();
    for (;;) {
      bool more = true;
      try {
        more = source.Next(item);
      } catch (const InputError& e) {
        source_error = e.what();
        more = false;
      }
      const bool added = more && computer.Add(item, window, block);
      if (!added || block.output.size() >= kBlockBytes) {
        write(block);
        block.output.clear();
        block.rows = block.failed = 0;
      }
      if (!added) break;
    }
  } else {
    Pool pool(computer, threads - 1);
    const std::size_t max_in_flight = 2 * static_cast<std::size_t>(threads);
    std::deque<std::unique_ptr<Chunk>> in_flight;
    std::vector<std::unique_ptr<Chunk>> spare;
    // Writes the finished chunks at the front, in order.
    const auto write_done = [&] {
      while (!in_flight.empty() && pool.Done(in_flight.front().get())) {
        write(*in_flight.front());
        spare.push_back(std::move(in_flight.front()));
        in_flight.pop_front();
      }
    };
    bool more = true;
    while (more && !stopped) {
      std::unique_ptr<Chunk> chunk;
      if (spare.empty()) {
        chunk = std::make_unique<Chunk>();
      } else {
        chunk = std::move(spare.back());
        spare.pop_back();
      }
      more = fill(*chunk);
      pool.Submit(chunk.get());
      in_flight.push_back(std::move(chunk));
      while (in_flight.size() >= max_in_flight && !stopped) {
        pool.HelpOrWait(in_flight.front().get());
        write_done();
      }
    }
    // Every chunk handed out is finished before the pool and the chunks go away.
    while (!in_flight.empty()) {
      pool.HelpOrWait(in_flight.front().get());
      write_done();
    }
  }
  if (!summary.input_error) summary.input_error = source_error;
  return summary;
}

}  // namespace terrak::batch
