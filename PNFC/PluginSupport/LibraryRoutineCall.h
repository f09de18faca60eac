#pragma once
// The caller's side of a routine library: asks Planora to run a routine by name.

#include <cstdint>

#include "PNFC/PluginSupport/PNPluginLibraryArgTable.h"

namespace PNFC::PluginSupport {

// Planora's one-byte answer; callers compare it with 1 (the routine ran).
uint8_t CallLibraryRoutine(const char* routineName, PNPluginLibraryArgTable& arguments);

}  // namespace PNFC::PluginSupport
