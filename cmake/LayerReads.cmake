# A library's build may read files of the tree when it is configured: the name lists its
# code checks against are read from headers and templates (cmake/NameListSource.cmake).
# No compiler sees such a read, so the include roots that keep each library from the
# headers above and beside it (formwright_include_root in cmake/Formwright.cmake) cannot
# refuse it. It is held to the rule of an include instead: the file, named from the
# tree's top, must be found in an include root the library's own files compile with, its
# own or one of a library it links; otherwise the configuration stops, naming both.

# The include folders a library's own files compile with: its own, and those its linked
# libraries give their users, down the links. Folders and links made by generator
# expressions are left out, but for $<BUILD_INTERFACE:...> and $<LINK_ONLY:...>.
#
#   formwright_library_include_folders(<library> <variable>)
function(formwright_library_include_folders library variable)
  set(folders "")
  set(seen "")
  set(pending ${library})
  while(pending)
    list(POP_FRONT pending target)
    if(target IN_LIST seen OR NOT TARGET ${target})
      continue()
    endif()
    list(APPEND seen ${target})
    set(folder_properties INTERFACE_INCLUDE_DIRECTORIES)
    set(link_properties INTERFACE_LINK_LIBRARIES)
    if(target STREQUAL library)
      list(APPEND folder_properties INCLUDE_DIRECTORIES)
      list(APPEND link_properties LINK_LIBRARIES)
    endif()
    foreach(property IN LISTS folder_properties)
      get_target_property(values ${target} ${property})
      foreach(value IN LISTS values)
        string(REGEX REPLACE "^\\$<BUILD_INTERFACE:(.*)>$" "\\1" value "${value}")
        if(value AND NOT value MATCHES "\\$<")
          list(APPEND folders "${value}")
        endif()
      endforeach()
    endforeach()
    foreach(property IN LISTS link_properties)
      get_target_property(values ${target} ${property})
      foreach(value IN LISTS values)
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" value "${value}")
        if(value AND NOT value MATCHES "\\$<" AND NOT value MATCHES "^::@")
          list(APPEND pending ${value})
        endif()
      endforeach()
    endforeach()
  endwhile()
  list(REMOVE_DUPLICATES folders)
  set(${variable} ${folders} PARENT_SCOPE)
endfunction()

# Stops the configuration when the library's build may not read one of the files.
#
#   formwright_check_configure_reads(LIBRARY <library> FILES <file>...)
function(formwright_check_configure_reads)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "LIBRARY" "FILES")
  if(NOT TARGET ${arg_LIBRARY})
    message(FATAL_ERROR "No library ${arg_LIBRARY} to read ${arg_FILES} for: name the library whose build reads them.")
  endif()
  formwright_library_include_folders(${arg_LIBRARY} folders)
  foreach(file IN LISTS arg_FILES)
    file(RELATIVE_PATH name "${PROJECT_SOURCE_DIR}" "${file}")
    set(found FALSE)
    if(NOT name MATCHES "^\\.\\./" AND NOT IS_ABSOLUTE "${name}")
      foreach(folder IN LISTS folders)
        if(EXISTS "${folder}/${name}")
          set(found TRUE)
          break()
        endif()
      endforeach()
    endif()
    if(NOT found)
      message(FATAL_ERROR
        "${arg_LIBRARY} reads ${name} when the build is configured, but no include root of its own or of a library it "
        "links shows that file: it belongs to a library above or beside ${arg_LIBRARY}, or to none. Let the library "
        "that owns the file read it.")
    endif()
  endforeach()
endfunction()
