add_library(rvwiz_runner_probe SHARED ${CMAKE_CURRENT_SOURCE_DIR}/entry/runner_probe.cpp)
set_target_properties(rvwiz_runner_probe PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
add_dependencies(test_entry rvwiz_runner_probe)
