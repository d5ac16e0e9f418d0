# The programs look for their assets in the folder Resources beside them. Build trees can share one bake: the folder
# is then a link.
set(beside ${PROJECT_BINARY_DIR}/Resources)
set(PEBBLEWICK_ASSETS ${beside} CACHE PATH "Where the baked pictures, skeletons and sounds go")
if(NOT PEBBLEWICK_ASSETS STREQUAL beside)
  file(CREATE_LINK ${PEBBLEWICK_ASSETS} ${beside} SYMBOLIC)
endif()

# The baker itself knows what is out of date.
add_custom_target(assets ALL
  COMMAND ${CMAKE_COMMAND} -E env PYTHONPATH=tools ${PEBBLEWICK_PYTHON} -m baker Resources ${PEBBLEWICK_ASSETS}
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "Baking the pictures, skeletons and sounds"
  VERBATIM)

install(DIRECTORY ${PEBBLEWICK_ASSETS}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/pebblewick PATTERN .baked.json EXCLUDE)
