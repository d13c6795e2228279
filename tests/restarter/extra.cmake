target_link_libraries(test_restarter PRIVATE rvrestart)
# A window with a chosen class and title for the restarter script test: it closes after a
# delay, notes when it did, and notes every bell it hears.
add_executable(restarter_probe_window ${CMAKE_CURRENT_SOURCE_DIR}/restarter/probe_window.cpp)
target_link_libraries(restarter_probe_window PRIVATE X11::X11)
set_target_properties(restarter_probe_window PROPERTIES
                      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests AUTOMOC OFF)
add_dependencies(test_restarter restarter restarter_probe_window)
