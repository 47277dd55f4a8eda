// A thread_local's destructor on a thread that ends sees its object whole, as the row writers'
// reused buffers need on the worker threads. MinGW-w64 frees the storage first unless
// windows/thread_exit_order.cc puts the destructors before it; a destructor then reads freed
// memory, which Wine's heap overwrites.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace terrak::batch {
namespace {

constexpr unsigned kMark = 0x5A17C0DE;
std::atomic<int> whole_at_exit{0};

struct Buffers {
  unsigned mark = kMark;
  std::vector<std::string> texts;
  ~Buffers() {
    bool whole = mark == kMark && texts.size() == 8;
    for (const std::string& text : texts) whole = whole && text == std::string(64, 'x');
    whole_at_exit += whole;
  }
};

TEST(ThreadLocal, ADestructorAtAThreadsEndSeesItsObjectWhole) {
  whole_at_exit = 0;
  for (int n = 0; n < 4; ++n) {
    std::thread([] {
      thread_local Buffers buffers;
      buffers.texts.assign(8, std::string(64, 'x'));
    }).join();
  }
  EXPECT_EQ(whole_at_exit, 4);
}

}  // namespace
}  // namespace terrak::batch
