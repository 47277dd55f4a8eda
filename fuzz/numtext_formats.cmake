# The two formats under libFuzzer.
foreach(target fuzz_fixed_text fuzz_general_text)
  terrak_fuzz_target(${target} ${CMAKE_CURRENT_SOURCE_DIR}/${target}.cc)
  target_link_libraries(${target} PRIVATE terrak_numtext terrak_options)
endforeach()
