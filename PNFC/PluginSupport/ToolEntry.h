#pragma once
// The entry point of a tool module: what plugin_main does with each tool message,
// around an application object made for that message alone.
//
// The tool keeps a small block from its initialise message to its terminate message;
// Planora holds the block's address in the tool's user-data word, and the block's first
// word carries the application's own data from one message to the next.

#include <cstdint>

#include "PNFC/Host/HostCallback.h"

namespace PNFC::PluginSupport {

class PNPluginToolApp;

// Makes the module's application object in memory from std::malloc (the dispatch runs
// its destructor and gives the memory back with std::free); null when there is none.
using ToolAppFactory = PNPluginToolApp* (*)();

// The per-tool block: the application's data word, then unused words up to 44 bytes
// (48 where the data word is 8 bytes wide).
struct ToolBlock {
  intptr_t applicationData;
  uint8_t unused[40];
};

// Runs one message on a new application object over the block; answers the message's answer.
int32_t DispatchToolMessage(ToolAppFactory create, int32_t message, intptr_t argument1, intptr_t argument2,
                            ToolBlock& block);

// Runs one plugin_main call: sets up the callback, the main service interface and two
// memory managers of the call's own; makes the block on message 1 and frees it on
// message 2; dispatches when there is a block; reports the primary manager under
// displayName; and puts everything back.
int32_t RunToolEntry(ToolAppFactory create, int32_t message, intptr_t argument1, intptr_t argument2, intptr_t* userData,
                     HostCallback callback, const char* displayName);

}  // namespace PNFC::PluginSupport
