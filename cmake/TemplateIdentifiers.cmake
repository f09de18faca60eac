include(${CMAKE_CURRENT_LIST_DIR}/NameListSource.cmake)

# The names the generated code's own lines declare and use, read from the header of its
# line templates when the build is configured: a list kept by hand beside the templates
# misses a name that a template edit adds, and this one cannot.
#
#   formwright_template_identifiers(OUTPUT <source> NAMESPACE <namespace> FUNCTION <name>
#                                   DECLARED_IN <header> LIBRARY <library> TEMPLATES <header>)
#
# writes a C++ source of the library (cmake/NameListSource.cmake), the one whose code
# the templates are, that defines <namespace>::<name>() answering every identifier of the templates' code, sorted and each once. Only the
# texts of the templates are read, the string literals of the header, each one line of
# generated code; the header's own comments are not. Left out of a template's text:
#  - the comment the generated line carries (from "//" on), prose a user reads, so that
#    no plain word of it becomes a name the layout may not use;
#  - a text in quotes within it (an included file's name), which is no identifier;
#  - a preprocessor directive's word ("#define", "#include") and a pragma with its
#    operands, which no macro of the file can touch;
#  - every word a format placeholder (%s, %d) stands in, through a dot as well
#    ("f%sIndex", "C%s", "%s.h"): the layout's names make it, not the template;
#  - numbers.
# A block comment or two texts that the compiler would join stop the configuration,
# since a word could then be read in pieces or not at all.
function(formwright_template_identifiers)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "OUTPUT;NAMESPACE;FUNCTION;DECLARED_IN;LIBRARY;TEMPLATES" "")
  file(READ "${arg_TEMPLATES}" text)
  # CMake lists split at ";" and keep what stands in brackets together: neither may
  # remain in the text split below.
  string(REPLACE ";" " " text "${text}")
  string(REGEX REPLACE "[][]" " " text "${text}")
  # Comments and literals in the order they stand, so that a "//" inside a literal is
  # read as part of it and a quote inside a comment is not read as a literal.
  string(REGEX MATCHALL "//[^\n]*|/\\*|\"([^\"\\\\\n]|\\\\.)*\"" pieces "${text}")
  set(names "")
  set(cursor 0)
  set(literal_end -1)
  foreach(piece IN LISTS pieces)
    if(piece STREQUAL "/*")
      message(FATAL_ERROR "${arg_TEMPLATES}: a block comment; templates are read past line comments only")
    endif()
    string(SUBSTRING "${text}" ${cursor} -1 rest)
    string(FIND "${rest}" "${piece}" offset)
    math(EXPR start "${cursor} + ${offset}")
    string(LENGTH "${piece}" length)
    math(EXPR cursor "${start} + ${length}")
    if(NOT piece MATCHES "^\"")
      continue()
    endif()
    if(literal_end GREATER_EQUAL 0)
      math(EXPR between "${start} - ${literal_end}")
      string(SUBSTRING "${text}" ${literal_end} ${between} gap)
      string(REGEX REPLACE "//[^\n]*" "" gap "${gap}")
      if(gap MATCHES "^[ \t\r\n]*$")
        message(FATAL_ERROR "${arg_TEMPLATES}: two texts joined before ${piece}; write a template as one literal")
      endif()
    endif()
    set(literal_end ${cursor})
    string(REGEX REPLACE "^\"(.*)\"$" "\\1" line "${piece}")
    string(REPLACE "\\t" " " line "${line}")
    string(REGEX REPLACE "\\\\\"[^\\\\]*\\\\\"" " " line "${line}")
    string(REGEX REPLACE "//.*" "" line "${line}")
    string(REGEX REPLACE "#[ \t]*pragma.*" "" line "${line}")
    string(REGEX REPLACE "#[ \t]*[A-Za-z]+" " " line "${line}")
    string(REGEX MATCHALL "[A-Za-z0-9_%.]+" words "${line}")
    foreach(word IN LISTS words)
      if(word MATCHES "%")
        continue()
      endif()
      string(REPLACE "." ";" parts "${word}")
      foreach(part IN LISTS parts)
        if(part MATCHES "^[A-Za-z_]")
          list(APPEND names "${part}")
        endif()
      endforeach()
    endforeach()
  endforeach()
  if(NOT names)
    message(FATAL_ERROR "${arg_TEMPLATES}: no identifier read from its templates")
  endif()
  formwright_name_list_source(OUTPUT "${arg_OUTPUT}" NAMESPACE ${arg_NAMESPACE} FUNCTION ${arg_FUNCTION}
                              DECLARED_IN "${arg_DECLARED_IN}" MADE_BY TemplateIdentifiers.cmake LIBRARY ${arg_LIBRARY}
                              READ_FROM "${arg_TEMPLATES}" NAMES ${names})
endfunction()
