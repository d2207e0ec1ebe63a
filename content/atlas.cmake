# UI atlases, drawn by atlasgen from content/atlas/atlases.json into ${POOL_CONTENT_DIR}/UI/Atlas/.
set(POOL_ATLAS_SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/atlas/atlases.json)
set(POOL_ATLAS_DIR ${POOL_CONTENT_DIR}/UI/Atlas)
set(POOL_ATLAS_OUTPUTS)
foreach(atlas IN ITEMS Common Balls Mask)
  list(APPEND POOL_ATLAS_OUTPUTS ${POOL_ATLAS_DIR}/${atlas}.json ${POOL_ATLAS_DIR}/${atlas}.png)
endforeach()
add_custom_command(
  OUTPUT ${POOL_ATLAS_OUTPUTS}
  COMMAND atlasgen ${POOL_ATLAS_SOURCE} ${POOL_ATLAS_DIR}
  DEPENDS atlasgen ${POOL_ATLAS_SOURCE}
  COMMENT "Drawing the UI atlases")
add_custom_target(content_atlas DEPENDS ${POOL_ATLAS_OUTPUTS})
add_dependencies(content content_atlas)
