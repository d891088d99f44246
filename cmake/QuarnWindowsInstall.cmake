# The program's folder on Windows, as the installer and the portable zip both hold it: quarn.exe;
# Qt as DLLs beside it, which users may replace as Qt's LGPL licence expects, with the platform and
# style plugins in their folders; the one C++ runtime that Qt and the program share; Qt's Chinese
# texts and the qt.conf that points Qt at them; the licence texts.
#   (cd build-windows && cpack)
# writes quarn-<version>-win64.exe (the installer) and quarn-<version>-win64.zip.
find_package(Qt6 REQUIRED COMPONENTS Widgets)

install(TARGETS quarn RUNTIME DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/windows/qt.conf DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)

# Pairs of Qt target and the folder its DLL goes to, relative to quarn.exe.
set(quarn_qt_dlls
  Qt6::Core .
  Qt6::Gui .
  Qt6::Widgets .
  Qt6::QWindowsIntegrationPlugin platforms
  Qt6::QWindowsVistaStylePlugin styles
)
while(quarn_qt_dlls)
  list(POP_FRONT quarn_qt_dlls target folder)
  install(FILES $<TARGET_FILE:${target}> DESTINATION ${folder})
endwhile()

install(FILES ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS}/qtbase_zh_CN.qm
  DESTINATION translations)
install(DIRECTORY ${QT6_INSTALL_PREFIX}/licenses/qt DESTINATION licenses)

# The C++ runtime, libgcc and winpthread as the compiler links them, and the licence texts that
# come with them.
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
    message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not know where ${dll} is")
  endif()
  install(FILES ${path} DESTINATION .)
endforeach()
install(FILES /usr/share/doc/gcc-mingw-w64-base/copyright
  DESTINATION licenses/runtime RENAME gcc.txt)
install(FILES /usr/share/doc/mingw-w64-common/copyright
  DESTINATION licenses/runtime RENAME mingw-w64.txt)

# Without their symbol tables the program and its DLLs take less than half the room. Runs after
# every file above is in place, in whatever folder CPack or `cmake --install` installs to.
install(CODE "set(quarn_strip \"${CMAKE_STRIP}\")")
install(CODE [[
  file(GLOB_RECURSE binaries "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/*.exe"
    "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/*.dll")
  foreach(binary IN LISTS binaries)
    execute_process(COMMAND "${quarn_strip}" --strip-unneeded "${binary}"
      COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
]])

# The installer: a 64-bit NSIS program (CPack's default stub is 32-bit, which a 64-bit Windows
# without its 32-bit layer cannot start) installing into Program Files, with a Start-menu entry
# under the program's Chinese name, an uninstaller and an entry in the list of installed programs
# under both names. It carries a version record, the program's icon and, on its welcome and finish
# pages, the side picture drawn from the icon by icons/make_icons.py. Its script is the project's
# packaging/windows/NSIS.template.in, which says how it upgrades in place; the list of files it
# leaves in the folder for that is written by packaging/windows/file_list.cmake. The zip holds the
# same folder, to run from anywhere.
math(EXPR quarn_version_major "${PROJECT_VERSION_MAJOR}")
math(EXPR quarn_version_minor "${PROJECT_VERSION_MINOR}")
set(CPACK_MODULE_PATH ${PROJECT_SOURCE_DIR}/packaging/windows)
# The names, versions and ids are the program's identity (identity/identity.cmake).
set(CPACK_PACKAGE_NAME ${QUARN_PACKAGE_NAME})
set(CPACK_PACKAGE_VENDOR "${QUARN_COMPANY}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME ${QUARN_PACKAGE_NAME}-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY ${QUARN_NAME})
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY ${QUARN_NAME})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_NSIS_PACKAGE_NAME "${QUARN_CHINESE_NAME} (${QUARN_NAME})")
# The name the pages use on a Windows of any language but Chinese, and the Chinese name alone.
set(CPACK_QUARN_ENGLISH_NAME ${QUARN_NAME})
set(CPACK_QUARN_CHINESE_NAME "${QUARN_CHINESE_NAME}")
set(CPACK_NSIS_DISPLAY_NAME "${CPACK_NSIS_PACKAGE_NAME} ${PROJECT_VERSION}")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_INSTALLED_ICON_NAME quarn.exe)
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/icons/quarn.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/icons/quarn.ico)
set(CPACK_QUARN_SIDE_PICTURE ${PROJECT_SOURCE_DIR}/icons/quarn-installer.bmp)
set(CPACK_QUARN_FILE_LIST installed-files.txt)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/windows/file_list.cmake)
get_target_property(CPACK_QUARN_RUNNING_MUTEX quarn QUARN_RUNNING_MUTEX)
# The values reach the installer script as written here, quotes and backslashes included.
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_NSIS_DEFINES "
  Target amd64-unicode
  VIProductVersion ${quarn_version_major}.${quarn_version_minor}.0.0
  VIAddVersionKey /LANG=2052 ProductName ${QUARN_PRODUCT_NAME}
  VIAddVersionKey /LANG=2052 ProductVersion ${PROJECT_VERSION}
  VIAddVersionKey /LANG=2052 FileVersion ${PROJECT_VERSION}
  VIAddVersionKey /LANG=2052 FileDescription '${CPACK_NSIS_DISPLAY_NAME} 安装程序'
  VIAddVersionKey /LANG=2052 CompanyName '${CPACK_PACKAGE_VENDOR}'
  VIAddVersionKey /LANG=2052 LegalCopyright 'Copyright (c) ${QUARN_COMPANY}, MIT License'")
set(CPACK_GENERATOR NSIS ZIP)
include(CPack)
