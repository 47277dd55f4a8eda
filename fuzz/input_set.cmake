# The input-set loader on random bytes; it needs QtCore, so only with the window.
if(TERRAK_GUI)
  find_package(Qt6 REQUIRED COMPONENTS Core)
  terrak_fuzz_target(fuzz_input_set ${CMAKE_CURRENT_SOURCE_DIR}/input_set_fuzz.cc
                     ${PROJECT_SOURCE_DIR}/src/ui/input_set_file.cc)
  target_include_directories(fuzz_input_set PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(fuzz_input_set PRIVATE terrak_calc Qt6::Core)
endif()
