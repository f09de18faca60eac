#pragma once
// The framework's memory manager: blocks that a module must take from Planora's
// allocator (nodes and control objects of a layer walk, control behaviour objects,
// the user-data blocks Planora keeps between calls), with the C run-time heap as
// fallback when Planora offers no IHostAllocator. Each module has a primary and a
// secondary manager; its entry point makes and frees them around every call.

#include <cstdint>

#include "PNFC/MemoryManager/AllocationTracker.h"
#include "planora/contract/Interfaces.h"

namespace PNFC::MemoryManager {

class MManager {
 public:
  // Queries IHostAllocator; without it the manager works on the C run-time heap.
  MManager();
  virtual ~MManager();

  MManager(const MManager&) = delete;
  MManager& operator=(const MManager&) = delete;

  // A block of at least size bytes, or null. The source file (without extension)
  // and line reach only an attached tracker.
  void* Allocate(uint32_t size, const char* sourceFile, int32_t line);
  // Gives a block back to where it came from, whichever manager made it; null is ignored.
  void Free(void* block);
  // Hands the module's display name to the tracker, or else to the fallback tracker.
  void Report(const char* moduleName);

  // Takes one reference each: the tracker of Planora blocks and of C-heap blocks.
  void AttachTrackers(IAllocationTracker* tracker, IAllocationTracker* fallbackTracker);

  bool UsesHostAllocator() const { return allocator_ != nullptr; }

 private:
  Planora::IHostAllocator* allocator_ = nullptr;
  IAllocationTracker* tracker_ = nullptr;
  IAllocationTracker* fallbackTracker_ = nullptr;
};

// The module's two managers; null when none are installed.
extern MManager* gPrimaryMManager;
extern MManager* gSecondaryMManager;

bool MManagersExist();
// Hands out the current pair where the slots point (when not null), then installs two new managers.
void CreateMManagers(MManager** savedFirst, MManager** savedSecond);
// Destroys the current pair, then installs the given one (null, null: no managers).
void ReplaceMManagers(MManager* first, MManager* second);
// The manager, making both first when neither exists.
MManager* GetPrimaryMManager();
MManager* GetSecondaryMManager();

}  // namespace PNFC::MemoryManager
