# Helpers shared by every folder of the build.

# A plug-in module: a shared library whose one exported symbol is plugin_main.
function(formwright_add_module target)
  add_library(${target} MODULE ${ARGN})
  # Every module lands at the top of the build folder, where the runner's --modules finds it.
  set_target_properties(${target} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
  target_link_options(${target} PRIVATE "LINKER:--version-script=${PROJECT_SOURCE_DIR}/cmake/plugin.map")
  # clang links the sanitizer run time into the host program only, which exports it to the
  # modules it loads; a sanitized module therefore leaves those symbols undefined.
  if(NOT (FORMWRIGHT_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang"))
    target_link_options(${target} PRIVATE "LINKER:--no-undefined")
  endif()
endfunction()

# A GoogleTest executable registered with CTest.
function(formwright_add_test target)
  add_executable(${target} ${ARGN})
  target_link_libraries(${target} PRIVATE GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "FORMWRIGHT_BUILD_DIR=${PROJECT_BINARY_DIR};FORMWRIGHT_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()
