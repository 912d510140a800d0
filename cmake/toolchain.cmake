# Compiler flags, the compiler cache and the precompiled library headers.

set(THORNVALE_FLAGS -std=c++20 -fwrapv -pthread -gline-tables-only -D_GLIBCXX_ASSERTIONS
    -ffp-contract=off)
if(THORNVALE_PRESET STREQUAL "release")
  list(APPEND THORNVALE_FLAGS -O2)
elseif(THORNVALE_PRESET STREQUAL "check")
  set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
  list(APPEND THORNVALE_FLAGS ${sanitizers})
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

if(DEFINED ENV{XDG_CACHE_HOME})
  set(THORNVALE_CACHE $ENV{XDG_CACHE_HOME}/thornvale)
else()
  set(THORNVALE_CACHE $ENV{HOME}/.cache/thornvale)
endif()

# Precompiles cmake/<name>.h into the user's cache and sets <result> to the flags that use it.
# It lives outside the checkout because ccache only matches a precompiled header at one path.
function(precompile_header name result)
  set(header ${CMAKE_SOURCE_DIR}/cmake/${name}.h)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
  file(READ ${header} text)
  execute_process(
    COMMAND dpkg-query -W clang-19 libc6-dev linux-libc-dev libstdc++-12-dev libfmt-dev libglm-dev
            libgtest-dev libgmock-dev nlohmann-json3-dev
    OUTPUT_VARIABLE versions ERROR_QUIET)
  string(SHA1 key "${text};${THORNVALE_FLAGS};${versions}")
  set(stem ${THORNVALE_CACHE}/pch/${name}-${key})

  file(LOCK ${stem}.lock GUARD FUNCTION)
  if(NOT EXISTS ${stem}.pch)
    file(WRITE ${stem}.h "${text}")
    execute_process(
      COMMAND ${CMAKE_CXX_COMPILER} ${THORNVALE_FLAGS} -Xclang -fno-pch-timestamp
              -fpch-instantiate-templates -x c++-header ${stem}.h -o ${stem}.pch
      COMMAND_ERROR_IS_FATAL ANY)
  endif()
  file(WRITE ${CMAKE_BINARY_DIR}/pch.path ${stem}.pch)
  set(${result} "SHELL:-include-pch ${stem}.pch" PARENT_SCOPE)
endfunction()

precompile_header(libraries THORNVALE_PCH)
precompile_header(test_libraries THORNVALE_TEST_PCH)
