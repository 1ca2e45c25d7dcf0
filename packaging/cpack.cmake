# The packages, made from the build folder:
#   cpack -G DEB   qxb_<version>_amd64.deb: the component "game" under /usr
#   cpack -G ZIP   qxb-<version>-disk.zip: the distribution diskette's files
# Build with -DCMAKE_BUILD_TYPE=Release and without the sanitizers for a
# package to give away (scripts/package.sh does).
set(CPACK_PACKAGE_NAME qxb)
set(CPACK_PACKAGE_VENDOR "QXB developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Czech text adventure for the 80x25 text console")
set(CPACK_PACKAGE_DESCRIPTION
  "Operation Tarvosk II - Pelvard Droskel is a single-player text adventure in
Czech, re-created for a modern terminal with the looks and sounds of the PC
text console (80x25 cells, 16 colours, the PC speaker). A student walks
through his school and its street, gets rid of its murderous teachers one by
one and finally of the Beast that rules it.

Both editions are included: the Czech one, and the universal one for a
display without the Czech letters. The command qxb starts the game in a game
folder of the player's own, which keeps the saves.")
set(CPACK_STRIP_FILES ON)
# Installed under DESTDIR with the prefix /usr, which the launcher and the
# manual page then name.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)

set(QXB_MAINTAINER "QXB maintainers <maintainers@users.noreply.c-seed-abf38fdc.example>"
    CACHE STRING "The Maintainer field of the .deb")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QXB_MAINTAINER}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)

# Which component each generator packs.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/cpack_generators.cmake)
include(CPack)
