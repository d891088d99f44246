# What the install checks share: the settings they are given, and findings gathered before a
# single report, so that one run names every fault.
#   quarn_require_settings(NAME...)   stops when one of the variables is not set
#   fail(TEXT)                        notes a finding
#   quarn_report(SUBJECT)             stops with every finding about SUBJECT, if there are any
function(quarn_require_settings)
  foreach(setting IN LISTS ARGN)
    if(NOT DEFINED ${setting})
      message(FATAL_ERROR "${setting} is not set")
    endif()
  endforeach()
endfunction()

set(failures "")
macro(fail text)
  string(APPEND failures "  ${text}\n")
endmacro()

macro(quarn_report subject)
  if(failures)
    message(FATAL_ERROR "${subject} is wrong:\n${failures}")
  endif()
endmacro()
