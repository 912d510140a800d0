# RegisterFeatures, which calls the registration function of every feature folder.
file(GLOB_RECURSE registrations CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}
     src/*/register.cpp src/*/pending.cpp)
set(feature_list ${CMAKE_BINARY_DIR}/features.cpp)
add_custom_command(
  OUTPUT ${feature_list}
  COMMAND /usr/bin/python3 tools/list_features.py ${feature_list} ${registrations}
  DEPENDS tools/list_features.py ${registrations}
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  COMMENT "Listing the features")
target_sources(game PRIVATE ${feature_list})
