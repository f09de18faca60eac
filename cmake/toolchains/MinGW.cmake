# Cross-compiling for Windows with Debian's mingw-w64, for the triple and the thread
# model (win32 or posix) that the including toolchain file sets in
# FORMWRIGHT_MINGW_TRIPLE and FORMWRIGHT_MINGW_THREADS.
set(CMAKE_SYSTEM_NAME Windows)

set(CMAKE_C_COMPILER ${FORMWRIGHT_MINGW_TRIPLE}-gcc-${FORMWRIGHT_MINGW_THREADS})
set(CMAKE_CXX_COMPILER ${FORMWRIGHT_MINGW_TRIPLE}-g++-${FORMWRIGHT_MINGW_THREADS})
set(CMAKE_RC_COMPILER ${FORMWRIGHT_MINGW_TRIPLE}-windres)

# Libraries, headers and packages come from the cross tree only (and from any root a
# preset adds, such as the cross-built pugixml and GoogleTest); programs from the machine.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${FORMWRIGHT_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Programs built here are linked with the C, C++ and threading run times inside, so
# they start without any of mingw's DLLs on the path (under Wine too).
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
