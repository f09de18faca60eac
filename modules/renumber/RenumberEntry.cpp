// Formwright Renum's one export.

#include <type_traits>

#include "PNFC/PluginSupport/ToolEntry.h"
#include "modules/renumber/FWRenumbererTool.h"
#include "planora/contract/Entry.h"

// Passes every message, its arguments, the user-data slot and the callback to the shared runner,
// with CreateToolApp as the factory.
PN_EXPORT int32_t PN_CDECL plugin_main(int32_t message, intptr_t argument1, intptr_t argument2, intptr_t* userData,
                                       HostCallback callback) {
  return PNFC::PluginSupport::RunToolEntry(&CreateToolApp, message, argument1, argument2, userData, callback,
                                           "Formwright Renumberer Tool");
}

// Stops the build if this signature differs from the host's entry type.
static_assert(std::is_same_v<decltype(&plugin_main), Planora::ToolEntryFn>);
