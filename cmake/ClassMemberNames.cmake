include(${CMAKE_CURRENT_LIST_DIR}/NameListSource.cmake)

# The names that classes of the framework declare as their members, read from their
# headers when the build is configured: a list that code keeps by hand misses a member
# added later, and this one cannot. The headers are dependencies of the configuration,
# so a change to them configures the build again.
#
#   formwright_class_member_names(OUTPUT <source> NAMESPACE <namespace> FUNCTION <name>
#                                 DECLARED_IN <header> LIBRARY <library>
#                                 HEADERS <header>... CLASSES <class>...)
#
# writes a C++ source of the library (cmake/NameListSource.cmake) that defines
# <namespace>::<name>(), as the header DECLARED_IN declares it
# (std::span<const char* const> <name>()), answering the member names of
# every class named (constructors, operations, data members, nested types), sorted and
# each once. A member is the name a declaration of the class's body declares: the name
# before the first "(" of the declaration, or else its last name before any "=". What
# the bodies of inline operations and of nested types hold is not looked at. Comments
# are skipped; a header with a block comment, a class not found or a class without
# members stops the configuration, so no name goes missing unnoticed.
function(formwright_class_member_names)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "OUTPUT;NAMESPACE;FUNCTION;DECLARED_IN;LIBRARY" "HEADERS;CLASSES")
  set(names "")
  set(found_classes "")
  foreach(header IN LISTS arg_HEADERS)
    file(READ "${header}" text)
    string(REGEX REPLACE "//[^\n]*" "" text "${text}")
    if(text MATCHES "/\\*")
      message(FATAL_ERROR "${header}: a block comment; member names are read past line comments only")
    endif()
    # CMake lists split at ";" and keep what stands in brackets together: neither may
    # remain in the text split below.
    string(REPLACE ";" "`" text "${text}")
    string(REGEX REPLACE "[][]" "" text "${text}")
    foreach(class IN LISTS arg_CLASSES)
      string(REGEX MATCH "class[ \t\r\n]+${class}[ \t\r\n]*(:[^{`]*)?{" head "${text}")
      if(NOT head)
        continue()
      endif()
      list(APPEND found_classes ${class})
      string(FIND "${text}" "${head}" at)
      string(LENGTH "${head}" head_length)
      math(EXPR at "${at} + ${head_length}")
      string(SUBSTRING "${text}" ${at} -1 rest)
      # The body's own declarations, "`" after each; an inline body or a nested type
      # ends the declaration before it.
      string(REGEX MATCHALL "[{}]|[^{}]+" pieces "${rest}")
      set(depth 1)
      set(body "")
      foreach(piece IN LISTS pieces)
        if(piece STREQUAL "{")
          if(depth EQUAL 1)
            string(APPEND body "`")
          endif()
          math(EXPR depth "${depth} + 1")
        elseif(piece STREQUAL "}")
          math(EXPR depth "${depth} - 1")
          if(depth EQUAL 0)
            break()
          endif()
        elseif(depth EQUAL 1)
          string(APPEND body "${piece}")
        endif()
      endforeach()
      string(REGEX REPLACE "(public|protected|private)[ \t\r\n]*:([^:]|$)" "\\2" body "${body}")
      string(REGEX REPLACE "template[ \t\r\n]*<[^>]*>" "" body "${body}")
      string(REPLACE "`" ";" declarations "${body}")
      set(class_names "")
      foreach(declaration IN LISTS declarations)
        if(declaration MATCHES "([A-Za-z_][A-Za-z0-9_]*)[ \t\r\n]*\\(")
          list(APPEND class_names "${CMAKE_MATCH_1}")
        else()
          string(REGEX REPLACE "=.*" "" declared "${declaration}")
          if(declared MATCHES "([A-Za-z_][A-Za-z0-9_]*)[^A-Za-z0-9_]*$")
            list(APPEND class_names "${CMAKE_MATCH_1}")
          endif()
        endif()
      endforeach()
      # "operator=" leaves the keyword, which names no member.
      list(REMOVE_ITEM class_names operator)
      if(NOT class_names)
        message(FATAL_ERROR "${header}: no member names read from class ${class}")
      endif()
      list(APPEND names ${class_names})
    endforeach()
  endforeach()
  foreach(class IN LISTS arg_CLASSES)
    if(NOT class IN_LIST found_classes)
      message(FATAL_ERROR "class ${class} is declared in none of: ${arg_HEADERS}")
    endif()
  endforeach()
  formwright_name_list_source(OUTPUT "${arg_OUTPUT}" NAMESPACE ${arg_NAMESPACE} FUNCTION ${arg_FUNCTION}
                              DECLARED_IN "${arg_DECLARED_IN}" MADE_BY ClassMemberNames.cmake LIBRARY ${arg_LIBRARY}
                              READ_FROM ${arg_HEADERS} NAMES ${names})
endfunction()
