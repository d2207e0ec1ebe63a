# Table benchmarks: one decision of the computer opponent on the shipped table.
list(APPEND POOL_BENCH_SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/table/ComputerBench.cpp)
list(APPEND POOL_BENCH_LIBS pool::table)
set_source_files_properties(${CMAKE_CURRENT_SOURCE_DIR}/table/ComputerBench.cpp PROPERTIES
  COMPILE_DEFINITIONS POOL_BENCH_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
