# The two readers under libFuzzer. The library itself is instrumented too, so that the fuzzer
# sees which branches of the readers an input reaches.
target_compile_options(terrak_numtext PRIVATE
  -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all)

terrak_fuzz_target(fuzz_text_to_integer ${CMAKE_CURRENT_LIST_DIR}/fuzz_text_to_integer.cc)
target_link_libraries(fuzz_text_to_integer PRIVATE terrak_numtext)

terrak_fuzz_target(fuzz_text_to_real ${CMAKE_CURRENT_LIST_DIR}/fuzz_text_to_real.cc)
target_link_libraries(fuzz_text_to_real PRIVATE terrak_numtext)
