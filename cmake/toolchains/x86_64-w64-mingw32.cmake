# Cross build for 64-bit Windows with Debian's MinGW-w64 compilers. Test programs run under wine,
# so ctest works as on the build machine. Only the engine and its tests are built this way:
# -DQUARN_BUILD_UI=OFF.
include(${CMAKE_CURRENT_LIST_DIR}/x86_64-w64-mingw32-gcc.cmake)

# The C++ runtime, libgcc and winpthread linked in: the .exe needs no DLL beyond Windows' own.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/run-under-wine.sh)
