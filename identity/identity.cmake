# The program's identity, written once: every file that names the program, its versions or its
# ids takes them from here. The top CMakeLists.txt reads this file before anything else, since the
# project's version is the file version; identity/CMakeLists.txt writes the header the C++ code and
# the Windows version record read (program_identity.h.in).

# The program's name: the title of the main window and of the About window, the installer's name
# on a Windows of any language but Chinese, the folder it installs into, the menu entry's name.
set(QUARN_NAME "Quarn")
# Its Chinese name: the description in the version record, the Start-menu entry, the installer's
# name on a Chinese Windows, the menu entry's and software centres' Chinese name.
set(QUARN_CHINESE_NAME "雨篷计算")

# The version the About window shows after its load step, and the text its version label is laid
# out with before that step replaces it. Neither is the file version.
set(QUARN_ABOUT_VERSION "0.1.a")
set(QUARN_ABOUT_LAID_OUT_VERSION "0.2a")

# The file and product version of the version record, of the Debian package and of the installer,
# and the day it was released, as the manual page and software centres date it (the changelog,
# which carries the version too, is checked against it: cmake/QuarnLinuxDocs.cmake).
set(QUARN_FILE_VERSION 1.00)
set(QUARN_RELEASE_DATE 2026-12-25)

# The names the executable's version record gives the program.
set(QUARN_INTERNAL_NAME "quarn2")
set(QUARN_PRODUCT_NAME "quarn")
# Who publishes it: the version record's company, the installer's publisher and registry folder.
set(QUARN_COMPANY "Quarn contributors")

# The ids: the Debian package and the file names of the installer and the zip; the menu entry's
# file (quarn.desktop) and the icon's name in the icon theme; the component software centres know.
set(QUARN_PACKAGE_NAME "quarn")
set(QUARN_DESKTOP_ID "quarn")
set(QUARN_APPSTREAM_ID "com.example.quarn")
