// A failed property of a format aborts the fuzz run, naming the value and the text it gave.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace terrak::fuzz {

inline std::string failing_text;
inline long double failing_value;

inline void CheckAt(bool condition, int line) {
  if (condition) return;
  std::fprintf(stderr, "line %d: %.21Lg -> '%s'\n", line, failing_value, failing_text.c_str());
  std::abort();
}

}  // namespace terrak::fuzz

#define Check(condition) terrak::fuzz::CheckAt(condition, __LINE__)
