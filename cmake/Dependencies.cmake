# Third-party packages, all from Debian. Bullet's CMake config is broken on Debian
# (relative include paths), so it is taken from pkg-config and wrapped in our own target.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
find_package(nlohmann_json 3.11 REQUIRED)
find_package(glm CONFIG REQUIRED)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(LIBMD REQUIRED IMPORTED_TARGET libmd)

add_library(pool_bullet INTERFACE)
target_link_libraries(pool_bullet INTERFACE PkgConfig::BULLET)
add_library(pool::bullet ALIAS pool_bullet)

if(POOL_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(POOL_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
