# Run by CPack once the program's folder is staged for the installer: writes the list of its files
# (one path a line, relative to the folder, Windows' separators and line ends) beside the staged
# folder. The installer carries the list, leaves it in the installed folder and reads the installed
# version's to find the files an upgrade no longer has.
if(CPACK_GENERATOR STREQUAL "NSIS")
  file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${CPACK_TEMPORARY_DIRECTORY}"
    "${CPACK_TEMPORARY_DIRECTORY}/*")
  list(SORT files)
  list(TRANSFORM files REPLACE "/" "\\\\")
  list(TRANSFORM files APPEND "\r\n")
  list(JOIN files "" text)
  file(WRITE "${CPACK_TOPLEVEL_DIRECTORY}/${CPACK_QUARN_FILE_LIST}" "${text}")
endif()
