# 32-bit x86 Windows, the modules' own target.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(FORMWRIGHT_MINGW_TRIPLE i686-w64-mingw32)
# The modules start no thread: the win32 model's run time has no threading library
# that a DLL could come to need.
set(FORMWRIGHT_MINGW_THREADS win32)
include(${CMAKE_CURRENT_LIST_DIR}/MinGW.cmake)
