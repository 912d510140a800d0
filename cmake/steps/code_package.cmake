# The packaged copy of the hot update's code package.
add_library(code_package MODULE tools/code_package.cpp)
set_target_properties(code_package PROPERTIES PREFIX "" OUTPUT_NAME HotUpdate SUFFIX .bytes
                      LIBRARY_OUTPUT_DIRECTORY ${THORNVALE_PACKED}/HotUpdate)
add_dependencies(packed_content code_package)
