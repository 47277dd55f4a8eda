// MinGW-w64's GCC keeps thread_local objects in emulated TLS, whose storage a thread frees with a
// pthread key destructor, and runs their C++ destructors from another pthread key. winpthreads
// calls a leaving thread's key destructors in the order the keys were made, and emulated TLS
// makes its key first, at the first thread_local touched: every destructor of a worker thread's
// thread_local then runs on freed memory (GCC bug 80816), which Wine's heap showed as a crash at
// the end of a JSON Lines run on three threads. Asking for a thread-exit destructor before
// anything touches a thread_local makes the C++ runtime's key first, so the destructors run
// while their storage is there. Compiled into each Windows program that links terrak_batch.
#include <cxxabi.h>

namespace {

void Nothing(void*) {}

__attribute__((constructor(101))) void DestroyThreadLocalsBeforeTheirStorage() {
  __cxxabiv1::__cxa_thread_atexit(Nothing, nullptr, nullptr);
}

}  // namespace
