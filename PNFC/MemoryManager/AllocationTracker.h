#pragma once
// An allocation tracker that a memory manager can be given: told of every block the
// manager hands out and takes back, with the source file and line that asked for it.
// No module attaches one; tests do.

#include <cstdint>

#include "planora/contract/CallingConventions.h"

class TXString;

namespace PNFC::MemoryManager {

// Where a tracked block came from.
inline constexpr int32_t kTrackedHostMemory = 1;
inline constexpr int32_t kTrackedRuntimeHeap = 2;

struct IAllocationTracker;
struct IAllocationTrackerOps {
  void* slot0;
  void* slot1;
  int32_t(PN_STDCALL* release)(IAllocationTracker* self);  // slot 2
  void(PN_STDCALL* onAllocate)(IAllocationTracker* self, int32_t kind, void* block, uint32_t size,
                               const TXString& sourceFile, int32_t line);         // slot 3
  void(PN_STDCALL* onFree)(IAllocationTracker* self, int32_t kind, void* block);  // slot 4
  void* slot5;
  void* slot6;
  void* slot7;
  void(PN_STDCALL* report)(IAllocationTracker* self, const TXString& moduleName);  // slot 8
};
struct IAllocationTracker {
  const IAllocationTrackerOps* ops;
};

}  // namespace PNFC::MemoryManager
