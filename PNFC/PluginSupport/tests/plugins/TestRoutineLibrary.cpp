// A routine library built on the framework's library entry, for the end-to-end tests
// of the entry: outstanding initialisations, memory managers, routines run by name.

#include <cstring>
#include <type_traits>

#include "PNFC/Host/HostCallback.h"
#include "PNFC/MemoryManager/MManager.h"
#include "PNFC/PluginSupport/LibraryEntry.h"
#include "PNFC/PluginSupport/LibraryRoutineCall.h"
#include "PNFC/PluginSupport/PNPluginLibraryApp.h"
#include "PNFC/PluginSupport/tests/plugins/TestLibraryProtocol.h"
#include "PNFC/Strings/TXString.h"
#include "planora/contract/Entry.h"

namespace {

using PNFC::PluginSupport::PNPluginLibraryArgTable;

class TestRoutines : public PNFC::PluginSupport::PNPluginLibraryRoutine {
 public:
  // The answer stays 8 until kSetInitializeBits replaces it, so by default Planora sees an
  // initialisation still outstanding.
  int32_t Initialize() override { return initializeBits_; }

  void SetUserData(void* data) override { userData_ = data; }
  void* GetUserData() override { return userData_; }

  void Execute(int32_t routineIndex, PNPluginLibraryArgTable& arguments) override {
    switch (routineIndex) {
      case testlib::kReport:
        // The report pairs the framework's count of outstanding initialisations with a copy of the
        // latest echo record.
        WriteResult(arguments, testlib::LibraryReport{PNFC::PluginSupport::OutstandingLibraryInitialisations(), echo_});
        break;
      case testlib::kSetInitializeBits:
        // Argument 0's short, widened to 32 bits, becomes what the next Initialize returns.
        initializeBits_ = arguments.GetArgument(0).GetShort();
        break;
      case testlib::kEcho:
        Echo(routineIndex, arguments);
        break;
      case testlib::kCallByName:
        CallByName(arguments);
        break;
      default:
        break;
    }
  }

 private:
  template <class Report>
  static void WriteResult(PNPluginLibraryArgTable& arguments, const Report& report) {
    if (Planora::LibraryParameterBlock* block = arguments.GetParameterBlock())
      testlib::WriteCell(block->result, report);
  }

  // Each echo adds one to the count and overwrites the index and the kinds and shorts of argument
  // cells 0 and 1.
  void Echo(int32_t routineIndex, PNPluginLibraryArgTable& arguments) {
    ++echo_.count;
    echo_.index = routineIndex;
    for (int i = 0; i < 2; ++i) {
      echo_.kinds[i] = arguments.GetArgument(i).GetKind();
      echo_.values[i] = arguments.GetArgument(i).GetShort();
    }
    const TXString served(12000, 1);
    // Zeroing first means a text shorter than the buffer leaves no characters from an earlier echo
    // behind.
    std::memset(echo_.servedText, 0, sizeof echo_.servedText);
    served.CopyToBuffer(echo_.servedText, sizeof echo_.servedText);
    // Argument 0's short is stored as the user-data pointer value: a short of 7 becomes the
    // address 7, which GetUserData hands back.
    userData_ = reinterpret_cast<void*>(static_cast<intptr_t>(echo_.values[0]));
    arguments.GetResult().SetShort(testlib::kEchoMark);
  }

  void CallByName(PNPluginLibraryArgTable& arguments) {
    using namespace PNFC::MemoryManager;
    // The manager is taken before the nested call so it can be compared with the installed one
    // afterwards.
    MManager* held = GetSecondaryMManager();
    PNPluginLibraryArgTable nested;
    nested.GetArgument(0).SetShort(arguments.GetArgument(0).GetShort());
    testlib::NestingReport report{};
    report.nestedAnswer = PNFC::PluginSupport::CallLibraryRoutine(testlib::kRoutineNames[testlib::kEcho], nested);
    // Only when the same manager is still installed is a 16-byte block allocated and freed.
    // Otherwise managerStillAllocates stays 0.
    report.sameSecondaryManager = gSecondaryMManager == held;
    if (report.sameSecondaryManager) {
      void* block = held->Allocate(16, "TestRoutineLibrary", __LINE__);
      report.managerStillAllocates = block != nullptr;
      held->Free(block);
    }
    // The record is copied after the nested call, so it already holds the echo that call ran.
    report.echo = echo_;
    WriteResult(arguments, report);
  }

  int32_t initializeBits_ = testlib::kDefaultInitializeBits;
  void* userData_ = nullptr;
  testlib::EchoRecord echo_{};
};

PNFC::PluginSupport::RoutineRegistration<TestRoutines> gRegistration;

}  // namespace

PN_EXPORT int32_t PN_CDECL plugin_main(int32_t action, intptr_t argument, intptr_t* slot, HostCallback callback) {
  return PNFC::PluginSupport::RunLibraryEntry(action, argument, slot, callback, "Test Routine Library");
}

// This check stops the build if plugin_main's signature drifts from the entry type Planora loads.
static_assert(std::is_same_v<decltype(&plugin_main), Planora::LibraryEntryFn>);
