# One include probe (formwright_include_probe in cmake/Formwright.cmake): builds the
# probe's target and judges how it went.
#
#   cmake -DSOURCE_DIR=<tree> -DBUILD_DIR=<build folder> -DTARGET=<probe's target>
#         -DHEADER=<header from the tree's top> [-DALLOWED=ON] -P RunIncludeProbe.cmake
#
# A probe passes only for its own reason: the header must be in the tree (a probe of a
# header renamed or removed would pass for not finding it, and try nothing), and then an
# allowed probe must compile and any other must fail because the compiler does not find
# that very header.

cmake_minimum_required(VERSION 3.25)

if(NOT EXISTS "${SOURCE_DIR}/${HEADER}" OR IS_DIRECTORY "${SOURCE_DIR}/${HEADER}")
  message(FATAL_ERROR "${HEADER} is not a header of the tree, so the probe tries nothing: "
                      "name one that is.")
endif()

# The compiler tells in the machine's language why it failed, and the probe reads its
# words: the build runs in the C locale, whose messages are the compiler's own English.
execute_process(COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C "${CMAKE_COMMAND}" --build "${BUILD_DIR}" --target "${TARGET}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)

if(ALLOWED)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${output}\n${TARGET} must compile: its library may include ${HEADER}.")
  endif()
  message("${TARGET} compiles: its library may include ${HEADER}.")
  return()
endif()

string(REGEX REPLACE "[][.*+?^$()|\\\\]" "\\\\\\0" header_pattern "${HEADER}")
# gcc: "<header>: No such file or directory"; clang: "'<header>' file not found".
if(result EQUAL 0)
  message(FATAL_ERROR "${output}\n${TARGET} compiles: its library sees ${HEADER}, which it must not.")
elseif(NOT output MATCHES "${header_pattern}(: No such file|' file not found)")
  message(FATAL_ERROR "${output}\n${TARGET} failed, but not for want of ${HEADER}: the probe tries nothing.")
endif()
message("${TARGET} does not find ${HEADER}, as it must not.")
