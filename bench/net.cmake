# Game-server client benchmarks: packet framing and reassembly.
if(TARGET services_net)
  list(APPEND POOL_BENCH_SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/net/PacketCodecBench.cpp)
  list(APPEND POOL_BENCH_LIBS pool::services_net)
endif()
