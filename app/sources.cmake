# The launcher `pool`. Sample scenes register themselves from their own files (SampleScenes.h).


add_executable(pool
  ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/LaunchOptions.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/SampleScenes.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/ScriptInput.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/TableScene.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/samples/ControlsScene.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/samples/PlayEffectsScene.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/samples/PopupsScene.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/samples/SampleFelt.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/samples/WidgetsScene.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/samples/WindowsScene.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/samples/ResultScenes.cpp
)
target_link_libraries(pool PRIVATE pool::guide pool::screens pool::match pool::table pool::controls3d pool::services pool::ui
                                   pool::engine)
add_dependencies(pool content)
pool_target_defaults(pool)

# The game's scenes (start-up, lobby, game) and the layers they use.
add_subdirectory(${CMAKE_CURRENT_SOURCE_DIR}/scenes)
target_link_libraries(pool PRIVATE game_app)

# The platform services' slots filled from the windows, the match flow and the table (a library of its
# own so that the app tests run the wiring in process).
add_library(game_service_wiring STATIC ${CMAKE_CURRENT_SOURCE_DIR}/ServiceWiring.cpp)
target_include_directories(game_service_wiring PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(game_service_wiring PUBLIC game_app pool::services pool::match pool::table pool::ui)
pool_target_defaults(game_service_wiring)
add_library(pool::game_service_wiring ALIAS game_service_wiring)
target_link_libraries(pool PRIVATE game_service_wiring)

# Every layer wired into the game's scenes as the launcher runs them (a library of its own so that the
# app tests start the whole game in process).
add_library(game_scene_wiring STATIC ${CMAKE_CURRENT_SOURCE_DIR}/GameScenes.cpp ${CMAKE_CURRENT_SOURCE_DIR}/TablePlay.cpp)
target_include_directories(game_scene_wiring PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(game_scene_wiring PUBLIC game_service_wiring game_app pool::guide pool::screens pool::match
                                               pool::table pool::controls3d pool::services pool::ui pool::engine)
pool_target_defaults(game_scene_wiring)
add_library(pool::game_scene_wiring ALIAS game_scene_wiring)
target_link_libraries(pool PRIVATE game_scene_wiring)
