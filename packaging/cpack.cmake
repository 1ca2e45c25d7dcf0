# The distribution diskette as a ZIP, made from the build folder:
#   cpack -G ZIP   qxb-<version>-disk.zip: the distribution diskette's files
# The Debian package is made by dpkg-buildpackage from debian/ (see
# scripts/package.sh), not by cpack.
set(CPACK_PACKAGE_NAME qxb)
set(CPACK_PACKAGE_VENDOR "QXB developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_GENERATOR ZIP)
set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL disk)
set(CPACK_ARCHIVE_DISK_FILE_NAME qxb-${CPACK_PACKAGE_VERSION}-disk)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
include(CPack)
