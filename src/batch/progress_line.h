// The progress of a long run on a terminal: one line on standard error, rewritten at most five
// times a second after the first second, and wiped at the end.
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>

namespace terrak::batch {

class ProgressLine {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;
  // `to` and `now` are for tests: another stream, a clock of their own.
  explicit ProgressLine(
      bool shown, std::FILE* to = stderr,
      Clock now = [] { return std::chrono::steady_clock::now(); });
  ~ProgressLine();
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;

  // With the rows so far, as RunSettings::progress.
  void operator()(std::int64_t rows, std::int64_t failed);

 private:
  bool shown_;
  std::FILE* to_;
  Clock now_;
  bool written_ = false;
  std::chrono::steady_clock::time_point start_;
  std::chrono::steady_clock::time_point last_{};
};

}  // namespace terrak::batch
