# ./check fuzz: each tools/fuzz/NAME.cpp is a libFuzzer program, fuzz_NAME.

if(NOT THORNVALE_PRESET STREQUAL "fuzz")
  return()
endif()

# What a fuzzer needs beside the messages and the tables: the engine, or files of the client's.
set(fuzz_saves_sources ${CMAKE_SOURCE_DIR}/src/sdk/notifications/desktop_notifications.cpp)
foreach(file sdk/native/phone_records util/json core/log core/container core/crash_reporter
             core/global_property)
  list(APPEND fuzz_saves_sources ${CMAKE_SOURCE_DIR}/src/${file}.cpp)
endforeach()
set(fuzz_saves_uses engine)
set(fuzz_templates_uses engine)
set(fuzz_settings_sources ${CMAKE_SOURCE_DIR}/src/core/ini_config_helper.cpp)
set(fuzz_settings_uses PkgConfig::FORMATS)

add_custom_target(fuzzers)
file(GLOB fuzzer_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/fuzz/*.cpp)
foreach(source IN LISTS fuzzer_sources)
  cmake_path(GET source STEM name)
  add_program(fuzz_${name} SOURCES ${source} ${fuzz_${name}_sources}
              USES gamedata ${fuzz_${name}_uses})
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  add_dependencies(fuzzers fuzz_${name})
endforeach()
