#pragma once
// The one export of every module, in the form of each kind of module.

#include <cstdint>

#include "Callback.h"
#include "Records.h"

namespace Planora {

// A routine library: action -1 initialise, -2 terminate, 0 and up a routine index,
// -3 query, -4 acquire, -5 release. The argument is a parameter block pointer or a
// code; the slot is a word that Planora keeps for the module.
using LibraryEntryFn = int32_t(PN_CDECL*)(int32_t action, intptr_t argument, intptr_t* slot, HostCallback callback);

// A menu command.
using MenuEntryFn = int32_t(PN_CDECL*)(int32_t action, intptr_t argument, intptr_t* userData, HostCallback callback);

// A parametric object.
using ParametricEntryFn = int32_t(PN_CDECL*)(int32_t event, HostHandle object, intptr_t argument, intptr_t* userData,
                                             HostCallback callback);

// A tool.
using ToolEntryFn = int32_t(PN_CDECL*)(int32_t message, intptr_t argument1, intptr_t argument2, intptr_t* userData,
                                       HostCallback callback);

inline constexpr const char* kEntryPointName = "plugin_main";

}  // namespace Planora
