# pool_target_defaults(target): warnings (and errors in CI) and sanitizers for our own targets.
add_library(pool_options INTERFACE)
# GCC 12 at -O2 reports std::optional members as maybe-uninitialized and vector moves as string
# overflows and restrict violations inside libstdc++ (known false positives of that release).
target_compile_options(pool_options INTERFACE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers
                       $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized -Wno-stringop-overflow -Wno-restrict>)
if(POOL_WARNINGS_AS_ERRORS)
  target_compile_options(pool_options INTERFACE -Werror)
endif()
if(POOL_SANITIZE)
  target_compile_options(pool_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(pool_options INTERFACE -fsanitize=address,undefined)
endif()
target_link_options(pool_options INTERFACE -rdynamic)

function(pool_target_defaults target)
  target_link_libraries(${target} PRIVATE pool_options)
endfunction()

# pool_add_tests(name SOURCES... LIBS...): one GoogleTest executable per library.
function(pool_add_tests name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/tests/TestEnv.cpp)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  pool_target_defaults(${name})
  # Defaults of POOL_SOURCE_DIR / POOL_BUILD_DIR, set by tests/TestEnv.cpp when the caller has not.
  target_compile_definitions(${name} PRIVATE POOL_TEST_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                             POOL_TEST_BUILD_DIR="${PROJECT_BINARY_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()
