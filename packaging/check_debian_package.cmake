# Builds the Debian package of the build in QUARN_BUILD_DIR into the empty folder QUARN_OUT and
# checks it as Debian and the software centres will: lintian reports no error and no warning,
# appstreamcli accepts the AppStream metadata with its pedantic hints on (without the network,
# so the screenshot's address is not fetched), and the changelog's latest entry and the metadata's
# latest release are the package's version; and that it recommends the package that holds Qt's
# Wayland platform plugin here.
#   cmake -DQUARN_BUILD_DIR=build -DQUARN_OUT=/tmp/deb -P check_debian_package.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/check_helpers.cmake)
quarn_require_settings(QUARN_BUILD_DIR QUARN_OUT)
foreach(tool lintian appstreamcli dpkg-deb dpkg gzip)
  find_program(tool_${tool} ${tool})
  if(NOT tool_${tool})
    message(FATAL_ERROR "${tool} not found: ./build.sh test installs it")
  endif()
endforeach()

# Runs a command that must succeed; its standard output lands in the variable output.
macro(run)
  execute_process(COMMAND ${ARGN}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${ARGN} failed:\n${output}${errors}")
  endif()
endmacro()

file(REMOVE_RECURSE ${QUARN_OUT})
run(${CMAKE_CPACK_COMMAND} -G DEB --config ${QUARN_BUILD_DIR}/CPackConfig.cmake -B ${QUARN_OUT})
file(GLOB deb ${QUARN_OUT}/*.deb)
list(LENGTH deb count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "cpack made ${count} packages in ${QUARN_OUT}, not one")
endif()

# lintian says on standard error that it runs as root; its findings go to standard output.
execute_process(COMMAND ${tool_lintian} --fail-on error,warning ${deb}
  RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE errors)
if(NOT status EQUAL 0 OR report MATCHES "(^|\n)[EW]: ")
  fail("lintian:\n${report}${errors}")
endif()

set(root ${QUARN_OUT}/root)
run(${tool_dpkg-deb} --extract ${deb} ${root})
execute_process(COMMAND ${tool_appstreamcli} validate-tree --pedantic --no-net ${root}
  RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE report)
# A pedantic hint alone leaves the status 0, yet it is a finding.
if(NOT status EQUAL 0 OR report MATCHES "(^|\n) *[EWIP]: ")
  fail("appstreamcli validate-tree:\n${report}")
endif()

run(${tool_dpkg-deb} --field ${deb} Version)
string(STRIP "${output}" version)
file(GLOB metainfo ${root}/usr/share/metainfo/*.metainfo.xml)
file(READ "${metainfo}" metadata)
if(NOT metadata MATCHES "<release version=\"([^\"]*)\"" OR NOT CMAKE_MATCH_1 STREQUAL version)
  fail("the latest release of the AppStream metadata is not ${version}")
endif()
run(${tool_gzip} -dc ${root}/usr/share/doc/quarn/changelog.gz)
if(NOT output MATCHES "^quarn \\(([^)]*)\\)" OR NOT CMAKE_MATCH_1 STREQUAL version)
  fail("the latest entry of the changelog is not ${version}")
endif()

# Without the plugin Quarn runs through Xwayland in a Wayland session, and does not start where
# there is no Xwayland.
execute_process(COMMAND ${tool_dpkg} -S */qt6/plugins/platforms/libqwayland-generic.so
  RESULT_VARIABLE status OUTPUT_VARIABLE owner ERROR_QUIET)
if(NOT status EQUAL 0 OR NOT owner MATCHES "^([^:,]+)")
  fail("no package here holds Qt's Wayland platform plugin: ./build.sh test installs qt6-wayland")
else()
  set(plugin_package ${CMAKE_MATCH_1})
  run(${tool_dpkg-deb} --field ${deb} Recommends)
  string(REGEX REPLACE "[ \n]" "" recommends "${output}")
  string(REPLACE "," ";" recommends "${recommends}")
  if(NOT plugin_package IN_LIST recommends)
    fail("the package does not recommend ${plugin_package}, which holds Qt's Wayland platform")
  endif()
endif()

quarn_report("The Debian package ${deb}")
message(STATUS "Debian package ${deb} passes lintian and appstreamcli")
