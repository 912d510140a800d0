# ./check fuzz: each tools/fuzz/NAME.cpp is a libFuzzer program, fuzz_NAME.

if(NOT THORNVALE_PRESET STREQUAL "fuzz")
  return()
endif()

add_custom_target(fuzzers)
file(GLOB fuzzer_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/fuzz/*.cpp)
foreach(source IN LISTS fuzzer_sources)
  cmake_path(GET source STEM name)
  add_program(fuzz_${name} SOURCES ${source} USES gamedata)
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  add_dependencies(fuzzers fuzz_${name})
endforeach()
