# The check of the files a library's build reads when it is configured
# (cmake/LayerReads.cmake) tried on a small tree of layers made here, so that the check
# in the real build is known to refuse what it must: each case configures the tree with
# one library reading one file into a name list (cmake/NameListSource.cmake), and says
# whether the configuration must stop.
#
#   cmake -DFORMWRIGHT=<top of the tree> -DWORK=<empty folder to use> -P ConfigureReadCases.cmake

cmake_minimum_required(VERSION 3.25)

# The tree: a library work whose root holds its folder's own files, a core on it, and
# two writers on the core that see each other not; their folders inside the work's, as
# Source/ holds its writers.
set(tree "${WORK}/tree")
file(REMOVE_RECURSE "${WORK}")
foreach(file IN ITEMS Work/Own.h Work/Core/Core.h Work/Writer/Templates.h Work/Writer/tests/plugin/Prefix.h
                      Work/Other/Other.h)
  file(WRITE "${tree}/${file}" "// read when the tree is configured\n")
endforeach()
file(WRITE "${tree}/CMakeLists.txt" [=[
cmake_minimum_required(VERSION 3.25)
project(ConfigureReads NONE)
include(${FORMWRIGHT}/cmake/Formwright.cmake)
include(${FORMWRIGHT}/cmake/NameListSource.cmake)
add_library(work INTERFACE)
formwright_include_root(work INTERFACE Work OWN_FILES_ONLY)
add_library(core INTERFACE)
target_link_libraries(core INTERFACE work)
formwright_include_root(core INTERFACE Work/Core)
add_library(writer INTERFACE)
target_link_libraries(writer INTERFACE core)
formwright_include_root(writer INTERFACE Work/Writer)
add_library(other INTERFACE)
target_link_libraries(other INTERFACE core)
formwright_include_root(other INTERFACE Work/Other)
formwright_name_list_source(OUTPUT ${CMAKE_BINARY_DIR}/Names.cpp NAMESPACE Case FUNCTION Names DECLARED_IN Names.h
                            MADE_BY ConfigureReadCases.cmake LIBRARY ${READER}
                            READ_FROM ${CMAKE_SOURCE_DIR}/${READ} NAMES name)
]=])

# reader, file read, verdict
set(cases
  # A library's own files, its own root's subfolders included.
  writer Work/Writer/Templates.h allowed
  writer Work/Writer/tests/plugin/Prefix.h allowed
  # Down the layers, through each library linked.
  writer Work/Core/Core.h allowed
  writer Work/Own.h allowed
  core Work/Own.h allowed
  # Up a layer: the core reading a writer's templates, the work reading the core's.
  core Work/Writer/Templates.h refused
  work Work/Core/Core.h refused
  # Beside: one writer reading the other's.
  other Work/Writer/Templates.h refused
  # No library's file, and a file outside the tree.
  core CMakeLists.txt refused
  core ../Outside.h refused
)

set(wrong "")
list(LENGTH cases field_count)
math(EXPR last "${field_count} - 1")
foreach(at RANGE 0 ${last} 3)
  math(EXPR read_at "${at} + 1")
  math(EXPR verdict_at "${at} + 2")
  list(GET cases ${at} reader)
  list(GET cases ${read_at} read)
  list(GET cases ${verdict_at} verdict)
  execute_process(COMMAND "${CMAKE_COMMAND}" -S "${tree}" -B "${WORK}/build-${at}" -DFORMWRIGHT=${FORMWRIGHT}
                          -DREADER=${reader} -DREAD=${read}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  string(REGEX REPLACE "[ \t\r\n]+" " " said "${output}")
  if(verdict STREQUAL "allowed" AND NOT result EQUAL 0)
    string(APPEND wrong "${reader} reading ${read}: refused, but may read it:\n${output}\n")
  elseif(verdict STREQUAL "refused" AND result EQUAL 0)
    string(APPEND wrong "${reader} reading ${read}: configured, but may not read it\n")
  elseif(verdict STREQUAL "refused" AND NOT said MATCHES "${reader} reads [^ ]*${read} when the build is configured")
    string(APPEND wrong "${reader} reading ${read}: stopped, but not for the read:\n${output}\n")
  endif()
endforeach()

if(wrong)
  message(FATAL_ERROR "The check of configure-time reads decides wrongly:\n${wrong}")
endif()
math(EXPR case_count "${field_count} / 3")
message(STATUS "The check of configure-time reads decides all ${case_count} cases as it must.")
