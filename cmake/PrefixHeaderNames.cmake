include(${CMAKE_CURRENT_LIST_DIR}/NameListSource.cmake)

# The names a prefix header gives every file that includes it, asked of the build's own
# compiler when the build is configured: a list kept by hand of what the C and C++
# libraries and the framework declare behind a header misses most of it, and differs
# from one library to the next.
#
#   formwright_prefix_header_names(LIBRARY <library> HEADER <prefix header>
#                                  NAMESPACE <namespace> DECLARED_IN <header>
#                                  MACROS <function> <source> GLOBALS <function> <source>)
#
# writes two C++ sources of the library (cmake/NameListSource.cmake): MACROS' function
# answers the macros defined once the header is read; GLOBALS' the names that the
# global namespace then declares or brings in through a using-directive, of every kind
# (functions, objects, types, class and enumeration tags, templates, enumerators,
# namespaces). The names of the implementation (two underscores, or one and a capital)
# are left out, as the language keeps them all.
#
# The header is compiled as the library's own files compile, with their include roots
# (cmake/LayerReads.cmake), so it reaches no header its library may not see. Which
# names the global namespace holds, the compiler tells by where it refuses a probe: every
# identifier of the header's preprocessed text that names no macro is looked up once as
# "::name" (a using-declaration, and a namespace alias for namespaces) and declared once
# as an enumerator at the global scope, one line each; a lookup that finds the name, or
# a declaration that clashes with one, shows it is there. Only the line numbers of the
# compiler's complaints are read, not their words. A header the compiler cannot read
# stops the configuration, as does a complaint on any other line.
function(formwright_prefix_header_names)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "LIBRARY;HEADER;NAMESPACE;DECLARED_IN" "MACROS;GLOBALS")
  formwright_check_configure_reads(LIBRARY ${arg_LIBRARY} FILES ${arg_HEADER})
  formwright_library_include_folders(${arg_LIBRARY} folders)
  set(compiler ${CMAKE_CXX_COMPILER} ${CMAKE_CXX_COMPILER_ARG1} ${CMAKE_CXX${CMAKE_CXX_STANDARD}_STANDARD_COMPILE_OPTION})
  if(CMAKE_CXX_COMPILER_TARGET)
    list(APPEND compiler "--target=${CMAKE_CXX_COMPILER_TARGET}")
  endif()
  if(CMAKE_SYSROOT)
    list(APPEND compiler "--sysroot=${CMAKE_SYSROOT}")
  endif()
  foreach(folder IN LISTS folders)
    list(APPEND compiler "-I${folder}")
  endforeach()
  set(work "${CMAKE_CURRENT_BINARY_DIR}/prefix-header-names")
  file(MAKE_DIRECTORY "${work}")
  get_filename_component(header_folder "${arg_HEADER}" DIRECTORY)
  get_filename_component(header_name "${arg_HEADER}" NAME)
  # The compiler's messages in one language whatever the machine's, for whoever reads them.
  set(run ${CMAKE_COMMAND} -E env LC_ALL=C)

  execute_process(COMMAND ${run} ${compiler} -x c++ -dM -E "${arg_HEADER}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE defined ERROR_VARIABLE complaints)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${arg_HEADER}: the compiler could not read it for its macros:\n${complaints}")
  endif()
  string(REGEX MATCHALL "#define [A-Za-z_][A-Za-z0-9_]*" macros "${defined}")
  list(TRANSFORM macros REPLACE "^#define " "")
  list(FILTER macros EXCLUDE REGEX "^(__|_[A-Z])")

  # Every header of the tree it includes is a dependency of the configuration, as the
  # header itself is: a name added to one configures the build again.
  execute_process(COMMAND ${run} ${compiler} -x c++ -MM -MT names "${arg_HEADER}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE dependencies ERROR_VARIABLE complaints)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${arg_HEADER}: the compiler could not list the headers it includes:\n${complaints}")
  endif()
  string(REGEX REPLACE "^names:" "" dependencies "${dependencies}")
  string(REPLACE "\\\n" " " dependencies "${dependencies}")
  separate_arguments(dependencies UNIX_COMMAND "${dependencies}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${dependencies})

  execute_process(COMMAND ${run} ${compiler} -x c++ -E -P "${arg_HEADER}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE text ERROR_VARIABLE complaints)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${arg_HEADER}: the compiler could not read it:\n${complaints}")
  endif()
  # The texts in quotes hold no names.
  string(REGEX REPLACE "\"([^\"\\\\\n]|\\\\.)*\"" " " text "${text}")
  string(REGEX REPLACE "'([^'\\\\\n]|\\\\.)*'" " " text "${text}")
  string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*" candidates "${text}")
  list(REMOVE_DUPLICATES candidates)
  list(FILTER candidates EXCLUDE REGEX "^(__|_[A-Z])")
  # A keyword is no name, and a macro would be replaced in the probe.
  set(keywords
    alignas alignof and and_eq asm auto bitand bitor bool break case catch char char8_t char16_t char32_t class
    compl concept const consteval constexpr constinit const_cast continue co_await co_return co_yield decltype
    default delete do double dynamic_cast else enum explicit export extern false float for friend goto if inline
    int long mutable namespace new noexcept not not_eq nullptr operator or or_eq private protected public register
    reinterpret_cast requires return short signed sizeof static static_assert static_cast struct switch template
    this thread_local throw true try typedef typeid typename union unsigned using virtual void volatile wchar_t
    while xor xor_eq import module)
  list(REMOVE_ITEM candidates ${keywords} ${macros})

  # The probe: line 1 reads the header; then per candidate its lookup, its lookup as a
  # namespace, and last (so that no lookup finds it) its declaration. The last line
  # looks up a name no header declares: refused, it shows the compiler read to the end.
  list(LENGTH candidates count)
  set(probe "#include \"${header_name}\"\n")
  set(lookups "")
  set(namespace_lookups "")
  set(declarations "")
  set(number 0)
  foreach(candidate IN LISTS candidates)
    string(APPEND lookups "namespace formwright_probe_${number} { using ::${candidate}; }\n")
    string(APPEND namespace_lookups "namespace formwright_probe_namespace_${number} = ::${candidate};\n")
    string(APPEND declarations "enum { ${candidate} };\n")
    math(EXPR number "${number} + 1")
  endforeach()
  set(end_of_probe "namespace formwright_probe_end { using ::formwright_probe_no_such_name; }\n")
  math(EXPR last_line "2 + 3 * ${count}")
  file(WRITE "${work}/probe.cpp" "${probe}${lookups}${namespace_lookups}${declarations}${end_of_probe}")
  set(limits -fmax-errors=0)
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    set(limits -ferror-limit=0)
  endif()
  execute_process(COMMAND ${run} ${compiler} -I${header_folder} -fsyntax-only -w ${limits} probe.cpp
                  WORKING_DIRECTORY "${work}" OUTPUT_VARIABLE complaints ERROR_VARIABLE complaints)
  string(REGEX MATCHALL "\nprobe\\.cpp:[0-9]+:" marks "\n${complaints}")
  foreach(mark IN LISTS marks)
    string(REGEX REPLACE "^\nprobe\\.cpp:([0-9]+):$" "\\1" line "${mark}")
    if(line LESS 2 OR line GREATER last_line)
      message(FATAL_ERROR "${arg_HEADER}: the compiler refused the probe of its names beyond the names themselves "
                          "(${work}/probe.cpp, line ${line}):\n${complaints}")
    endif()
    set(refused_${line} TRUE)
  endforeach()
  if(NOT refused_${last_line})
    message(FATAL_ERROR "${arg_HEADER}: the compiler did not read the probe of its names to its end "
                        "(${work}/probe.cpp):\n${complaints}")
  endif()

  set(globals "")
  set(number 0)
  foreach(candidate IN LISTS candidates)
    math(EXPR lookup_line "${number} + 2")
    math(EXPR namespace_line "${number} + 2 + ${count}")
    math(EXPR declaration_line "${number} + 2 + 2 * ${count}")
    if(NOT refused_${lookup_line} OR NOT refused_${namespace_line} OR refused_${declaration_line})
      list(APPEND globals ${candidate})
    endif()
    math(EXPR number "${number} + 1")
  endforeach()
  if(NOT macros OR NOT globals)
    message(FATAL_ERROR "${arg_HEADER}: no macro or no global name read")
  endif()

  list(GET arg_MACROS 0 macros_function)
  list(GET arg_MACROS 1 macros_source)
  list(GET arg_GLOBALS 0 globals_function)
  list(GET arg_GLOBALS 1 globals_source)
  foreach(kind IN ITEMS macros globals)
    formwright_name_list_source(OUTPUT "${${kind}_source}" NAMESPACE ${arg_NAMESPACE} FUNCTION ${${kind}_function}
                                DECLARED_IN "${arg_DECLARED_IN}" MADE_BY PrefixHeaderNames.cmake
                                LIBRARY ${arg_LIBRARY} READ_FROM ${arg_HEADER} NAMES ${${kind}})
  endforeach()
endfunction()
