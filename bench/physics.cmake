# Physics benchmarks: fixed steps, a break to rest (and plain Bullet's as the baseline), casts.
list(APPEND POOL_BENCH_SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/physics/BreakScene.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/physics/PhysicsBench.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/physics/PlainBulletBreak.cpp
)
list(APPEND POOL_BENCH_LIBS pool::engine_physics pool::bullet)
