// The probe module's one export.

#include <type_traits>

#include "PNFC/MemoryManager/MManager.h"
#include "PNFC/PluginSupport/HostCallFrame.h"
#include "planora/contract/Entry.h"
#include "planora/standin/tests/plugin/ProbeActions.h"
#include "planora/standin/tests/plugin/ProbeProtocol.h"

namespace {

// Fresh managers for the call, the caller's back at its end, so a nested call
// cannot free the managers of the call it interrupted.
class CallManagers {
 public:
  CallManagers() { PNFC::MemoryManager::CreateMManagers(&savedPrimary_, &savedSecondary_); }
  ~CallManagers() { PNFC::MemoryManager::ReplaceMManagers(savedPrimary_, savedSecondary_); }
  CallManagers(const CallManagers&) = delete;
  CallManagers& operator=(const CallManagers&) = delete;

 private:
  PNFC::MemoryManager::MManager* savedPrimary_ = nullptr;
  PNFC::MemoryManager::MManager* savedSecondary_ = nullptr;
};

}  // namespace

PN_EXPORT int32_t PN_CDECL plugin_main(int32_t action, intptr_t argument, intptr_t* userData,
                                       Planora::HostCallback callback) {
  // Nothing escapes into Planora.
  try {
    PNFC::PluginSupport::HostCallFrame frame(callback);
    CallManagers managers;
    const bool takesBlock = action != probe::kActionInitialise && action != probe::kActionTerminate;
    auto* block = takesBlock ? reinterpret_cast<Planora::LibraryParameterBlock*>(argument) : nullptr;
    return probe::RunAction(action, block, userData);
  } catch (...) {
    return probe::kAnswerFailed;
  }
}

static_assert(std::is_same_v<decltype(&plugin_main), Planora::LibraryEntryFn>);
