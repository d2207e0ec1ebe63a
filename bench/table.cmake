# Table play benchmarks: the game's break to the next round, one fixed step of it, and a frame of the
# play table with the cue and the aim picture; one decision of the computer opponent.
list(APPEND POOL_BENCH_SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/table/TableBench.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/table/ComputerBench.cpp)
list(APPEND POOL_BENCH_LIBS pool::table pool::engine_gfx)
set_source_files_properties(${CMAKE_CURRENT_SOURCE_DIR}/table/TableBench.cpp PROPERTIES
  COMPILE_DEFINITIONS "POOL_TABLE_JSON=\"${PROJECT_SOURCE_DIR}/content/table/table.json\"")
set_source_files_properties(${CMAKE_CURRENT_SOURCE_DIR}/table/ComputerBench.cpp PROPERTIES
  COMPILE_DEFINITIONS POOL_BENCH_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
