# The documents of the Linux install, as Debian policy wants them in the package: the manual page
# quarn.1 and the changelog, compressed with gzip -9n (no file name or time in the header, so that
# two builds give the same bytes), and the copyright file in Debian's machine-readable format,
# written from LICENSE so that the licence text is kept in one place.
find_program(QUARN_GZIP gzip REQUIRED)
set(quarn_docs_dir ${PROJECT_BINARY_DIR}/packaging)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/LICENSE
  ${PROJECT_SOURCE_DIR}/packaging/copyright.in
  ${PROJECT_SOURCE_DIR}/packaging/changelog
  ${PROJECT_SOURCE_DIR}/packaging/quarn.1.in)

# gzip -9n of source into destination.
function(quarn_gzip source destination)
  execute_process(COMMAND ${QUARN_GZIP} -9n --stdout ${source}
    OUTPUT_FILE ${destination} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

# The changelog is history and stays as written, but its latest entry must be the package's version.
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/changelog quarn_latest_change LIMIT_COUNT 1)
string(REPLACE "." "\\." quarn_version_pattern "${PROJECT_VERSION}")
if(NOT quarn_latest_change MATCHES "^${QUARN_PACKAGE_NAME} \\(${quarn_version_pattern}\\) ")
  message(FATAL_ERROR "packaging/changelog begins with \"${quarn_latest_change}\", not with the "
    "entry of ${QUARN_PACKAGE_NAME} ${PROJECT_VERSION} (identity/identity.cmake)")
endif()

configure_file(${PROJECT_SOURCE_DIR}/packaging/quarn.1.in ${quarn_docs_dir}/quarn.1 @ONLY)
quarn_gzip(${quarn_docs_dir}/quarn.1 ${quarn_docs_dir}/quarn.1.gz)
quarn_gzip(${PROJECT_SOURCE_DIR}/packaging/changelog ${quarn_docs_dir}/changelog.gz)

# LICENSE is the MIT licence: a title, the copyright line, then the permission text. In the
# copyright file the text is indented by one space and an empty line is a lone point.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
if(NOT licence MATCHES "\nCopyright \\(c\\) ([^\n]+)\n\n(.*[^\n])\n*$")
  message(FATAL_ERROR "LICENSE has no copyright line followed by the licence text")
endif()
set(quarn_copyright "${CMAKE_MATCH_1}")
string(REPLACE "\n\n" "\n.\n" quarn_licence_text "${CMAKE_MATCH_2}")
string(REPLACE "\n" "\n " quarn_licence_text " ${quarn_licence_text}")
configure_file(${PROJECT_SOURCE_DIR}/packaging/copyright.in ${quarn_docs_dir}/copyright @ONLY)

install(FILES ${quarn_docs_dir}/quarn.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${quarn_docs_dir}/changelog.gz ${quarn_docs_dir}/copyright
  DESTINATION ${CMAKE_INSTALL_DOCDIR})
