// The progress line on a clock of the test's own: nothing in the first second, then the rows,
// the failed ones and the rate over the run so far, no more than five times a second, and the
// line wiped at the end.
#include "batch/progress_line.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>

namespace terrak::batch {
namespace {

using std::chrono::milliseconds;

std::string Written(std::FILE* file) {
  std::fflush(file);
  std::rewind(file);
  std::string text;
  for (int c; (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
  return text;
}

TEST(ProgressLine, ShowsTheRowsPerSecondAndIsWipedAtTheEnd) {
  std::FILE* const file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  std::chrono::steady_clock::time_point now{};
  {
    ProgressLine line(true, file, [&now] { return now; });
    now += milliseconds(900);
    line(900, 0);
    EXPECT_EQ(Written(file), "") << "nothing in the first second";
    now += milliseconds(1100);
    line(5000, 2);
    EXPECT_EQ(Written(file), "\rterrak-batch: 5000 rows, 2 failed, 2500 rows/s\033[K");
    now += milliseconds(100);
    line(5100, 2);
    EXPECT_EQ(Written(file), "\rterrak-batch: 5000 rows, 2 failed, 2500 rows/s\033[K")
        << "not again within a fifth of a second";
    now += milliseconds(1900);
    line(6000, 3);
  }
  EXPECT_EQ(Written(file),
            "\rterrak-batch: 5000 rows, 2 failed, 2500 rows/s\033[K"
            "\rterrak-batch: 6000 rows, 3 failed, 1500 rows/s\033[K"
            "\r\033[K");
  std::fclose(file);
}

// The first line comes at one second exactly, the next a fifth of a second after it exactly.
TEST(ProgressLine, AppearsAtExactlyOneSecondAndAgainAtExactlyAFifth) {
  std::FILE* const file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  std::chrono::steady_clock::time_point now{};
  {
    ProgressLine line(true, file, [&now] { return now; });
    now += milliseconds(999);
    line(999, 0);
    EXPECT_EQ(Written(file), "");
    now += milliseconds(1);
    line(1000, 0);
    EXPECT_EQ(Written(file), "\rterrak-batch: 1000 rows, 0 failed, 1000 rows/s\033[K");
    now += milliseconds(199);
    line(1199, 0);
    EXPECT_EQ(Written(file), "\rterrak-batch: 1000 rows, 0 failed, 1000 rows/s\033[K");
    now += milliseconds(1);
    line(1200, 0);
    EXPECT_EQ(Written(file),
              "\rterrak-batch: 1000 rows, 0 failed, 1000 rows/s\033[K"
              "\rterrak-batch: 1200 rows, 0 failed, 1000 rows/s\033[K");
  }
  std::fclose(file);
}

TEST(ProgressLine, WritesNothingWhenNotShown) {
  std::FILE* const file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  std::chrono::steady_clock::time_point now{};
  {
    ProgressLine line(false, file, [&now] { return now; });
    now += milliseconds(5000);
    line(100, 0);
  }
  EXPECT_EQ(Written(file), "");
  std::fclose(file);
}

}  // namespace
}  // namespace terrak::batch
