// FormwrightLibrary's one export.

#include "PNFC/PluginSupport/LibraryEntry.h"
#include "PNFC/PluginSupport/PNPluginLibraryApp.h"
#include "Source/FormwrightLibrary/FormwrightRoutines.h"
#include "planora/contract/Entry.h"

#include <type_traits>

namespace {

// Namespace-scope object of the template RoutineRegistration, instantiated for
// CFormwrightRoutines.
PNFC::PluginSupport::RoutineRegistration<CFormwrightRoutines> gRegistration;

}  // namespace

// Forwards each call's arguments unchanged to RunLibraryEntry, with the library's name.
PN_EXPORT int32_t PN_CDECL plugin_main(int32_t action, intptr_t argument, intptr_t* slot, HostCallback callback) {
  return PNFC::PluginSupport::RunLibraryEntry(action, argument, slot, callback, "Formwright Library");
}

// Fails the build if plugin_main's signature stops matching Planora::LibraryEntryFn.
static_assert(std::is_same_v<decltype(&plugin_main), Planora::LibraryEntryFn>);
