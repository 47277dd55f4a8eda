# Every digit the program shows comes from the x87 80-bit format: refuse any other long double.
include(CheckCXXSourceCompiles)
check_cxx_source_compiles("
#include <limits>
static_assert(std::numeric_limits<long double>::digits == 64, \"\");
static_assert(std::numeric_limits<long double>::max_exponent == 16384, \"\");
#if !defined(__x86_64__) && !defined(__i386__)
#error not x86
#endif
int main() { return 0; }
" TERRAK_HAVE_X87_LONG_DOUBLE)
if(NOT TERRAK_HAVE_X87_LONG_DOUBLE)
  message(FATAL_ERROR
    "Terrak needs long double to be the x87 80-bit format with a 64-bit significand "
    "(GCC or Clang on x86 or x86-64). This compiler and platform give another format, "
    "so the program would show other digits; build on x86-64 with GCC or Clang.")
endif()
