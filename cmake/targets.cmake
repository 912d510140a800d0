# The three kinds of target. Sources are found by glob, so adding a file edits no list.

function(find_sources result folders except)
  list(TRANSFORM folders APPEND /*.cpp)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} ${folders})
  if(except)
    list(FILTER sources EXCLUDE REGEX ${except})
  endif()
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# add_layer(name [FOLDERS folder...] [EXCEPT regex] [SOURCES file...] [PRECOMPILED name...]
#           USES target...)
# A layer's object files go whole into every program that uses it, so no archive is ever rebuilt
# and a function defined twice is a link error.
function(add_layer name)
  cmake_parse_arguments(arg "" "EXCEPT" "FOLDERS;SOURCES;PRECOMPILED;USES" ${ARGN})
  if(arg_FOLDERS)
    find_sources(sources "${arg_FOLDERS}" "${arg_EXCEPT}")
  endif()
  if(NOT sources AND NOT arg_SOURCES)
    file(CONFIGURE OUTPUT empty.cpp CONTENT "")
    set(sources ${CMAKE_BINARY_DIR}/empty.cpp)
  endif()
  add_library(${name} OBJECT ${sources} ${arg_SOURCES})
  use_precompiled(${name} libraries ${arg_PRECOMPILED})
  target_link_libraries(${name} PUBLIC ${arg_USES} INTERFACE $<TARGET_OBJECTS:${name}>)
endfunction()

# add_optimized(name SOURCES file... USES target...)
# Code that every test runs through many times, optimized in every build so that the tests do not
# wait on it. The sanitizers still see it, and it needs no precompiled header.
function(add_optimized name)
  cmake_parse_arguments(arg "" "" "SOURCES;USES" ${ARGN})
  add_library(${name} OBJECT ${arg_SOURCES})
  target_compile_options(${name} PRIVATE -O2)
  target_link_libraries(${name} PUBLIC ${arg_USES} INTERFACE $<TARGET_OBJECTS:${name}>)
endfunction()

# Through a go-between: CMake would link the objects of a layer that is named directly twice.
function(link_layers name)
  add_library(${name}_layers INTERFACE)
  target_link_libraries(${name}_layers INTERFACE ${ARGN})
  target_link_libraries(${name} PRIVATE ${name}_layers)
endfunction()

# add_program(name SOURCES file... USES target...)
function(add_program name)
  cmake_parse_arguments(arg "" "" "SOURCES;USES" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${arg_SOURCES})
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  use_precompiled(${name} libraries)
  link_layers(${name} ${arg_USES})
  add_dependencies(${name} packed_content)
endfunction()

# add_tests(name FOLDERS folder... [EXCEPT regex] [WITHOUT file...] [PRECOMPILED name...]
#           USES target...)
# ctest runs each test in a process of its own. WITHOUT leaves out the files of another program.
function(add_tests name)
  cmake_parse_arguments(arg "" "EXCEPT" "FOLDERS;WITHOUT;PRECOMPILED;USES" ${ARGN})
  find_sources(sources "${arg_FOLDERS}" "${arg_EXCEPT}")
  if(arg_WITHOUT)
    list(REMOVE_ITEM sources ${arg_WITHOUT})
  endif()
  add_executable(${name} ${sources} tests/support/main.cpp)
  # ctest starts the program once for each test. Linked at a fixed address it starts in a third of
  # the time, as the loader has none of its millions of pointers to move.
  target_link_options(${name} PRIVATE -no-pie)
  use_precompiled(${name} libraries testing ${arg_PRECOMPILED})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  link_layers(${name} ${arg_USES} PkgConfig::TESTING)
  add_dependencies(${name} packed_content)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 NO_PRETTY_VALUES)
endfunction()
