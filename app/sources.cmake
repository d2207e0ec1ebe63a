# The launcher `pool`. Sample scenes register themselves from their own files (SampleScenes.h).
add_executable(pool
  ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/GameScenes.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/LaunchOptions.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/SampleScenes.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/TableScene.cpp
)
target_link_libraries(pool PRIVATE pool::engine)
target_compile_definitions(pool PRIVATE POOL_CONTENT_DIR="${POOL_CONTENT_DIR}")
pool_target_defaults(pool)
