# The number-text operations timed beside the C library's conversions.
add_executable(bench_numtext ${CMAKE_CURRENT_LIST_DIR}/numtext_bench.cc)
target_link_libraries(bench_numtext PRIVATE terrak_numtext benchmark::benchmark)
