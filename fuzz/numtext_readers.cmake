# The two readers under libFuzzer. The library itself is instrumented too (once, whichever
# group of targets comes first), so that the fuzzer sees which branches an input reaches.
get_property(numtext_instrumented GLOBAL PROPERTY TERRAK_NUMTEXT_INSTRUMENTED)
if(NOT numtext_instrumented)
  target_compile_options(terrak_numtext PRIVATE
    -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all)
  set_property(GLOBAL PROPERTY TERRAK_NUMTEXT_INSTRUMENTED TRUE)
endif()

foreach(target fuzz_text_to_integer fuzz_text_to_real)
  terrak_fuzz_target(${target} ${CMAKE_CURRENT_LIST_DIR}/${target}.cc)
  target_link_libraries(${target} PRIVATE terrak_numtext terrak_options)
endforeach()
