#include "batch/progress_line.h"

#include <utility>

namespace terrak::batch {

ProgressLine::ProgressLine(bool shown, std::FILE* to, Clock now)
    : shown_(shown), to_(to), now_(std::move(now)), start_(now_()) {}

ProgressLine::~ProgressLine() {
  if (written_) std::fputs("\r\033[K", to_);
}

void ProgressLine::operator()(std::int64_t rows, std::int64_t failed) {
  if (!shown_) return;
  const auto now = now_();
  if (now - start_ < std::chrono::seconds(1) || now - last_ < std::chrono::milliseconds(200)) {
    return;
  }
  last_ = now;
  written_ = true;
  // The rate over the whole run so far: steadier than over the last fifth of a second.
  const double seconds = std::chrono::duration<double>(now - start_).count();
  std::fprintf(to_, "\rterrak-batch: %lld rows, %lld failed, %.0f rows/s\033[K",
               static_cast<long long>(rows), static_cast<long long>(failed),
               static_cast<double>(rows) / seconds);
}

}  // namespace terrak::batch
