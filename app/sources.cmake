# The launcher `pool`. Sample scenes register themselves from their own files (SampleScenes.h).
add_executable(pool
  ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/GameScenes.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/LaunchOptions.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/SampleScenes.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/TableDescription.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/TableLook.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/TableScene.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/TableTextures.cpp
)
target_link_libraries(pool PRIVATE pool::engine nlohmann_json::nlohmann_json PkgConfig::STB)
if(TARGET content)
  add_dependencies(pool content)
endif()
target_compile_definitions(pool PRIVATE POOL_CONTENT_DIR="${POOL_CONTENT_DIR}")
pool_target_defaults(pool)

# The game's scenes (start-up, lobby, game) and the layers they use.
add_subdirectory(${CMAKE_CURRENT_SOURCE_DIR}/scenes)
target_link_libraries(pool PRIVATE game_app)
