# Every include of the tree's code names its header from the tree's top
# ("PNFC/Strings/TXString.h"), so that the include roots alone decide which headers a
# library sees (formwright_include_root in cmake/Formwright.cmake). The compiler looks
# for a quoted include beside the including file before it tries any root: an include
# written from there ("../UI/LayoutDataAlerts.h", or "PLSExporter/CPLSScriptComposer.h"
# in a file of Source/) reaches a header the file's library must not see, and compiles.
#
#   cmake -DTREE=<top of the tree> -P tests/layers/CheckIncludePaths.cmake
#
# reads every C++ file in the tree's folders of code, prints each include that walks
# round the roots, one line each ("<file>: #include <name>: <why>"), and fails when there
# is one. Two kinds of file name their headers from beside themselves, and only these:
#  - the contract's headers name each other, and nothing else, by the bare file name:
#    planora/contract/ is one set of headers, which compiles wherever the set is put;
#  - the plug-in built from the generated C++ class (Source/PNFCExporter/tests/goldens/
#    and plugin/) includes the headers a plug-in keeps beside the class by the names the
#    export writes ("StdAfx.h", "PluginResource.h") and the class header's ("Dialog.h").

cmake_minimum_required(VERSION 3.25)

if(NOT IS_DIRECTORY "${TREE}")
  message(FATAL_ERROR "Give the top of the tree: -DTREE=<folder>")
endif()

set(code_folders PNFC Formwright Source planora modules fuzz)
list(JOIN code_folders "|" top_folders)
set(globs)
foreach(folder IN LISTS code_folders)
  list(APPEND globs "${TREE}/${folder}/*")
endforeach()
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${TREE}" ${globs})
list(FILTER files INCLUDE REGEX "\\.(h|hh|hpp|hxx|inl|ipp|inc|c|cc|cpp|cxx)$")
list(LENGTH files file_count)
if(file_count EQUAL 0)
  message(FATAL_ERROR "No C++ file in the folders of code below ${TREE}: nothing was checked.")
endif()

set(generated_plugin_headers StdAfx.h PluginResource.h Dialog.h)

set(walk_rounds 0)
foreach(file IN LISTS files)
  get_filename_component(folder "${TREE}/${file}" DIRECTORY)
  file(STRINGS "${TREE}/${file}" includes REGEX "^[ \t]*#[ \t]*(include|include_next|import)[ \t]*[\"<]")
  foreach(line IN LISTS includes)
    string(REGEX MATCH "^[ \t]*#[ \t]*[a-z_]+[ \t]*([\"<])([^\">]*)[\">]" _ "${line}")
    set(open "${CMAKE_MATCH_1}")
    set(name "${CMAKE_MATCH_2}")
    if(open STREQUAL "<")
      set(shown "<${name}>")
    else()
      set(shown "\"${name}\"")
    endif()

    set(why "")
    if(name MATCHES "\\\\")
      set(why "a backslash in the name")
    elseif(name MATCHES "^/" OR name MATCHES "^[A-Za-z]:")
      set(why "an absolute path")
    elseif(name MATCHES "(^|/)\\.\\.(/|$)")
      set(why "climbs out of the folder it is looked for in")
    elseif(open STREQUAL "\"")
      if(name MATCHES "^(${top_folders})/")
        if(EXISTS "${folder}/${name}")
          set(why "found beside the including file before any root")
        endif()
      elseif(file MATCHES "^planora/contract/[^/]+$" AND name MATCHES "^[^/]+$"
             AND EXISTS "${TREE}/planora/contract/${name}")
        # The contract naming a header of its own set.
      elseif(file MATCHES "^Source/PNFCExporter/tests/(goldens|plugin)/[^/]+$"
             AND name IN_LIST generated_plugin_headers)
        # The generated class's plug-in naming the headers it keeps beside the class.
      else()
        set(why "not named from the tree's top (${top_folders})")
      endif()
    endif()

    if(why)
      message("${file}: #include ${shown}: ${why}")
      math(EXPR walk_rounds "${walk_rounds} + 1")
    endif()
  endforeach()
endforeach()

if(walk_rounds GREATER 0)
  message(FATAL_ERROR "${walk_rounds} of the includes above walk round the include roots: "
                      "name the header from the tree's top, as \"PNFC/Strings/TXString.h\".")
endif()
message("${file_count} files checked: every include names its header from the tree's top.")
