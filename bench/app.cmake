# Game benchmarks over the real scenes: a frame of the lobby as the player reaches it.
list(APPEND POOL_BENCH_SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/app/LobbyFrameBench.cpp
  ${PROJECT_SOURCE_DIR}/app/GameScenes.cpp
  ${PROJECT_SOURCE_DIR}/app/TablePlay.cpp)
list(APPEND POOL_BENCH_LIBS game_app game_service_wiring pool::guide pool::screens pool::match pool::table
  pool::controls3d pool::services pool::ui pool::engine)
