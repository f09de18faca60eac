# 64-bit x86 Windows. This build's programs run here under Wine (wine64), the
# emulator through which CTest runs the tests and lists them.
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(FORMWRIGHT_MINGW_TRIPLE x86_64-w64-mingw32)
# GoogleTest waits on std::mutex, which this compiler has in the posix model only;
# its threading library is linked in statically like the rest of the run time.
set(FORMWRIGHT_MINGW_THREADS posix)
include(${CMAKE_CURRENT_LIST_DIR}/MinGW.cmake)

# Debian's wine64 package installs the loader outside the path; the wine package
# adds a wine64 on it.
find_program(FORMWRIGHT_WINE64 NAMES wine64 PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(FORMWRIGHT_WINE64)
  # Through the script that tells Wine's own start-up deaths from a test's failure.
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../run-test-under-wine ${FORMWRIGHT_WINE64})
endif()
