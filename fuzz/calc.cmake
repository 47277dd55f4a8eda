# Go on random field texts, choices and check states.
terrak_fuzz_target(fuzz_go ${CMAKE_CURRENT_SOURCE_DIR}/go_fuzz.cc)
target_include_directories(fuzz_go PRIVATE ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(fuzz_go PRIVATE terrak_calc)
