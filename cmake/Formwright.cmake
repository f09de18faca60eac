# Helpers shared by every folder of the build.

# Headers are named from the top of the tree ("PNFC/Strings/TXString.h"), but no target
# sees the whole tree: each library's include root in the build folder links to its own
# folder alone, and a target sees the roots of what it links. A layer that includes a
# header of a layer above it therefore does not compile, as long as the header is named
# from the tree's top: the compiler looks for a quoted include beside the including file
# before any root, so every include names its header from the top (checked over every
# file by tests/layers/CheckIncludePaths.cmake). Layers, bottom up:
# planora/contract; PNFC; Formwright; Source (the library work; the XML serializer and
# the code-writing core; the PlanoScript writer and the C++ writer, which see each other
# not; the FormwrightLibrary module); modules. On the contract's other side the stand-in
# host stands on the contract (and pugixml) alone, and its runner on the stand-in.
#
# A root links the whole folder, its subfolders with it, unless OWN_FILES_ONLY is given:
# then the root holds a link to each file of the folder itself and none to its
# subfolders, for a library whose folder holds the folders of the libraries above it
# (Source/ and its writers). Such a root is made when the build is configured, and again
# when a file is added to or removed from the folder.
function(formwright_include_root target visibility folder)
  cmake_parse_arguments(PARSE_ARGV 3 arg "OWN_FILES_ONLY" "" "")
  string(MAKE_C_IDENTIFIER "${folder}" root_name)
  if(arg_OWN_FILES_ONLY)
    set(root "${PROJECT_BINARY_DIR}/include-roots/${root_name}_own_files")
    file(GLOB own_entries CONFIGURE_DEPENDS LIST_DIRECTORIES true "${PROJECT_SOURCE_DIR}/${folder}/*")
    file(REMOVE_RECURSE "${root}")
    file(MAKE_DIRECTORY "${root}/${folder}")
    foreach(entry IN LISTS own_entries)
      if(NOT IS_DIRECTORY "${entry}")
        get_filename_component(name "${entry}" NAME)
        file(CREATE_LINK "${entry}" "${root}/${folder}/${name}" SYMBOLIC)
      endif()
    endforeach()
  else()
    set(root "${PROJECT_BINARY_DIR}/include-roots/${root_name}")
    get_filename_component(parent "${root}/${folder}" DIRECTORY)
    file(MAKE_DIRECTORY "${parent}")
    if(NOT EXISTS "${root}/${folder}")
      file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${folder}" "${root}/${folder}" SYMBOLIC)
    endif()
  endif()
  target_include_directories(${target} ${visibility} "${root}")
endfunction()

# A check in CTest that the include roots keep a library from a header it must not see:
# a probe that includes the header alone, compiled as the library's own files compile
# (every include folder and definition they see, private ones too, and what the
# library's users see of it). It passes only when the header is in the tree and the
# compiler says that very header is not found, so a probe broken in any other way fails
# (tests/layers/RunIncludeProbe.cmake). With ALLOWED, the probe names a header the
# library may include and passes when it compiles: the control that shows the probes can
# compile at all. The probes are built by their tests, not with the tree, one at a time,
# since they build in the build folder.
function(formwright_include_probe name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "ALLOWED" "LIBRARY;HEADER" "")
  set(target include_probe_${name})
  set(source "${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp")
  file(CONFIGURE OUTPUT "${source}" CONTENT "#include \"${arg_HEADER}\"\n")
  add_library(${target} OBJECT EXCLUDE_FROM_ALL "${source}")
  foreach(kind IN ITEMS INCLUDE_DIRECTORIES COMPILE_DEFINITIONS COMPILE_OPTIONS)
    set(seen "$<TARGET_PROPERTY:${arg_LIBRARY},${kind}>" "$<TARGET_PROPERTY:${arg_LIBRARY},INTERFACE_${kind}>")
    set_property(TARGET ${target} APPEND PROPERTY ${kind} "$<REMOVE_DUPLICATES:${seen}>")
  endforeach()
  add_test(NAME include_probe_${name}
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DBUILD_DIR=${PROJECT_BINARY_DIR}
            -DTARGET=${target} -DHEADER=${arg_HEADER} -DALLOWED=${arg_ALLOWED}
            -P ${PROJECT_SOURCE_DIR}/tests/layers/RunIncludeProbe.cmake)
  set_tests_properties(include_probe_${name} PROPERTIES RESOURCE_LOCK build_folder)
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
# test files themselves, so they are compiled once for the whole build, as a precompiled
# header that every test program reuses (one per program would cost a compilation each
# and, at over 100 MB apiece, most of the build folder); and each program compiles its
# files in batches (one translation unit per batch), which also reads the tree's own
# headers once per batch. Test files therefore keep their file-local names distinct
# within their program. The header is made by a program of its own that does nothing,
# compiled as the test programs are (a position-independent executable, linked to
# GoogleTest), since a precompiled header serves only compilations with its options.
function(formwright_test_compilation target)
  if(NOT TARGET formwright_test_headers)
    add_executable(formwright_test_headers ${PROJECT_SOURCE_DIR}/cmake/TestHeaders.cpp)
    target_link_libraries(formwright_test_headers PRIVATE GTest::gtest GTest::gmock)
    target_precompile_headers(formwright_test_headers PRIVATE <gtest/gtest.h> <gmock/gmock.h>)
  endif()
  target_precompile_headers(${target} REUSE_FROM formwright_test_headers)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
endfunction()

# A GoogleTest executable registered with CTest.
function(formwright_add_test target)
  add_executable(${target} ${ARGN})
  # Every test program, for the checks of what all of them list (tests/listing).
  set_property(GLOBAL APPEND PROPERTY FORMWRIGHT_TEST_PROGRAMS ${target})
  target_link_libraries(${target} PRIVATE GTest::gtest GTest::gmock GTest::gtest_main)
  formwright_test_compilation(${target})
  # Temporary folders inside the build folder: two builds testing at once never share one,
  # and nothing of a test run is left in the system's temporary folder.
  set(temporary "${PROJECT_BINARY_DIR}/test-tmp")
  file(MAKE_DIRECTORY "${temporary}")
  # A parameterised test's case is listed by the name its suite gives it, never by the
  # printed value of its parameter: that is for reading (tests/listing sees that no case
  # prints as its raw bytes), quoted texts, blanks and all.
  if(CMAKE_CROSSCOMPILING)
    # A cross build lists its tests when they run, through the emulator (Wine, by way of
    # cmake/run-test-under-wine), so that building needs none. Windows programs under
    # Wine see this machine's root as drive Z:.
    gtest_discover_tests(${target} NO_PRETTY_VALUES DISCOVERY_TIMEOUT 60 DISCOVERY_MODE PRE_TEST PROPERTIES ENVIRONMENT
      "FORMWRIGHT_BUILD_DIR=${PROJECT_BINARY_DIR};FORMWRIGHT_SOURCE_DIR=${PROJECT_SOURCE_DIR};TEST_TMPDIR=Z:${temporary}")
  else()
    gtest_discover_tests(${target} NO_PRETTY_VALUES DISCOVERY_TIMEOUT 60 DISCOVERY_MODE POST_BUILD PROPERTIES ENVIRONMENT
      "FORMWRIGHT_BUILD_DIR=${PROJECT_BINARY_DIR};FORMWRIGHT_SOURCE_DIR=${PROJECT_SOURCE_DIR};TEST_TMPDIR=${temporary};TMPDIR=${temporary}")
  endif()
endfunction()

# A scenario (planora/runner/README.md) that planora-run runs against the built modules,
# as a user's work goes through Planora: scenarios/<name>.scenario of the calling folder,
# with a run folder of its own in the build folder, as the test scenario_<name>.
#
#   formwright_add_scenario(<name> [TEST <test name>] [FILE <scenario file>]
#                           [MODULES <folder of modules>])
#
# TEST names the test otherwise; FILE is another scenario file (relative to the calling
# folder); MODULES another folder of modules than the build's, for a module built apart
# for its scenario.
function(formwright_add_scenario name)
  cmake_parse_arguments(PARSE_ARGV 1 scenario "" "TEST;FILE;MODULES" "")
  if(scenario_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "formwright_add_scenario(${name}): unknown arguments ${scenario_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT scenario_TEST)
    set(scenario_TEST scenario_${name})
  endif()
  if(NOT scenario_FILE)
    set(scenario_FILE scenarios/${name}.scenario)
  endif()
  if(NOT scenario_MODULES)
    set(scenario_MODULES ${PROJECT_BINARY_DIR})
  endif()
  cmake_path(ABSOLUTE_PATH scenario_FILE BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
  add_test(NAME ${scenario_TEST}
    COMMAND planora-run --modules ${scenario_MODULES} --resources ${PROJECT_SOURCE_DIR}/resources
            --run-dir ${CMAKE_CURRENT_BINARY_DIR}/scenario-runs/${name} ${scenario_FILE})
endfunction()
