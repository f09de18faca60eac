# Lists the tests of each GoogleTest program of the build and fails, naming the program
# and the suite, when a parameterised case's parameter prints as its raw bytes
# ("GetParam() = 56-byte object <7D-D0 ...>"), as it does in every failure of the case
# too: a case struct needs a PrintTo beside it.
#
#   cmake -DPROGRAMS=<file> -P CheckPrintedParameters.cmake
#
# The file, written by CMake, sets EMULATOR (empty unless the build is a cross build) and
# appends to PROGRAMS_LISTED pairs of a target's name and its program.

cmake_minimum_required(VERSION 3.25)

if(NOT EXISTS "${PROGRAMS}")
  message(FATAL_ERROR "No list of test programs at \"${PROGRAMS}\".")
endif()
set(EMULATOR "")
set(PROGRAMS_LISTED "")
include("${PROGRAMS}")
# A list that names nothing checks nothing: it must never pass for a check.
if(NOT PROGRAMS_LISTED)
  # The path on a line of its own, indented: CMake prints such a line as it stands and
  # wraps the others, wherever a long path would break them.
  message(FATAL_ERROR "The list names no test program, so nothing was checked:\n  ${PROGRAMS}")
endif()

set(faults "")
set(checked 0)
list(LENGTH PROGRAMS_LISTED count)
math(EXPR last "${count} - 1")
foreach(at RANGE 0 ${last} 2)
  math(EXPR pathAt "${at} + 1")
  list(GET PROGRAMS_LISTED ${at} target)
  list(GET PROGRAMS_LISTED ${pathAt} program)
  if(NOT EXISTS "${program}")
    list(APPEND faults "${target}: not built (${program})")
    continue()
  endif()
  execute_process(COMMAND ${EMULATOR} "${program}" --gtest_list_tests
                  RESULT_VARIABLE status OUTPUT_VARIABLE listing ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    list(APPEND faults "${target}: listing its tests failed (${status}): ${errors}")
    continue()
  endif()
  # Only the suites' names and the bytes' mark are read: the characters CMake's lists
  # take for their own go first.
  foreach(special ";" "[" "]" "\\")
    string(REPLACE "${special}" "_" listing "${listing}")
  endforeach()
  string(REPLACE "\r" "" listing "${listing}")
  string(REPLACE "\n" ";" lines "${listing}")
  set(suite "")
  set(reported "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^([^ ].*)\\.$")
      set(suite "${CMAKE_MATCH_1}")
    elseif(line MATCHES "# GetParam\\(\\) = [0-9]+-byte object <" AND NOT suite IN_LIST reported)
      list(APPEND reported "${suite}")
      list(APPEND faults "${target}: ${suite} prints its parameter as raw bytes")
    endif()
  endforeach()
  math(EXPR checked "${checked} + 1")
endforeach()

if(faults)
  list(JOIN faults "\n  " told)
  message(FATAL_ERROR "A parameterised case must print as what it is, not as its bytes:\n  ${told}")
endif()
message(STATUS "${checked} test programs list every parameter readably.")
