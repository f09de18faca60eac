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
  # Temporary folders inside the build folder: two builds testing at once never share one.
  set(temporary "${PROJECT_BINARY_DIR}/test-tmp")
  file(MAKE_DIRECTORY "${temporary}")
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT
      "FORMWRIGHT_BUILD_DIR=${PROJECT_BINARY_DIR};FORMWRIGHT_SOURCE_DIR=${PROJECT_SOURCE_DIR};TEST_TMPDIR=${temporary};TMPDIR=${temporary}")
endfunction()

# A scenario (planora/runner/README.md) that planora-run runs against the built modules,
# as a user's work goes through Planora: scenarios/<name>.scenario of the calling folder,
# with a run folder of its own in the build folder.
function(formwright_add_scenario name)
  add_test(NAME scenario_${name}
    COMMAND planora-run --modules ${PROJECT_BINARY_DIR} --resources ${PROJECT_SOURCE_DIR}/resources
            --run-dir ${CMAKE_CURRENT_BINARY_DIR}/scenario-runs/${name}
            ${CMAKE_CURRENT_SOURCE_DIR}/scenarios/${name}.scenario)
endfunction()
