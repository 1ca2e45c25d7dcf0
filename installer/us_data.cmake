# Included from the top after data/: the universal edition's data files,
# made from the Czech ones with the same conversion the installer runs.
set(qxb_us_data)
foreach(data_name IN LISTS QXB_DATA_NAMES)
  set(name ${data_name}.tex)
  add_custom_command(
    OUTPUT ${QXB_DIST_DIR}/us/${name}
    COMMAND qxb_convert_tex ${QXB_DIST_DIR}/cs/${name} ${QXB_DIST_DIR}/us/${name}
    DEPENDS qxb_convert_tex ${QXB_DIST_DIR}/cs/${name}
    COMMENT "Converting ${name} for the universal edition"
    VERBATIM)
  list(APPEND qxb_us_data ${QXB_DIST_DIR}/us/${name})
endforeach()
add_custom_target(qxb_data_us DEPENDS ${qxb_us_data})
add_dependencies(qxb_data_us qxb_data_cs)
add_dependencies(qxb_dist qxb_data_us)
