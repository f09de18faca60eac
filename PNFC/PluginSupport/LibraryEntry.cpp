#include "PNFC/PluginSupport/LibraryEntry.h"

#include "PNFC/MemoryManager/MManager.h"
#include "PNFC/PluginSupport/EntryGuard.h"
#include "PNFC/PluginSupport/HostCallFrame.h"
#include "PNFC/PluginSupport/PNPluginLibraryApp.h"

namespace PNFC::PluginSupport {

namespace {

int32_t gOutstandingInitialisations = 0;
// plugin_main calls of this module now running: more than one while Planora calls the
// module again from inside one of its own service calls.
int32_t gRunningCalls = 0;

class RunningCall {
 public:
  RunningCall() { ++gRunningCalls; }
  ~RunningCall() { --gRunningCalls; }
  RunningCall(const RunningCall&) = delete;
  RunningCall& operator=(const RunningCall&) = delete;
  bool IsOutermost() const { return gRunningCalls == 1; }
};

int32_t Acquire(PNPluginLibraryApp& app, int32_t code, intptr_t* slot) {
  if (code == 0) {
    if (slot != nullptr) *slot = 0;
    return kLibraryAnswerNoArgument;
  }
  void* result = nullptr;
  app.DispatchAcquire(code, &result);
  if (slot != nullptr) *slot = reinterpret_cast<intptr_t>(result);
  return result == nullptr ? kLibraryAnswerNoResult : 0;
}

int32_t Release(PNPluginLibraryApp& app, int32_t code, intptr_t* slot) {
  if (slot == nullptr || *slot == 0 || code == 0) return kLibraryAnswerNoArgument;
  app.DispatchRelease(code, reinterpret_cast<void*>(*slot));
  return 0;
}

int32_t Dispatch(PNPluginLibraryApp& app, int32_t action, intptr_t argument, intptr_t* slot) {
  // For the hooks the argument is a code; a code wider than 32 bits is no code Planora sends.
  const auto code = static_cast<int32_t>(argument);
  switch (action) {
    case kLibraryActionQuery:
      return app.DispatchQuery(code);
    case kLibraryActionAcquire:
      return Acquire(app, code, slot);
    case kLibraryActionRelease:
      return Release(app, code, slot);
    default: {
      PNPluginLibraryArgTable arguments(reinterpret_cast<Planora::LibraryParameterBlock*>(argument));
      return app.Dispatch(action, &arguments, slot);
    }
  }
}

bool IsHook(int32_t action) {
  return action == kLibraryActionQuery || action == kLibraryActionAcquire || action == kLibraryActionRelease;
}

}  // namespace

int32_t OutstandingLibraryInitialisations() { return gOutstandingInitialisations; }

int32_t RunLibraryEntry(int32_t action, intptr_t argument, intptr_t* slot, HostCallback callback,
                        const char* displayName) {
  return RunLibraryEntry(gPluginLibraryApp(), action, argument, slot, callback, displayName);
}

int32_t RunLibraryEntry(PNPluginLibraryApp& app, int32_t action, intptr_t argument, intptr_t* slot,
                        HostCallback callback, const char* displayName) {
  using namespace PNFC::MemoryManager;
  HostCallFrame frame(callback);
  const RunningCall running;
  if (!MManagersExist()) CreateMManagers(nullptr, nullptr);

  // A failed routine still answers what the library always answers for it.
  const int32_t answerOnFailure = IsHook(action) ? kLibraryAnswerNoArgument : PNPluginLibraryApp::kDispatchedBit;
  const int32_t answer = RunGuarded([&] { return Dispatch(app, action, argument, slot); }, answerOnFailure);

  if (action == PNPluginLibraryApp::kActionInitialize && (answer & kKeepManagersBit) != 0)
    ++gOutstandingInitialisations;
  else if (action == PNPluginLibraryApp::kActionTerminate && gOutstandingInitialisations > 0)
    --gOutstandingInitialisations;

  // A nested call leaves the managers to the call it interrupted: that call may hold
  // one of them and use it again once the nested call is over.
  if (gOutstandingInitialisations == 0 && running.IsOutermost()) {
    if (MManager* primary = GetPrimaryMManager()) primary->Report(displayName);
    ReplaceMManagers(nullptr, nullptr);
  }
  return answer;
}

}  // namespace PNFC::PluginSupport
