# Installs the build in QUARN_BUILD_DIR into the empty folder QUARN_PREFIX and checks the tree: the
# very files a desktop expects and nothing else, icons of the size their folder names, and a menu
# entry that desktop-file-validate accepts (when that tool is on the machine). What lintian and
# appstreamcli say of the same files is checked on the Debian package (check_debian_package.cmake).
#   cmake -DQUARN_BUILD_DIR=build -DQUARN_PREFIX=/tmp/tree -P check_install_tree.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/check_helpers.cmake)
quarn_require_settings(QUARN_BUILD_DIR QUARN_PREFIX)

file(REMOVE_RECURSE ${QUARN_PREFIX})
execute_process(
  COMMAND ${CMAKE_COMMAND} --install ${QUARN_BUILD_DIR} --prefix ${QUARN_PREFIX}
  RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${log}")
endif()

# Every file of the tree: path under the prefix, and for a PNG icon its width and height.
set(expected
  "bin/quarn" ""
  "share/applications/quarn.desktop" ""
  "share/metainfo/com.example.quarn.metainfo.xml" ""
  "share/man/man1/quarn.1.gz" ""
  "share/doc/quarn/copyright" ""
  "share/doc/quarn/changelog.gz" ""
  "share/icons/hicolor/scalable/apps/quarn.svg" ""
  "share/icons/hicolor/32x32/apps/quarn.png" "32"
  "share/icons/hicolor/64x64/apps/quarn.png" "64"
)
set(expected_paths "")
while(expected)
  list(POP_FRONT expected path pixels)
  list(APPEND expected_paths ${path})
  set(file ${QUARN_PREFIX}/${path})
  if(NOT EXISTS ${file})
    fail("missing: ${path}")
    continue()
  endif()
  if(pixels)
    # A PNG starts with its 8-byte signature and the IHDR chunk: width and height, 4 bytes each.
    file(READ ${file} header LIMIT 24 HEX)
    string(SUBSTRING "${header}" 0 16 signature)
    string(SUBSTRING "${header}" 32 8 width_hex)
    string(SUBSTRING "${header}" 40 8 height_hex)
    math(EXPR width "0x${width_hex}")
    math(EXPR height "0x${height_hex}")
    if(NOT signature STREQUAL "89504e470d0a1a0a")
      fail("not a PNG image: ${path}")
    elseif(NOT width EQUAL pixels OR NOT height EQUAL pixels)
      fail("${path} is ${width} x ${height} pixels, its folder says ${pixels} x ${pixels}")
    endif()
  endif()
endwhile()

file(GLOB_RECURSE installed RELATIVE ${QUARN_PREFIX} ${QUARN_PREFIX}/*)
foreach(path IN LISTS installed)
  if(NOT path IN_LIST expected_paths)
    fail("not part of the desktop install: ${path}")
  endif()
endforeach()

set(program ${QUARN_PREFIX}/bin/quarn)
if(EXISTS ${program} AND NOT IS_DIRECTORY ${program})
  file(READ ${program} magic LIMIT 4 HEX)
  if(NOT magic STREQUAL "7f454c46")
    fail("bin/quarn is not an executable")
  endif()
endif()

# The menu entry must start the installed program and name the installed icon.
set(entry ${QUARN_PREFIX}/share/applications/quarn.desktop)
if(EXISTS ${entry})
  file(STRINGS ${entry} lines ENCODING UTF-8)
  foreach(key_value "Exec=quarn" "Icon=quarn" "Name=Quarn" "Categories=Science;Engineering;")
    if(NOT key_value IN_LIST lines)
      fail("quarn.desktop lacks the line ${key_value}")
    endif()
  endforeach()
  foreach(key "Name\\[zh_CN\\]" "Comment\\[zh_CN\\]")
    if(NOT lines MATCHES "(^|;)${key}=")
      fail("quarn.desktop has no ${key} line")
    endif()
  endforeach()
  find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
  if(DESKTOP_FILE_VALIDATE)
    execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${entry}
      RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE report)
    if(NOT status EQUAL 0 OR NOT report STREQUAL "")
      fail("desktop-file-validate: ${report}")
    endif()
  else()
    message(STATUS "desktop-file-validate not found: the menu entry is checked by its keys only")
  endif()
endif()

quarn_report("The install tree in ${QUARN_PREFIX}")
message(STATUS "Install tree in ${QUARN_PREFIX} is complete")
