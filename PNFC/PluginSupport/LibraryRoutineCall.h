#pragma once
// The caller's side of a routine library: asks Planora to run a routine by name.

#include <cstdint>

#include "PNFC/PluginSupport/PNPluginLibraryArgTable.h"
#include "PNFC/Strings/TXString.h"

namespace PNFC::PluginSupport {

// Planora's one-byte answer; callers compare it with 1 (the routine ran).
uint8_t CallLibraryRoutine(const char* routineName, PNPluginLibraryArgTable& arguments);

// Runs the routine for a user's command. When Planora did not run it (no loaded library
// binds the name), the command would seem to do nothing: a critical alert tells the
// user, its text notRunText followed by the routine's name. True when the routine ran.
bool RunLibraryRoutineOrTell(const char* routineName, PNPluginLibraryArgTable& arguments, const TXString& notRunText,
                             const TXString& notRunAdvice);

}  // namespace PNFC::PluginSupport
