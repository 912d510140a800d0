# The names of the client's own events, which guide rows give as text.
set(local_message_names ${CMAKE_BINARY_DIR}/local_message_names.cpp)
add_custom_command(
  OUTPUT ${local_message_names}
  COMMAND /usr/bin/python3 tools/list_local_messages.py ${local_message_names}
          src/core/local_message_type.h
  DEPENDS tools/list_local_messages.py src/core/local_message_type.h
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  COMMENT "Naming the client's events")
target_sources(foundation PRIVATE ${local_message_names})
