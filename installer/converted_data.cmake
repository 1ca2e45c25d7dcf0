# Included from the top after data/: the data files of an edition that
# editions.txt makes as "converted:OTHER" (the universal edition's from the
# Czech ones), with the same conversion the installer runs.
foreach(edition IN LISTS QXB_EDITIONS)
  if(NOT QXB_EDITION_${edition}_DATA MATCHES "^converted:(.*)$")
    continue()
  endif()
  set(from ${CMAKE_MATCH_1})
  set(outputs)
  foreach(data_name IN LISTS QXB_DATA_NAMES)
    set(name ${data_name}.tex)
    add_custom_command(
      OUTPUT ${QXB_DIST_DIR}/${edition}/${name}
      COMMAND qxb_convert_tex ${QXB_DIST_DIR}/${from}/${name} ${QXB_DIST_DIR}/${edition}/${name}
      DEPENDS qxb_convert_tex ${QXB_DIST_DIR}/${from}/${name}
      COMMENT "Converting ${name} for the ${edition} edition"
      VERBATIM)
    list(APPEND outputs ${QXB_DIST_DIR}/${edition}/${name})
  endforeach()
  add_custom_target(qxb_data_${edition} DEPENDS ${outputs})
  add_dependencies(qxb_data_${edition} qxb_data_${from})
  add_dependencies(qxb_dist qxb_data_${edition})
endforeach()
