# One program per reader of outside input. Built with RVWIZ_FUZZ (clang, scripts/fuzz.sh) it is
# a libFuzzer target; otherwise replay_main.cpp runs each file of its corpus once, which is the
# regression test "fuzz.NAME" of the test suite.

set(RVWIZ_FUZZ_TARGETS notes ini font picture_bmp picture_jpeg picture_png bildpak archive
    version_info changes intent)
set(RVWIZ_FUZZ_DIR ${CMAKE_CURRENT_LIST_DIR})

add_library(rvfuzzsupport STATIC ${RVWIZ_FUZZ_DIR}/fuzz_support.cpp)
target_include_directories(rvfuzzsupport PUBLIC ${RVWIZ_FUZZ_DIR} ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(rvfuzzsupport PUBLIC rvqt)

foreach(name IN LISTS RVWIZ_FUZZ_TARGETS)
  set(target fuzz_${name})
  add_executable(${target} ${RVWIZ_FUZZ_DIR}/${target}.cpp)
  target_link_libraries(${target} PRIVATE rvfuzzsupport)
  if(RVWIZ_FUZZ)
    target_link_options(${target} PRIVATE -fsanitize=fuzzer)
  else()
    target_sources(${target} PRIVATE ${RVWIZ_FUZZ_DIR}/replay_main.cpp)
  endif()
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  add_test(NAME fuzz.${name} COMMAND ${target} ${RVWIZ_FUZZ_DIR}/corpus/${name})
  set_tests_properties(fuzz.${name} PROPERTIES ENVIRONMENT "${RVWIZ_TEST_ENV}" TIMEOUT 300)
endforeach()
