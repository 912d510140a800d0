# ./check bench: all of bench/ is one program, which only that command builds.

if(NOT THORNVALE_PRESET STREQUAL "release")
  return()
endif()

# protoc's own C++ for the reply envelope and the login's data that it carries, with all that they
# import, in the namespace `stock`: the codec's yardstick.
set(stock ${CMAKE_BINARY_DIR}/generated/stock)
set(protocol ${CMAKE_SOURCE_DIR}/schema/protocol)
file(GLOB stock_protos CONFIGURE_DEPENDS RELATIVE ${protocol} ${protocol}/*.proto)
file(MAKE_DIRECTORY ${stock})
set(stock_sources "")
foreach(proto IN LISTS stock_protos)
  add_custom_command(
    OUTPUT ${stock}/${proto}
    COMMAND sed "s/^package protos/package stock/" ${protocol}/${proto} > ${stock}/${proto}
    DEPENDS ${protocol}/${proto} VERBATIM)
  string(REPLACE .proto .pb.cc source ${stock}/${proto})
  list(APPEND stock_sources ${source})
endforeach()
list(TRANSFORM stock_protos PREPEND ${stock}/)
list(TRANSFORM stock_sources REPLACE "cc$" h OUTPUT_VARIABLE stock_headers)
add_custom_command(
  OUTPUT ${stock_sources} ${stock_headers}
  COMMAND protoc -I${stock} --cpp_out=${stock} ${stock_protos}
  DEPENDS ${stock_protos})
add_library(stock_protocol STATIC EXCLUDE_FROM_ALL ${stock_sources})
target_compile_definitions(stock_protocol PRIVATE NDEBUG)
target_include_directories(stock_protocol SYSTEM PUBLIC ${stock})
target_link_libraries(stock_protocol PUBLIC protobuf)

# The launch is measured as a journey plays it.
add_program(thornvale_bench
            SOURCES bench/*.cpp tests/support/journey_*.cpp tests/support/screen_search.cpp
                    tests/support/text_check.cpp
            USES game sandbox stock_protocol benchmark PkgConfig::TESTING)
target_include_directories(thornvale_bench PRIVATE ${CMAKE_SOURCE_DIR})
set_target_properties(thornvale_bench PROPERTIES EXCLUDE_FROM_ALL TRUE)
