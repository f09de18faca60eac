// Uuidmint's one export.

#include <type_traits>

#include "PNFC/PluginSupport/MenuEntry.h"
#include "modules/uuid/CUuidmintMenuCommand.h"
#include "planora/contract/Entry.h"

PN_EXPORT int32_t PN_CDECL plugin_main(int32_t action, intptr_t argument, intptr_t* userData, HostCallback callback) {
  // Passes everything to the framework's menu entry, which builds the command through
  // CreateMenuApp.
  return PNFC::PluginSupport::RunMenuEntry(&CreateMenuApp, action, argument, userData, callback, "Uuidmint Menu");
}

// Breaks the build if the export stops matching Planora's menu entry type.
static_assert(std::is_same_v<decltype(&plugin_main), Planora::MenuEntryFn>);
