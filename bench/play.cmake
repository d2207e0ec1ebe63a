# Play screen benchmarks: a frame of the arcade level with its HUD, beside the plain table frame.
list(APPEND POOL_BENCH_SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/play/PlayHudFrameBench.cpp)
list(APPEND POOL_BENCH_LIBS pool::screens pool::engine_gfx)
set_source_files_properties(${CMAKE_CURRENT_SOURCE_DIR}/play/PlayHudFrameBench.cpp PROPERTIES
  COMPILE_DEFINITIONS "POOL_TABLE_JSON=\"${PROJECT_SOURCE_DIR}/content/table/table.json\"")
