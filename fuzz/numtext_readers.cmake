# The two readers under libFuzzer.
foreach(target fuzz_text_to_integer fuzz_text_to_real)
  terrak_fuzz_target(${target} ${CMAKE_CURRENT_LIST_DIR}/${target}.cc)
  target_link_libraries(${target} PRIVATE terrak_numtext terrak_options)
endforeach()
