# Packs the features' texts, synthesizes their sounds and lists their sprites.

# Runs tools/<tool>.py whenever a feature's file that matches a pattern changes, comes or goes.
function(add_content_tool tool patterns destination output)
  list(TRANSFORM patterns PREPEND ${CMAKE_SOURCE_DIR}/content/*/)
  file(GLOB inputs CONFIGURE_DEPENDS ${patterns})
  set(list ${CMAKE_BINARY_DIR}/${tool}.inputs)
  file(CONFIGURE OUTPUT ${list} CONTENT "${inputs}")
  add_custom_command(
    OUTPUT ${output}
    COMMAND /usr/bin/python3 tools/${tool}.py content ${destination}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    DEPENDS ${CMAKE_SOURCE_DIR}/tools/${tool}.py ${list} ${inputs}
    VERBATIM)
  add_custom_target(${tool} DEPENDS ${output})
  add_dependencies(packed_content ${tool})
endfunction()

# The common folder is read in every A/B version, and before the login.
set(text_table ${THORNVALE_PACKED}/ExcelData_common/Language_Info.bytes)
add_content_tool(pack_texts texts*.txt ${text_table} ${text_table})
add_content_tool(make_sounds sounds.txt ${THORNVALE_PACKED}/Audio ${THORNVALE_PACKED}/Audio/.made)
# The beginner guide's island, as the home island's map draws it.
add_content_tool(local_map "Maps/*.txt;tables/Ground_tile.csv" ${THORNVALE_PACKED}
                 ${THORNVALE_PACKED}/LocalMap.ini)
set(sprite_table ${THORNVALE_PACKED}/SpriteBridge.txt)
add_content_tool(name_sprites "Atlas/*.sprites;Atlas/*/*.*" ${sprite_table} ${sprite_table})
