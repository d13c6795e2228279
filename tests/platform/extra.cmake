# The tests read and set GSettings themselves, through GIO linked as usual.
target_link_libraries(test_platform PRIVATE PkgConfig::GIO)
