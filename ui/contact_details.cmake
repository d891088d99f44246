# The author's contact details, shown by the Author box and at the end of the About description.
# They are build-time settings so that a distributor can put in real ones, e.g.
#   cmake -DQUARN_AUTHOR_NAME=... -DQUARN_AUTHOR_PHONE=... -DQUARN_AUTHOR_EMAIL=... -DQUARN_AUTHOR_IM=...
# The defaults are placeholders that belong to no one: the program's name, the reserved
# domain example.com and numbers of zeros.
set(QUARN_AUTHOR_NAME "${QUARN_NAME}" CACHE STRING "Author's name, in the Author box")
set(QUARN_AUTHOR_PHONE "000-0000-0000" CACHE STRING "Author's phone number, in the Author box")
set(QUARN_AUTHOR_EMAIL "quarn@example.com" CACHE STRING "Author's e-mail address, in the About window")
set(QUARN_AUTHOR_IM "00000000" CACHE STRING "Author's instant-messaging number, in the About window")

# A backslash or a quote in a setting would otherwise end the C++ string early.
foreach(detail NAME PHONE EMAIL IM)
  string(REPLACE "\\" "\\\\" text "${QUARN_AUTHOR_${detail}}")
  string(REPLACE "\"" "\\\"" text "${text}")
  set(QUARN_AUTHOR_${detail}_TEXT "${text}")
endforeach()

configure_file(${CMAKE_CURRENT_LIST_DIR}/contact_details.h.in
  ${PROJECT_BINARY_DIR}/generated/ui/contact_details.h @ONLY)
# Included as "ui/contact_details.h", like the sources beside it.
target_include_directories(quarn_ui PUBLIC ${PROJECT_BINARY_DIR}/generated)
