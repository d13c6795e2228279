# The notification service the reminder tests own on their session bus.
find_package(Qt6 REQUIRED COMPONENTS DBus)
add_executable(notify-recorder ${CMAKE_CURRENT_SOURCE_DIR}/tray/notify_recorder.cpp)
set_target_properties(notify-recorder PROPERTIES AUTOMOC ON
                      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
target_link_libraries(notify-recorder PRIVATE Qt6::Core Qt6::DBus)
target_link_libraries(test_tray PRIVATE rvtray)
# Pictures of the panel icon of each shift kind, for looking at them (not a test).
add_executable(tray-icons ${CMAKE_CURRENT_SOURCE_DIR}/tray/render_icons.cpp)
set_target_properties(tray-icons PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
target_link_libraries(tray-icons PRIVATE rvtray)
