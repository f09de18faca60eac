# Helpers shared by every folder of the build.

# A plug-in module: a shared library whose one exported symbol is plugin_main.
function(formwright_add_module target)
  add_library(${target} MODULE ${ARGN})
  # Every module lands at the top of the build folder, where the runner's --modules finds it.
  set_target_properties(${target} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
  if(WIN32)
    # A DLL exports what is marked dllexport, and only plugin_main is. Planora loads the
    # module alone, so the C and C++ run times are linked in: the DLL needs none of
    # their DLLs, only the system's.
    target_link_options(${target} PRIVATE -static -static-libgcc -static-libstdc++)
  else()
    target_link_options(${target} PRIVATE
      "LINKER:--version-script=${PROJECT_SOURCE_DIR}/cmake/plugin.map"
      "LINKER:--no-undefined")
  endif()
endfunction()

# A GoogleTest executable registered with CTest.
function(formwright_add_test target)
  add_executable(${target} ${ARGN})
  target_link_libraries(${target} PRIVATE GTest::gtest GTest::gmock GTest::gtest_main)
  # A cross build lists its tests when they run, through the emulator, so that building
  # needs none.
  if(CMAKE_CROSSCOMPILING)
    set(discovery PRE_TEST)
  else()
    set(discovery POST_BUILD)
  endif()
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 DISCOVERY_MODE ${discovery}
    PROPERTIES ENVIRONMENT "FORMWRIGHT_BUILD_DIR=${PROJECT_BINARY_DIR};FORMWRIGHT_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()
