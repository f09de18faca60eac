#pragma once
// The entry point of a routine library: what plugin_main does with each of
// Planora's library actions, around the module's PNPluginLibraryApp.

#include <cstdint>

#include "PNFC/Host/HostCallback.h"

namespace PNFC::PluginSupport {

class PNPluginLibraryApp;

// Library actions besides initialise (-1), terminate (-2) and the routine indices.
inline constexpr int32_t kLibraryActionQuery = -3;
inline constexpr int32_t kLibraryActionAcquire = -4;
inline constexpr int32_t kLibraryActionRelease = -5;

// Answers of the hooks.
inline constexpr int32_t kLibraryAnswerNoResult = 12;
inline constexpr int32_t kLibraryAnswerNoArgument = 15;

// An initialise answer carrying this bit counts one outstanding initialisation;
// while any is outstanding, the memory managers outlive the call.
inline constexpr int32_t kKeepManagersBit = 8;

// Runs one plugin_main call of a routine library. displayName is reported to the
// memory managers at the end of every call that frees them. A call that Planora makes
// while another call of the module runs uses that call's managers and leaves them to it.
int32_t RunLibraryEntry(PNPluginLibraryApp& app, int32_t action, intptr_t argument, intptr_t* slot,
                        HostCallback callback, const char* displayName);
// The same around the module's own application object, gPluginLibraryApp().
int32_t RunLibraryEntry(int32_t action, intptr_t argument, intptr_t* slot, HostCallback callback,
                        const char* displayName);

// The count of outstanding initialisations of this module.
int32_t OutstandingLibraryInitialisations();

}  // namespace PNFC::PluginSupport
