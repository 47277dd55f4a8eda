# Rows per second of terrak-batch's pipeline beside the bare Go loop on the same rows.
if(TARGET terrak_batch)
  add_executable(bench_batch ${CMAKE_CURRENT_SOURCE_DIR}/batch_bench.cc)
  target_link_libraries(bench_batch PRIVATE terrak_batch benchmark::benchmark)
endif()
