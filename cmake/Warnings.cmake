# Warnings for every target of the project through terrak_options. They become errors only when
# asked (TERRAK_WERROR, set by scripts/test and CI): a newer compiler with new warnings must not
# break someone else's build of a release.
option(TERRAK_WERROR "Treat compiler warnings as errors" OFF)

add_library(terrak_options INTERFACE)
target_compile_options(terrak_options INTERFACE -Wall -Wextra)
if(TERRAK_WERROR)
  target_compile_options(terrak_options INTERFACE -Werror)
endif()
if(TERRAK_SANITIZE)
  target_compile_options(terrak_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(terrak_options INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=all)
endif()

# The numeric libraries also refuse shadowed names and silent narrowing: a value that quietly
# loses bits is a wrong digit on the screen. Linked PRIVATE, so users of a library and the tests
# are not held to it. Clang's -Wconversion also brings -Wsign-conversion, which GCC's leaves out
# for C++; it flags every int index into a std::array, so both compilers check what GCC does.
add_library(terrak_strict_warnings INTERFACE)
target_compile_options(terrak_strict_warnings INTERFACE
  -Wshadow -Wconversion $<$<CXX_COMPILER_ID:Clang>:-Wno-sign-conversion>)
