// The dialog probe: a routine library whose routines run the framework's dialogs, so
// that scenarios can drive them as a user would. Each routine tells what came back in
// an information alert: the text "<dialog> closed <item>" and, as advice, the values
// it read or the trace of the framework's calls.

#include <type_traits>

#include "PNFC/PluginSupport/LibraryEntry.h"
#include "PNFC/PluginSupport/PNPluginLibraryApp.h"
#include "PNFC/UI/Alerts.h"
#include "PNFC/UI/CStandardEditTextBoxDlg.h"
#include "PNFC/UI/tests/plugin/ProbeDialogs.h"
#include "planora/contract/Entry.h"

namespace {

using PNFC::PluginSupport::PNPluginLibraryArgTable;

// Execute picks the case by these numbers, so a scenario refers to a routine by its number.
enum Routine : int32_t {
  kProtocol = 0,
  kTextEntryEmpty = 1,
  kTextEntryFilled = 2,
  kMissingLayout = 3,
  kMalformedLayout = 4,
  kLists = 5,
  kExchange = 6,
  kRaising = 7,
};

// The text is "<dialog> closed <n>", where n is the value RunDialogLayout returned.
void Report(const char* dialog, long closedWith, const TXString& advice) {
  TXString text;
  text.Format("%s closed %ld", dialog, closedWith);
  PNFC::PNUI::ShowInformationAlert(text, advice, false);
}

class ProbeRoutines : public PNFC::PluginSupport::PNPluginLibraryRoutine {
 public:
  int32_t Initialize() override { return 4; }
  // The pointer is stored and handed back unchanged.
  void SetUserData(void* data) override { userData_ = data; }
  void* GetUserData() override { return userData_; }

  void Execute(int32_t routineIndex, PNPluginLibraryArgTable&) override {
    switch (routineIndex) {
      case kProtocol: {
        dialogprobe::ProtocolDialog dialog;
        // The members are read after the run, so they hold whatever the last exchange left in
        // them.
        const long closedWith = dialog.RunDialogLayout();
        TXString values;
        values.Format("name=%s enabled=%d count=%ld | ", dialog.name_.GetText(), dialog.enabled_, dialog.count_);
        values.Append(dialog.Trace().GetText());
        Report("protocol", closedWith, values);
        return;
      }
      case kTextEntryEmpty:
      case kTextEntryFilled: {
        // Both routines use the same prompt and differ only in its starting text.
        PNFC::PNUI::CStandardEditTextBoxDlg prompt("Rename", "New name:", routineIndex == kTextEntryEmpty ? "" : "abc",
                                                   "Rename", "Keep");
        const long closedWith = prompt.RunDialogLayout();
        // The text is reported only on OK; on any other close the advice is an empty TXString.
        Report("text entry", closedWith, closedWith == PNFC::PNUI::kOK ? prompt.GetText() : TXString());
        return;
      }
      case kMissingLayout:
      case kMalformedLayout: {
        dialogprobe::ProtocolDialog dialog;
        // The layout is swapped before the run, and the trace shows which steps ran against the
        // missing or malformed layout.
        dialog.layout_ = routineIndex == kMissingLayout ? dialogprobe::kMissingLayout : dialogprobe::kMalformedLayout;
        Report("broken", dialog.RunDialogLayout(), dialog.Trace());
        return;
      }
      case kLists: {
        dialogprobe::ListsDialog dialog;
        const long closedWith = dialog.RunDialogLayout();
        TXString values;
        values.Format("size=%d pick=%d", dialog.size_, dialog.pick_);
        Report("lists", closedWith, values);
        return;
      }
      case kExchange: {
        dialogprobe::ExchangeDialog dialog;
        const long closedWith = dialog.RunDialogLayout();
        Report("exchange", closedWith, dialog.Values());
        return;
      }
      case kRaising: {
        dialogprobe::RaisingDialog dialog;
        const long closedWith = dialog.RunDialogLayout();
        Report("raising", closedWith, dialog.Trace());
        return;
      }
      // An unknown routine number returns without any alert.
      default:
        return;
    }
  }

 private:
  void* userData_ = nullptr;
};

// This is a namespace-scope object in the same file as plugin_main, so it is constructed before
// plugin_main can run.
PNFC::PluginSupport::RoutineRegistration<ProbeRoutines> gRegistration;

}  // namespace

PN_EXPORT int32_t PN_CDECL plugin_main(int32_t action, intptr_t argument, intptr_t* slot, HostCallback callback) {
  // Every action goes to RunLibraryEntry together with the library's display name.
  return PNFC::PluginSupport::RunLibraryEntry(action, argument, slot, callback, "Dialog Probe");
}

// The build fails if the signature of plugin_main stops matching the library entry type that
// Planora expects.
static_assert(std::is_same_v<decltype(&plugin_main), Planora::LibraryEntryFn>);
