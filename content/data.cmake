# Data tables: the readable JSON sources in content/data/ become the files the game reads.
#   Data/Levelinfo.bytes, Data/Configdata.bytes   scrambled (pool_scramble, the game's data key)
#   Data/Globaldata, Data/words/<language id>      plain
#   StreamingAssets/Data/level.json                plain
# pool_scramble parse-checks every source, so a broken table fails the build.
set(POOL_DATA_SRC ${CMAKE_CURRENT_SOURCE_DIR}/data)
set(POOL_DATA_OUT ${POOL_CONTENT_DIR}/Data)
set(POOL_WORD_LANGUAGES 10001 10002 10003 10004)

set(POOL_DATA_OUTPUTS "")
# pool_data_file(<source> <output> [PLAIN])
function(pool_data_file source output)
  cmake_parse_arguments(ARG "PLAIN" "" "" ${ARGN})
  set(mode "")
  if(ARG_PLAIN)
    set(mode --plain)
  endif()
  get_filename_component(dir ${output} DIRECTORY)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND $<TARGET_FILE:pool_scramble> ${mode} ${source} ${output}
    DEPENDS ${source} pool_scramble
    COMMENT "Content: ${output}"
    VERBATIM)
  set(POOL_DATA_OUTPUTS ${POOL_DATA_OUTPUTS} ${output} PARENT_SCOPE)
endfunction()

pool_data_file(${POOL_DATA_SRC}/Levelinfo.json ${POOL_DATA_OUT}/Levelinfo.bytes)
pool_data_file(${POOL_DATA_SRC}/Configdata.json ${POOL_DATA_OUT}/Configdata.bytes)
pool_data_file(${POOL_DATA_SRC}/Globaldata.json ${POOL_DATA_OUT}/Globaldata PLAIN)
foreach(language IN LISTS POOL_WORD_LANGUAGES)
  pool_data_file(${POOL_DATA_SRC}/words/${language}.json ${POOL_DATA_OUT}/words/${language} PLAIN)
endforeach()
pool_data_file(${POOL_DATA_SRC}/level.json ${POOL_STREAMING_DIR}/Data/level.json PLAIN)

add_custom_target(content_data DEPENDS ${POOL_DATA_OUTPUTS})
add_dependencies(content content_data)
