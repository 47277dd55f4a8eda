# One full calculation through an in-memory window, timed beside one logl.
add_executable(bench_calc ${CMAKE_CURRENT_SOURCE_DIR}/calc_bench.cc)
target_include_directories(bench_calc PRIVATE ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(bench_calc PRIVATE terrak_calc benchmark::benchmark)
