# The two formats under libFuzzer. The library itself is instrumented too, so that the fuzzer
# sees its branches and the sanitizers its memory.
get_property(numtext_instrumented GLOBAL PROPERTY TERRAK_NUMTEXT_INSTRUMENTED)
if(NOT numtext_instrumented)
  target_compile_options(terrak_numtext PRIVATE
    -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all)
  set_property(GLOBAL PROPERTY TERRAK_NUMTEXT_INSTRUMENTED TRUE)
endif()

foreach(target fuzz_fixed_text fuzz_general_text)
  terrak_fuzz_target(${target} ${CMAKE_CURRENT_SOURCE_DIR}/${target}.cc)
  target_link_libraries(${target} PRIVATE terrak_numtext terrak_options)
endforeach()
