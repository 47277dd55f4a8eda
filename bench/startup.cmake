# The yardstick of bench/startup: a bare Qt Widgets window, started and ended like terrak.
if(TERRAK_GUI)
  find_package(Qt6 REQUIRED COMPONENTS Widgets)
  add_executable(bench_bare_window ${CMAKE_CURRENT_LIST_DIR}/bare_window.cc)
  target_include_directories(bench_bare_window PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(bench_bare_window PRIVATE Qt6::Widgets terrak_options)
endif()
