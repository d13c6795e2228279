target_link_libraries(test_host PRIVATE rvhost)

# The host window on the X server of the test run (Qt's xcb platform, not offscreen): its class
# and title, the notes message, and each dialog the library offers, called as the host calls
# it.
add_executable(test_host_x11 ${CMAKE_CURRENT_SOURCE_DIR}/host/x11/host_window_x11_test.cpp
                             ${CMAKE_CURRENT_SOURCE_DIR}/host/x11/dialog_placement_x11_test.cpp
                             ${CMAKE_CURRENT_SOURCE_DIR}/host/x11/x11_main.cpp)
target_link_libraries(test_host_x11 PRIVATE rvhost rvrestart rvtestsupport GTest::gtest
                                            Qt6::Test)
set_target_properties(test_host_x11 PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
add_dependencies(test_host_x11 rvwiz)
# Qt's xcb platform reads the keymap through libxkbcommon, which hands strndup() a string that
# is not terminated within the length; strndup reads no further, but ASan's strict string
# checks report it. The X11 tests keep every other check.
set(host_x11_env ${RVWIZ_TEST_ENV})
list(FILTER host_x11_env EXCLUDE REGEX "^(QT_QPA_PLATFORM|ASAN_OPTIONS)=")
list(APPEND host_x11_env "ASAN_OPTIONS=${RVWIZ_ASAN_OPTIONS}")
gtest_discover_tests(test_host_x11
  DISCOVERY_MODE PRE_TEST
  DISCOVERY_TIMEOUT 60
  PROPERTIES ENVIRONMENT "${host_x11_env}" TIMEOUT 600 RESOURCE_LOCK x11_host_window)
