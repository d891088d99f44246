# Desktop install of the program and its Debian package.
#   cmake --install build --prefix /usr/local      the program, its menu entry, its icons, its
#                                                  AppStream metadata, manual page and documents
#   (cd build && cpack -G DEB)                     quarn_<version>_<arch>.deb
# On Windows: the program's folder, its installer and its portable zip (QuarnWindowsInstall.cmake).
include(GNUInstallDirs)

# Without the windows there is no program to install.
if(NOT TARGET quarn)
  return()
endif()

if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/QuarnWindowsInstall.cmake)
  return()
endif()

install(TARGETS quarn RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The menu entry, and what software centres read to list, describe and show the program, each
# under its id and with the program's names, ids and version (identity/identity.cmake).
set(quarn_menu_entry ${PROJECT_BINARY_DIR}/packaging/${QUARN_DESKTOP_ID}.desktop)
set(quarn_metainfo ${PROJECT_BINARY_DIR}/packaging/${QUARN_APPSTREAM_ID}.metainfo.xml)
configure_file(${PROJECT_SOURCE_DIR}/packaging/menu_entry.desktop.in ${quarn_menu_entry} @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/metainfo.xml.in ${quarn_metainfo} @ONLY)
install(FILES ${quarn_menu_entry} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${quarn_metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
include(${CMAKE_CURRENT_LIST_DIR}/QuarnLinuxDocs.cmake)

# The icon in the hicolor theme: one drawing per size folder, each under the menu entry's id, the
# name its Icon= line gives. Pairs of size folder and drawing.
set(quarn_icons
  scalable quarn.svg
  32x32 quarn-32.png
  64x64 quarn-64.png
)
while(quarn_icons)
  list(POP_FRONT quarn_icons size drawing)
  get_filename_component(extension ${drawing} LAST_EXT)
  install(FILES ${PROJECT_SOURCE_DIR}/icons/${drawing}
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}/apps
    RENAME ${QUARN_DESKTOP_ID}${extension})
endwhile()

if(QUARN_BUILD_TESTS)
  # Installs into a fresh folder of the build tree and checks what lands there.
  add_test(NAME install_tree
    COMMAND ${CMAKE_COMMAND}
      -DQUARN_BUILD_DIR=${PROJECT_BINARY_DIR}
      -DQUARN_PREFIX=${PROJECT_BINARY_DIR}/install-tree-test
      -P ${PROJECT_SOURCE_DIR}/packaging/check_install_tree.cmake)
  # Builds the Debian package into a fresh folder and runs lintian and appstreamcli on it.
  add_test(NAME debian_package
    COMMAND ${CMAKE_COMMAND}
      -DQUARN_BUILD_DIR=${PROJECT_BINARY_DIR}
      -DQUARN_OUT=${PROJECT_BINARY_DIR}/debian-package-test
      -P ${PROJECT_SOURCE_DIR}/packaging/check_debian_package.cmake)
  set_tests_properties(debian_package PROPERTIES TIMEOUT 600)
endif()

# The Debian package. Its dependencies are those dpkg-shlibdeps reads off the executable (the Qt 6
# Widgets, Gui and Core libraries, the C++ runtime; the X11 platform plugin comes with the Gui
# library), plus what the program needs at run time without linking it: Qt's own Chinese
# translations for the standard dialogs and context menus, and a font with the Chinese glyphs.
# Qt's Wayland platform plugin comes in a package of its own, which a desktop does not always
# install: recommended, so that in a Wayland session Quarn runs on it rather than through
# Xwayland, and starts at all where there is no Xwayland.
set(CPACK_PACKAGE_NAME ${QUARN_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Canopy slab and beam design calculator")
# Each line of the description within 80 characters, as the Debian tools show it on a terminal.
set(CPACK_PACKAGE_DESCRIPTION
  "Quarn designs a reinforced-concrete cantilever canopy slab and the beam over\n\
the opening that carries it, by the Chinese concrete design rules: load\n\
combinations, root moment and shear, required steel area and reinforcement\n\
ratios, and a step-by-step calculation sheet. The program speaks Simplified\n\
Chinese.")
# The maintainer is the author of the contact details (ui/contact_details.cmake).
set(CPACK_PACKAGE_CONTACT "${QUARN_AUTHOR_NAME} <${QUARN_AUTHOR_EMAIL}>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n, fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
include(CPack)
