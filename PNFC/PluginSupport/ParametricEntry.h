#pragma once
// The entry point of a parametric module: what plugin_main does with each event that
// Planora sends for one object of the module's kind, around an application object
// made for that event alone.

#include <cstdint>

#include "PNFC/Host/HostCallback.h"
#include "PNFC/Records/RecordTypes.h"

namespace PNFC::PluginSupport {

class PNPluginParametricApp;

// Makes the module's application object on the object, in memory from std::malloc (the
// dispatch runs its destructor and gives the memory back with std::free); null when
// there is no memory for it.
using ParametricAppFactory = PNPluginParametricApp* (*)(HostObjectHandle object);

// Answers of the events whose answer the dispatch makes itself.
inline constexpr int32_t kParametricAnswerTaken = -8;

// Runs one event on a new application object. Without one the answer is 0 and the
// user data is left alone; otherwise the user data is what the object gives back.
int32_t DispatchParametricEvent(ParametricAppFactory create, int32_t event, HostObjectHandle object, intptr_t argument,
                                intptr_t* userData);

// Runs one plugin_main call: sets up the callback, the main service interface and two
// memory managers of the call's own, dispatches the event when both managers could be
// made, reports the primary manager under displayName, and puts everything back.
int32_t RunParametricEntry(ParametricAppFactory create, int32_t event, HostObjectHandle object, intptr_t argument,
                           intptr_t* userData, HostCallback callback, const char* displayName);

}  // namespace PNFC::PluginSupport
