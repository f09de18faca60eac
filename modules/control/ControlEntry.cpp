// FormwrightControl's one export.

#include <type_traits>

#include "PNFC/PluginSupport/ParametricEntry.h"
#include "modules/control/CFormwrightElementApp.h"
#include "planora/contract/Entry.h"

PN_EXPORT int32_t PN_CDECL plugin_main(int32_t event, Planora::HostHandle object, intptr_t argument, intptr_t* userData,
                                       HostCallback callback) {
  // Passes every event, with its object, argument, user-data word and callback, to
  // RunParametricEntry, together with the module's factory and the kind's name.
  return PNFC::PluginSupport::RunParametricEntry(&CreateParametricApp, event, object, argument, userData, callback,
                                                 "Formwright Element Object");
}

// Breaks the build if plugin_main stops matching the entry type Planora calls.
static_assert(std::is_same_v<decltype(&plugin_main), Planora::ParametricEntryFn>);
