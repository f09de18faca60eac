// A plug-in built from the C++ dialog classes the export writes for the fixture
// layouts, exactly as the golden files hold them. It compiles only if the generated
// code compiles against the framework, and it links only if every name the code uses
// is the framework's.
//
// Routine 0 runs the dialog of the layout with every control type, routine 1 the one
// of the containers, routine 2 the empty layout's.

#include <type_traits>

#include "PNFC/PluginSupport/LibraryEntry.h"
#include "PNFC/PluginSupport/PNPluginLibraryApp.h"
#include "PNFC/PluginSupport/PNPluginLibraryRoutine.h"
#include "Source/PNFCExporter/tests/plugin/GeneratedDialogs.h"
#include "planora/contract/Entry.h"

namespace {

class CRunGeneratedDialog : public PNFC::PluginSupport::PNPluginLibraryRoutine {
 public:
  void Execute(int32_t routineIndex, PNFC::PluginSupport::PNPluginLibraryArgTable&) override {
    switch (routineIndex) {
      case 0:
        RunEveryTypeDialog();
        break;
      case 1:
        RunContainersDialog();
        break;
      case 2:
        RunEmptyDialog();
        break;
      default:
        break;
    }
  }
};

PNFC::PluginSupport::RoutineRegistration<CRunGeneratedDialog> gRegistration;

}  // namespace

PN_EXPORT int32_t PN_CDECL plugin_main(int32_t action, intptr_t argument, intptr_t* slot, HostCallback callback) {
  return PNFC::PluginSupport::RunLibraryEntry(action, argument, slot, callback, "Generated Dialogs");
}

static_assert(std::is_same_v<decltype(&plugin_main), Planora::LibraryEntryFn>);
