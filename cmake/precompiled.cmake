# Precompiled headers. They live in the user's cache, named by what went into them, because ccache
# only matches a precompiled header at one path and all checkouts should share it.
#
# For the same reason the project's own headers are precompiled from copies kept beside the result.
# Those who use it find the copies first; editing an original makes new ones.

if(DEFINED ENV{XDG_CACHE_HOME})
  set(THORNVALE_CACHE $ENV{XDG_CACHE_HOME}/thornvale)
else()
  set(THORNVALE_CACHE $ENV{HOME}/.cache/thornvale)
endif()

execute_process(
  COMMAND dpkg-query -W clang-19 libc6-dev linux-libc-dev libstdc++-12-dev libfmt-dev libglm-dev
          libgtest-dev libgmock-dev nlohmann-json3-dev
  OUTPUT_VARIABLE THORNVALE_LIBRARY_VERSIONS ERROR_QUIET)

# Sets <result> to the headers under src/ that <text> includes, directly or not.
function(find_project_headers text result)
  set(found "")
  set(waiting "")
  while(TRUE)
    string(REGEX MATCHALL "#include \"[^\"]+" includes "${text}")
    list(TRANSFORM includes REPLACE "#include \"" "")
    list(APPEND waiting ${includes})
    list(REMOVE_ITEM waiting ${found} "")
    if(NOT waiting)
      break()
    endif()
    list(POP_FRONT waiting header)
    list(APPEND found ${header})
    file(READ ${CMAKE_SOURCE_DIR}/src/${header} text)
  endwhile()
  set(${result} ${found} PARENT_SCOPE)
endfunction()

# precompile(result name...) joins the files cmake/precompiled/<name>.h, precompiles them and sets
# <result> to the folder that holds the outcome.
function(precompile result)
  set(text "")
  foreach(name IN LISTS ARGN)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS cmake/precompiled/${name}.h)
    file(READ ${CMAKE_SOURCE_DIR}/cmake/precompiled/${name}.h part)
    string(APPEND text "${part}")
  endforeach()

  set(inputs "${text};${THORNVALE_FLAGS};${THORNVALE_LIBRARY_VERSIONS}")
  find_project_headers("${text}" headers)
  foreach(header IN LISTS headers)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS src/${header})
    file(SHA1 ${CMAKE_SOURCE_DIR}/src/${header} digest)
    string(APPEND inputs ${digest})
  endforeach()
  string(SHA1 key "${inputs}")
  set(folder ${THORNVALE_CACHE}/pch/${key})

  file(LOCK ${folder} DIRECTORY GUARD FUNCTION)
  if(NOT EXISTS ${folder}/all.pch)
    file(WRITE ${folder}/all.h "${text}")
    foreach(header IN LISTS headers)
      # Messages and stack traces name the original.
      file(READ ${CMAKE_SOURCE_DIR}/src/${header} original)
      file(WRITE ${folder}/${header} "#line 1 \"src/${header}\"\n${original}")
    endforeach()
    execute_process(
      COMMAND ${CMAKE_CXX_COMPILER} ${THORNVALE_FLAGS} -I${folder} -Wno-deprecated-declarations
              -Xclang -fno-pch-timestamp -fpch-instantiate-templates
              -x c++-header ${folder}/all.h -o ${folder}/all.pch
      COMMAND_ERROR_IS_FATAL ANY)
  endif()
  file(WRITE ${CMAKE_BINARY_DIR}/pch.path ${folder}/all.pch)
  set(${result} ${folder} PARENT_SCOPE)
endfunction()

# use_precompiled(target name...)
function(use_precompiled target)
  precompile(folder ${ARGN})
  target_include_directories(${target} BEFORE PRIVATE ${folder})
  target_compile_options(${target} PRIVATE "SHELL:-include-pch ${folder}/all.pch")
endfunction()
