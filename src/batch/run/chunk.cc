#include "batch/run/chunk.h"

#include "batch/errors.h"

namespace terrak::batch {

bool NextRow(RowSource& source, UnreadRow& row, std::optional<std::string>& source_error) {
  try {
    return source.Next(row);
  } catch (const InputError& e) {
    source_error = e.what();
  } catch (const std::exception& e) {
    source_error = std::string("cannot read the input: ") + e.what();
  }
  return false;
}

bool FillChunk(RowSource& source, Chunk& chunk, std::optional<std::string>& source_error) {
  chunk.count = 0;
  while (chunk.count < kChunkRows) {
    if (chunk.unread.size() == chunk.count) chunk.unread.emplace_back();
    if (!NextRow(source, chunk.unread[chunk.count], source_error)) return false;
    ++chunk.count;
  }
  return true;
}

}  // namespace terrak::batch
