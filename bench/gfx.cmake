# Rendering benchmarks: a frame of the table scene through the offscreen driver.
list(APPEND POOL_BENCH_SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/gfx/TableFrameBench.cpp)
list(APPEND POOL_BENCH_LIBS pool::table pool::engine_gfx)
set_source_files_properties(${CMAKE_CURRENT_SOURCE_DIR}/gfx/TableFrameBench.cpp PROPERTIES
  COMPILE_DEFINITIONS "POOL_TABLE_JSON=\"${PROJECT_SOURCE_DIR}/content/table/table.json\"")
