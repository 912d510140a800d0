# Compiler flags and the compiler cache.

set(THORNVALE_FLAGS -std=c++20 -fwrapv -pthread -gline-tables-only -D_GLIBCXX_ASSERTIONS
    -ffp-contract=off)
if(THORNVALE_PRESET STREQUAL "release")
  list(APPEND THORNVALE_FLAGS -O2)
elseif(THORNVALE_PRESET STREQUAL "check")
  set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
  # Lightly optimized: the sanitized tests run about three times faster than unoptimized ones, and
  # the line tables still name every frame of a report.
  list(APPEND THORNVALE_FLAGS -O1 ${sanitizers})
  add_link_options(${sanitizers})
elseif(THORNVALE_PRESET STREQUAL "fuzz")
  set(sanitizers -fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=all)
  list(APPEND THORNVALE_FLAGS ${sanitizers})
  add_link_options(${sanitizers})
endif()

add_compile_options(${THORNVALE_FLAGS} -Wall -Wextra -Wno-unused-parameter
                    -Wno-missing-field-initializers -fno-color-diagnostics -fdebug-compilation-dir=.)
if(NOT THORNVALE_PRESET STREQUAL "release")
  add_compile_options(-Werror)
endif()
# This standard library trips over its own deprecations, for one in std::stable_sort.
add_compile_options(-Wno-deprecated-declarations)
add_link_options(-fuse-ld=mold -pthread)

# Paths are made relative to the checkout, so that all checkouts share one cache.
set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
    CCACHE_DEPEND=1 CCACHE_INODECACHE=1
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ccache)

include(cmake/precompiled.cmake)
