# UI framework benchmarks: a recycling list scrolled by one screen per frame.
if(TARGET ui)
  list(APPEND POOL_BENCH_SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/ui/RecyclingListBench.cpp)
  list(APPEND POOL_BENCH_LIBS pool::ui)
endif()
