include(${CMAKE_CURRENT_LIST_DIR}/LayerReads.cmake)

# Writes a C++ source that answers a list of names read from the tree when the build is
# configured, so the code that checks names against them can never fall behind what it
# was read from.
#
#   formwright_name_list_source(OUTPUT <source> NAMESPACE <namespace> FUNCTION <name>
#                               DECLARED_IN <header> MADE_BY <cmake file> LIBRARY <library>
#                               READ_FROM <file>... NAMES <name>...)
#
# defines <namespace>::<name>(), as the header DECLARED_IN declares it
# (std::span<const char* const> <name>()), answering the names sorted and each once; its
# first line says which cmake file read them from which files. The source belongs to the
# library named, whose build alone may read the files: a file its include roots do not
# show stops the configuration (cmake/LayerReads.cmake). The files read from are
# dependencies of the configuration, so a change to them configures the build again.
function(formwright_name_list_source)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "OUTPUT;NAMESPACE;FUNCTION;DECLARED_IN;MADE_BY;LIBRARY" "READ_FROM;NAMES")
  formwright_check_configure_reads(LIBRARY ${arg_LIBRARY} FILES ${arg_READ_FROM})
  set(names ${arg_NAMES})
  list(REMOVE_DUPLICATES names)
  list(SORT names)
  set(lines "")
  foreach(name IN LISTS names)
    string(APPEND lines "    \"${name}\",\n")
  endforeach()
  set(sources "")
  foreach(file IN LISTS arg_READ_FROM)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${file}")
    file(RELATIVE_PATH relative "${PROJECT_SOURCE_DIR}" "${file}")
    string(APPEND sources " ${relative}")
  endforeach()
  set(content "// Made when the build is configured (cmake/${arg_MADE_BY}) from${sources}.\n\n")
  string(APPEND content "#include \"${arg_DECLARED_IN}\"\n\nnamespace ${arg_NAMESPACE} {\n\nnamespace {\n\n")
  string(APPEND content "constexpr const char* kNames[] = {\n${lines}};\n\n}  // namespace\n\n")
  string(APPEND content "std::span<const char* const> ${arg_FUNCTION}() { return kNames; }\n\n")
  string(APPEND content "}  // namespace ${arg_NAMESPACE}\n")
  file(CONFIGURE OUTPUT "${arg_OUTPUT}" CONTENT "${content}" @ONLY)
endfunction()
