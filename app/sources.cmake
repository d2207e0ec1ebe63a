# The launcher `pool`. Sample scenes register themselves from their own files (SampleScenes.h).

# The table's look from its description; also linked by the benchmarks and tests.
add_library(pool_table_look STATIC
  ${CMAKE_CURRENT_SOURCE_DIR}/TableDescription.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/TableLook.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/TableTextures.cpp
)
target_include_directories(pool_table_look PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(pool_table_look PUBLIC pool::engine PRIVATE nlohmann_json::nlohmann_json PkgConfig::STB)
pool_target_defaults(pool_table_look)
add_library(pool::table_look ALIAS pool_table_look)

add_executable(pool
  ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/GameScenes.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/LaunchOptions.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/SampleScenes.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/TableScene.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/samples/SampleFelt.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/samples/WidgetsScene.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/samples/WindowsScene.cpp
)
target_link_libraries(pool PRIVATE pool::table_look pool::engine pool::ui)
if(TARGET content)
  add_dependencies(pool content)
endif()
pool_target_defaults(pool)

# The game's scenes (start-up, lobby, game) and the layers they use.
add_subdirectory(${CMAKE_CURRENT_SOURCE_DIR}/scenes)
target_link_libraries(pool PRIVATE game_app)
