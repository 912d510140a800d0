# Generates the messages, the routes and the row classes from schema/, and packs the tables' rows.

set(generated ${CMAKE_BINARY_DIR}/generated)
set(python /usr/bin/python3 -B)
set(tools ${CMAKE_SOURCE_DIR}/tools)
set(schema ${CMAKE_SOURCE_DIR}/schema)
file(MAKE_DIRECTORY ${generated})

# The generators leave unchanged files alone, so a schema edit recompiles only what it touches.
# That is why each step's output is a stamp, and its real products are byproducts.

file(GLOB protos CONFIGURE_DEPENDS ${schema}/protocol/*.proto)
set(message_files fwd.h all.h all.cpp routes.cpp)
foreach(proto IN LISTS protos)
  cmake_path(GET proto STEM family)
  if(NOT family STREQUAL "options")
    list(APPEND message_files ${family}.h ${family}.cpp)
  endif()
endforeach()
list(TRANSFORM message_files PREPEND ${generated}/protos/)

set(THORNVALE_DESCRIPTORS ${generated}/protocol.descriptors)
add_custom_command(
  OUTPUT ${generated}/messages.stamp
  BYPRODUCTS ${message_files} ${THORNVALE_DESCRIPTORS}
  COMMAND protoc -I${schema}/protocol --include_imports -o${THORNVALE_DESCRIPTORS} ${protos}
  COMMAND ${python} ${tools}/generate_messages.py ${THORNVALE_DESCRIPTORS} ${schema}/routes.csv
          ${generated}/protos
  COMMAND touch ${generated}/messages.stamp
  DEPENDS ${protos} ${schema}/routes.csv ${tools}/generate_messages.py ${tools}/generated_files.py
  COMMENT "Generating the messages")

file(GLOB table_schemas CONFIGURE_DEPENDS ${schema}/tables/*.tables)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table_schemas})
set(row_files fwd.h)
foreach(table_schema IN LISTS table_schemas)
  cmake_path(GET table_schema STEM topic)
  file(STRINGS ${table_schema} headers REGEX "^[A-Za-z]")
  list(TRANSFORM headers REPLACE "_.*" ".h")
  list(APPEND row_files ${topic}.cpp ${headers})
endforeach()
list(REMOVE_DUPLICATES row_files)
list(TRANSFORM row_files PREPEND ${generated}/tables/)

set(table_inputs ${table_schemas} ${tools}/table_schema.py ${tools}/generated_files.py)
add_custom_command(
  OUTPUT ${generated}/rows.stamp
  BYPRODUCTS ${row_files}
  COMMAND ${python} ${tools}/generate_rows.py ${schema}/tables ${generated}/tables
  COMMAND touch ${generated}/rows.stamp
  DEPENDS ${table_inputs} ${tools}/generate_rows.py
  COMMENT "Generating the row classes")

add_custom_target(generated_code DEPENDS ${generated}/messages.stamp ${generated}/rows.stamp)
add_dependencies(gamedata generated_code)
target_include_directories(gamedata PUBLIC ${generated})
target_sources(gamedata PRIVATE ${message_files})
set_source_files_properties(${message_files} PROPERTIES COMPILE_OPTIONS -Wno-invalid-offsetof)
# These define each row class's Get and All, which read the client's tables.
target_sources(foundation PRIVATE ${row_files})

file(GLOB row_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*/tables/*.csv
     ${CMAKE_SOURCE_DIR}/content/*/Maps/*.txt)
# The list is an input too, so that deleting a file removes its rows.
file(CONFIGURE OUTPUT ${generated}/row_sources.txt CONTENT "${row_sources}")
add_custom_command(
  OUTPUT ${generated}/tables.stamp
  COMMAND ${python} ${tools}/pack_tables.py ${schema}/tables ${CMAKE_SOURCE_DIR}/content
          ${THORNVALE_PACKED}
  COMMAND touch ${generated}/tables.stamp
  DEPENDS ${table_inputs} ${row_sources} ${generated}/row_sources.txt ${tools}/pack_tables.py
          ${tools}/island_map.py ${tools}/island_rows.py
  COMMENT "Packing the tables")
add_custom_target(packed_tables DEPENDS ${generated}/tables.stamp)
add_dependencies(packed_content packed_tables)

# Only tests and benchmarks use the Protocol Buffers library, to hold our codec against it.
target_link_libraries(game_tests PRIVATE protobuf)
target_link_libraries(foundation_tests PRIVATE protobuf)
