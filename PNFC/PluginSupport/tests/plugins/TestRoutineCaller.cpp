// A module that runs a routine of another module by name through Planora, the way
// the menu and tool modules run the library's routines.

#include <type_traits>

#include "PNFC/Host/HostCallback.h"
#include "PNFC/PluginSupport/LibraryEntry.h"
#include "PNFC/PluginSupport/LibraryRoutineCall.h"
#include "PNFC/PluginSupport/PNPluginLibraryApp.h"
#include "PNFC/PluginSupport/tests/plugins/TestLibraryProtocol.h"
#include "PNFC/Strings/TXString.h"
#include "planora/contract/Entry.h"

namespace {

using PNFC::PluginSupport::PNPluginLibraryArgTable;

class CallerRoutine : public PNFC::PluginSupport::PNPluginLibraryRoutine {
 public:
  // Only action 0 does any work. A table without a parameter block has nowhere to put the report,
  // so the call is dropped.
  void Execute(int32_t routineIndex, PNPluginLibraryArgTable& request) override {
    if (routineIndex != 0) return;
    Planora::LibraryParameterBlock* block = request.GetParameterBlock();
    if (block == nullptr) return;
    // Cell 0's value holds the counted name of the routine to run.
    const TXString name(block->arguments[0].value);

    PNPluginLibraryArgTable arguments;
    // Caller cell i moves down to routine cell i − 1, so cells 1 to 9 fill cells 0 to 8. A cell of
    // kind 0 is left unset in the fresh table, and only the short of the others is copied.
    for (int i = 1; i < Planora::kLibraryArgumentCount; ++i)
      if (request.GetArgument(i).GetKind() != 0)
        arguments.GetArgument(i - 1).SetShort(request.GetArgument(i).GetShort());

    testlib::CallerReport report{};
    report.answer = PNFC::PluginSupport::CallLibraryRoutine(name.GetText(), arguments);
    // After the call, the fresh table's result cell shows whether the called routine wrote a
    // result back.
    report.ownResultKind = arguments.GetResult().GetKind();
    testlib::WriteCell(block->result, report);
  }
};

PNFC::PluginSupport::RoutineRegistration<CallerRoutine> gRegistration;

}  // namespace

// Every action Planora sends goes to the framework's library entry, under the name "Test Routine
// Caller".
PN_EXPORT int32_t PN_CDECL plugin_main(int32_t action, intptr_t argument, intptr_t* slot, HostCallback callback) {
  return PNFC::PluginSupport::RunLibraryEntry(action, argument, slot, callback, "Test Routine Caller");
}

// This check stops the build if plugin_main's signature drifts from the entry type Planora loads.
static_assert(std::is_same_v<decltype(&plugin_main), Planora::LibraryEntryFn>);
