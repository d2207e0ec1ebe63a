# The table description, copied into the package as "Data/table.json" (read by the table's look and by
# the game's table code).
set(POOL_TABLE_SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/table/table.json)
set(POOL_TABLE_OUTPUT ${POOL_CONTENT_DIR}/Data/table.json)
add_custom_command(
  OUTPUT ${POOL_TABLE_OUTPUT}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${POOL_CONTENT_DIR}/Data
  COMMAND ${CMAKE_COMMAND} -E copy ${POOL_TABLE_SOURCE} ${POOL_TABLE_OUTPUT}
  DEPENDS ${POOL_TABLE_SOURCE}
  COMMENT "Copying the table description")
add_custom_target(content_table DEPENDS ${POOL_TABLE_OUTPUT})
add_dependencies(content content_table)
