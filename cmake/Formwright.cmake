# Helpers shared by every folder of the build.

# Headers are named from the top of the tree ("PNFC/Strings/TXString.h"), but no target
# sees the whole tree: each library's include root in the build folder links to its own
# folder alone, and a target sees the roots of what it links. A layer that includes a
# header of a layer above it therefore does not compile. Layers, bottom up:
# planora/contract; PNFC; Formwright; Source; modules. The stand-in host and its runner
# stand on the contract alone.
function(formwright_include_root target visibility folder)
  string(MAKE_C_IDENTIFIER "${folder}" root_name)
  set(root "${PROJECT_BINARY_DIR}/include-roots/${root_name}")
  get_filename_component(parent "${root}/${folder}" DIRECTORY)
  file(MAKE_DIRECTORY "${parent}")
  if(NOT EXISTS "${root}/${folder}")
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${folder}" "${root}/${folder}" SYMBOLIC)
  endif()
  target_include_directories(${target} ${visibility} "${root}")
endfunction()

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
    target_link_options(${target} PRIVATE "LINKER:--version-script=${PROJECT_SOURCE_DIR}/cmake/plugin.map")
    # clang links the sanitizer run time into the host program only, which exports it to
    # the modules it loads; a sanitized module therefore leaves those symbols undefined.
    if(NOT (FORMWRIGHT_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang"))
      target_link_options(${target} PRIVATE "LINKER:--no-undefined")
    endif()
  endif()
endfunction()

# How a test program compiles. GoogleTest's and GoogleMock's headers cost more than most
# test files themselves, so each test program compiles them once, as a
# precompiled header, and its files in batches (one translation unit per batch), which
# also reads the tree's own headers once per batch. Test files therefore keep their
# file-local names distinct within their program.
function(formwright_test_compilation target)
  target_precompile_headers(${target} PRIVATE <gtest/gtest.h> <gmock/gmock.h>)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
endfunction()

# A GoogleTest executable registered with CTest.
function(formwright_add_test target)
  add_executable(${target} ${ARGN})
  target_link_libraries(${target} PRIVATE GTest::gtest GTest::gmock GTest::gtest_main)
  formwright_test_compilation(${target})
  # Temporary folders inside the build folder: two builds testing at once never share one,
  # and nothing of a test run is left in the system's temporary folder.
  set(temporary "${PROJECT_BINARY_DIR}/test-tmp")
  file(MAKE_DIRECTORY "${temporary}")
  if(CMAKE_CROSSCOMPILING)
    # A cross build lists its tests when they run, through the emulator (Wine, by way of
    # cmake/run-test-under-wine), so that building needs none. Windows programs under
    # Wine see this machine's root as drive Z:.
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 DISCOVERY_MODE PRE_TEST PROPERTIES ENVIRONMENT
      "FORMWRIGHT_BUILD_DIR=${PROJECT_BINARY_DIR};FORMWRIGHT_SOURCE_DIR=${PROJECT_SOURCE_DIR};TEST_TMPDIR=Z:${temporary}")
  else()
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 DISCOVERY_MODE POST_BUILD PROPERTIES ENVIRONMENT
      "FORMWRIGHT_BUILD_DIR=${PROJECT_BINARY_DIR};FORMWRIGHT_SOURCE_DIR=${PROJECT_SOURCE_DIR};TEST_TMPDIR=${temporary};TMPDIR=${temporary}")
  endif()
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
