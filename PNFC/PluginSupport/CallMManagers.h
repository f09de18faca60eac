#pragma once
// Fresh memory managers for one plugin_main call of the menu, object and tool
// modules; the managers that were current come back when the call ends, so a nested
// call from Planora leaves the outer call its own.

#include "PNFC/MemoryManager/MManager.h"

namespace PNFC::PluginSupport {

class CallMManagers {
 public:
  CallMManagers() { MemoryManager::CreateMManagers(&savedPrimary_, &savedSecondary_); }
  ~CallMManagers() { MemoryManager::ReplaceMManagers(savedPrimary_, savedSecondary_); }
  CallMManagers(const CallMManagers&) = delete;
  CallMManagers& operator=(const CallMManagers&) = delete;

  // Whether both managers could be made: without them the call does nothing.
  bool Made() const {
    return MemoryManager::gPrimaryMManager != nullptr && MemoryManager::gSecondaryMManager != nullptr;
  }

 private:
  MemoryManager::MManager* savedPrimary_ = nullptr;
  MemoryManager::MManager* savedSecondary_ = nullptr;
};

}  // namespace PNFC::PluginSupport
