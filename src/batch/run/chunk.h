// The unit of work of a run: a chunk of rows, read from the source together by one thread,
// computed by it and written in its place in the input's order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "batch/sources/row_source.h"

namespace terrak::batch {

// Big enough that handing a chunk to a thread costs little beside its rows, small enough that
// the first rows come out at once.
inline constexpr std::size_t kChunkRows = 64;

// Rows computed, as their output goes to the sink together.
struct ComputedRows {
  std::string output;
  std::int64_t rows = 0;
  std::int64_t failed = 0;
  // The error of the row that stopped the computing: nothing after it is written.
  std::optional<std::string> input_error;
};

struct Chunk {
  std::vector<UnreadRow> unread;  // reused from chunk to chunk
  std::size_t count = 0;          // of `unread`, this chunk's
  ComputedRows computed;
  std::int64_t sequence = 0;  // its place in the input, counting chunks
  int taken_by = 0;  // the thread that took it from the source, and whose spare it becomes again
};

// The source's next row; false when it has no more, or failed: then `source_error` says why.
bool NextRow(RowSource& source, UnreadRow& row, std::optional<std::string>& source_error);

// Reads the next chunk; false when the source has no more, or failed (`source_error`).
bool FillChunk(RowSource& source, Chunk& chunk, std::optional<std::string>& source_error);

}  // namespace terrak::batch
