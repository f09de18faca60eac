# The include-path check (CheckIncludePaths.cmake) tried on a small tree made here, so
# that the check on the real tree is known to refuse what it must: each case is a file
# holding one include and whether the check refuses it.
#
#   cmake -DCHECK=<CheckIncludePaths.cmake> -DWORK=<empty folder to use> -P IncludePathCases.cmake

cmake_minimum_required(VERSION 3.25)

# file, include, verdict
set(cases
  # Written from beside the including file, each reaches a header its library must not see.
  "Formwright/LayoutData/Relative.cpp" "\"../UI/LayoutDataAlerts.h\"" refused
  "Source/CLayerTraverser.cpp" "\"PLSExporter/CPLSScriptComposer.h\"" refused
  "Source/CodeWriting/Relative.cpp" "\"../PNFCExporter/CDDXExporter.h\"" refused
  # From the top, but a folder beside the file answers first.
  "modules/menu/Beside.cpp" "\"Source/Beside.h\"" refused
  "modules/menu/Source/Beside.h" "<cstdint>" allowed
  # Climbing out of a root, or past every root.
  "fuzz/Climbs.cpp" "<../include-roots/Source_own_files/Source/CNameTools.h>" refused
  "fuzz/Absolute.cpp" "\"/usr/include/stdio.h\"" refused
  "fuzz/Backslash.cpp" "\"PNFC\\Strings\\TXString.h\"" refused
  # The contract names its own headers by the bare name, and only they do.
  "planora/contract/Entry.h" "\"Callback.h\"" allowed
  "planora/contract/Callback.h" "<cstdint>" allowed
  "planora/contract/Services.h" "\"NotInTheSet.h\"" refused
  "planora/contract/Records.h" "\"../standin/Host.h\"" refused
  "planora/standin/Host.cpp" "\"Host.h\"" refused
  "planora/standin/Host.h" "\"planora/contract/Callback.h\"" allowed
  # The generated class's plug-in, and nothing else, names the headers it keeps beside it.
  "Source/PNFCExporter/tests/plugin/Run.cpp" "\"StdAfx.h\"" allowed
  "Source/PNFCExporter/tests/goldens/dialog.cpp" "\"PluginResource.h\"" allowed
  "Source/PNFCExporter/tests/plugin/Other.cpp" "\"GeneratedDialogs.h\"" refused
  "Source/PNFCExporter/Writer.cpp" "\"StdAfx.h\"" refused
)

file(REMOVE_RECURSE "${WORK}")
list(LENGTH cases field_count)
math(EXPR last "${field_count} - 1")
foreach(at RANGE 0 ${last} 3)
  math(EXPR include_at "${at} + 1")
  list(GET cases ${at} file)
  list(GET cases ${include_at} include)
  file(APPEND "${WORK}/${file}" "#include ${include}\n")
endforeach()

execute_process(COMMAND "${CMAKE_COMMAND}" -DTREE=${WORK} -P "${CHECK}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)

set(wrong "")
foreach(at RANGE 0 ${last} 3)
  math(EXPR include_at "${at} + 1")
  math(EXPR verdict_at "${at} + 2")
  list(GET cases ${at} file)
  list(GET cases ${include_at} include)
  list(GET cases ${verdict_at} verdict)
  string(FIND "${output}" "${file}: #include ${include}:" found)
  if(verdict STREQUAL "refused" AND found EQUAL -1)
    string(APPEND wrong "  ${file}: #include ${include} passed, and must be refused\n")
  elseif(verdict STREQUAL "allowed" AND NOT found EQUAL -1)
    string(APPEND wrong "  ${file}: #include ${include} was refused, and is allowed\n")
  endif()
endforeach()
if(result EQUAL 0)
  string(APPEND wrong "  the check passed a tree with walk-rounds in it\n")
endif()

if(wrong)
  message(FATAL_ERROR "The include-path check judged wrongly:\n${wrong}Its output:\n${output}")
endif()
message("Every case judged as it must be.")
