# Read by cpack for each generator: the .deb holds the game (everything
# but the component "disk", which no plain install takes), the ZIP only the
# distribution diskette, its files at the top as on the diskette.
if(CPACK_GENERATOR STREQUAL "ZIP")
  set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
  set(CPACK_COMPONENTS_ALL disk)
  set(CPACK_ARCHIVE_DISK_FILE_NAME qxb-${CPACK_PACKAGE_VERSION}-disk)
  set(CPACK_SET_DESTDIR OFF)
  set(CPACK_PACKAGING_INSTALL_PREFIX "")
endif()
