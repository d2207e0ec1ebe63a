# Format check: every C and C++ source of the tree is as clang-format (version 14, .clang-format at the
# root) writes it. Fails listing the files that differ; `clang-format -i FILE` mends one.
#
#   cmake -DPOOL_ROOT=<tree> [-DCLANG_FORMAT=<program>] -P cmake/CheckFormat.cmake
cmake_minimum_required(VERSION 3.25)

if(NOT POOL_ROOT)
  message(FATAL_ERROR "CheckFormat: pass -DPOOL_ROOT=<source tree>")
endif()
if(NOT CLANG_FORMAT)
  find_program(CLANG_FORMAT NAMES clang-format-14 clang-format REQUIRED)
endif()
file(GLOB_RECURSE sources RELATIVE "${POOL_ROOT}" LIST_DIRECTORIES false
  "${POOL_ROOT}/*.h" "${POOL_ROOT}/*.hpp" "${POOL_ROOT}/*.cpp" "${POOL_ROOT}/*.cc" "${POOL_ROOT}/*.c")
list(FILTER sources EXCLUDE REGEX "^(build|third_party|\\.git)/")
list(FILTER sources EXCLUDE REGEX "/\\.")
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${sources}
                WORKING_DIRECTORY "${POOL_ROOT}" RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  string(REGEX MATCHALL "[^\n]+: error: code should be clang-formatted" lines "${err}")
  set(files "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE ":[0-9]+:[0-9]+: error: code should be clang-formatted" "" file "${line}")
    list(APPEND files "${file}")
  endforeach()
  list(REMOVE_DUPLICATES files)
  list(JOIN files "\n  " listed)
  message(FATAL_ERROR "Format: files that clang-format would change:\n  ${listed}")
endif()
list(LENGTH sources n)
message(STATUS "Format: ${n} files as clang-format writes them")
