# The engine's sample scene in a window; only ./check sample builds it.
add_program(engine_sample SOURCES tools/sample/main.cpp tests/engine/sample/sample_scene.cpp
            USES engine)
target_include_directories(engine_sample PRIVATE ${CMAKE_SOURCE_DIR})
set_target_properties(engine_sample PROPERTIES EXCLUDE_FROM_ALL TRUE)
