/*
 * Keeps up to 255 registered routines and passes each library action to them in registration
 * order. Dispatch also keeps one word per routine, in a block from Planora whose address lives in
 * Planora's user data word. The block is made on the first initialise, each routine's word is
 * handed to it around its Execute, and the block is freed on terminate. The query hook stops at
 * the first routine that answers; acquire and release go to every routine.
 */
#include "PNFC/PluginSupport/PNPluginLibraryApp.h"

#include "PNFC/Host/HostServices.h"

namespace PNFC::PluginSupport {

PNPluginLibraryApp& gPluginLibraryApp() {
  static PNPluginLibraryApp app;
  return app;
}

void PNPluginLibraryApp::AddRoutine(PNPluginLibraryRoutine* routine) {
  if (routine == nullptr || routineCount_ >= kMaxRoutines) return;
  routines_[routineCount_++] = routine;
}

int32_t PNPluginLibraryApp::Dispatch(int32_t action, PNPluginLibraryArgTable* arguments, intptr_t* userData) {
  userDataWords_ = userData != nullptr ? reinterpret_cast<void**>(*userData) : nullptr;

  // A second initialise keeps the block Planora holds: the routines' words in it are
  // neither lost nor made again.
  if (action == kActionInitialize && userDataWords_ == nullptr) {
    // Sized by routineCount_: for 3 routines on a 64-bit build that is 24 bytes.
    userDataWords_ = static_cast<void**>(
        HostAllocateMemory(gHostCallback, static_cast<uint32_t>(sizeof(void*) * static_cast<uint32_t>(routineCount_))));
    // Without memory from Planora the routines run with no words at all.
    if (userDataWords_ != nullptr)
      for (int32_t i = 0; i < routineCount_; ++i) userDataWords_[i] = nullptr;
  }

  int32_t result = 0;
  for (int32_t i = 0; i < routineCount_; ++i) {
    PNPluginLibraryRoutine* routine = routines_[i];
    if (routine == nullptr) continue;
    if (action == kActionInitialize) {
      // Answers are ORed together, so the bits of every routine show in the result.
      result |= routine->Initialize();
    } else if (action == kActionTerminate) {
      result |= routine->Terminate();
    } else if (action >= 0 && arguments != nullptr) {
      // Every registered routine is executed with the index, each with its own word swapped in
      // before and saved back after.
      routine->SetUserData(userDataWords_ != nullptr ? userDataWords_[i] : nullptr);
      routine->Execute(action, *arguments);
      if (userDataWords_ != nullptr) userDataWords_[i] = routine->GetUserData();
    }
  }

  // After terminate the word Planora keeps becomes 0, so a later initialise makes a fresh block.
  if (action == kActionTerminate) {
    if (userDataWords_ != nullptr) HostFreeMemory(gHostCallback, userDataWords_);
    userDataWords_ = nullptr;
  }
  if (userData != nullptr) *userData = reinterpret_cast<intptr_t>(userDataWords_);
  return result | kDispatchedBit;
}

int32_t PNPluginLibraryApp::DispatchQuery(int32_t code) {
  for (int32_t i = 0; i < routineCount_; ++i)
    if (routines_[i] != nullptr)
      if (const int32_t answer = routines_[i]->Query(code); answer != 0) return answer;
  return 0;
}

void PNPluginLibraryApp::DispatchAcquire(int32_t code, void** out) {
  for (int32_t i = 0; i < routineCount_; ++i)
    if (routines_[i] != nullptr) routines_[i]->Acquire(code, out);
}

void PNPluginLibraryApp::DispatchRelease(int32_t code, void* object) {
  for (int32_t i = 0; i < routineCount_; ++i)
    if (routines_[i] != nullptr) routines_[i]->Release(code, object);
}

}  // namespace PNFC::PluginSupport
