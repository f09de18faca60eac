#include "PNFC/MemoryManager/MManager.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>

#include "PNFC/Host/HostInterfaces.h"
#include "PNFC/Strings/TXString.h"

namespace PNFC::MemoryManager {

MManager* gPrimaryMManager = nullptr;
MManager* gSecondaryMManager = nullptr;

namespace {

// Every block carries, in front of what the caller sees, the allocator that made it.
// A block that outlives its call (a user-data block Planora keeps) is freed by a
// later call's manager, which may have found Planora's allocator when the first did
// not, or the reverse: the tag sends the block back to the right place either way.
enum class BlockOrigin : uint8_t { kRuntimeHeap = 0, kHostAllocator = 1 };
constexpr std::size_t kBlockHeaderSize = alignof(std::max_align_t);

void* UserBlock(void* base, BlockOrigin origin) {
  std::memcpy(base, &origin, sizeof origin);
  return static_cast<char*>(base) + kBlockHeaderSize;
}

void* BaseOf(void* block) { return static_cast<char*>(block) - kBlockHeaderSize; }

BlockOrigin OriginOf(void* block) {
  BlockOrigin origin;
  std::memcpy(&origin, BaseOf(block), sizeof origin);
  return origin;
}

Planora::IHostAllocator* QueryAllocator() {
  void* allocator = nullptr;
  return QueryHostInterface(&Planora::IID_IHostAllocator, &allocator) == 0
             ? static_cast<Planora::IHostAllocator*>(allocator)
             : nullptr;
}

void ReleaseTracker(IAllocationTracker*& tracker) {
  if (tracker != nullptr) tracker->ops->release(tracker);
  tracker = nullptr;
}

}  // namespace

MManager::MManager() : allocator_(QueryAllocator()) {}

MManager::~MManager() {
  if (allocator_ != nullptr) allocator_->ops->release(allocator_);
  allocator_ = nullptr;
  ReleaseTracker(tracker_);
  ReleaseTracker(fallbackTracker_);
}

void MManager::AttachTrackers(IAllocationTracker* tracker, IAllocationTracker* fallbackTracker) {
  ReleaseTracker(tracker_);
  ReleaseTracker(fallbackTracker_);
  tracker_ = tracker;
  fallbackTracker_ = fallbackTracker;
}

void* MManager::Allocate(uint32_t size, const char* sourceFile, int32_t line) {
  if (size > UINT32_MAX - kBlockHeaderSize) return nullptr;
  const uint32_t fullSize = static_cast<uint32_t>(size + kBlockHeaderSize);
  if (allocator_ != nullptr) {
    void* base = nullptr;
    allocator_->ops->allocate(allocator_, fullSize, &base);
    if (base == nullptr) return nullptr;
    void* block = UserBlock(base, BlockOrigin::kHostAllocator);
    if (tracker_ != nullptr)
      tracker_->ops->onAllocate(tracker_, kTrackedHostMemory, block, size, TXString(sourceFile), line);
    return block;
  }
  void* base = std::malloc(fullSize);
  if (base == nullptr) return nullptr;
  void* block = UserBlock(base, BlockOrigin::kRuntimeHeap);
  if (fallbackTracker_ != nullptr)
    fallbackTracker_->ops->onAllocate(fallbackTracker_, kTrackedRuntimeHeap, block, size, TXString(sourceFile), line);
  return block;
}

void MManager::Free(void* block) {
  if (block == nullptr) return;
  if (OriginOf(block) == BlockOrigin::kRuntimeHeap) {
    std::free(BaseOf(block));
    if (fallbackTracker_ != nullptr) fallbackTracker_->ops->onFree(fallbackTracker_, kTrackedRuntimeHeap, block);
    return;
  }
  // A Planora block reaching a manager that has no allocator of its own: ask for one
  // just for this free. Without one the block stays allocated, which is better than
  // handing it to the wrong heap.
  Planora::IHostAllocator* allocator = allocator_ != nullptr ? allocator_ : QueryAllocator();
  if (allocator == nullptr) return;
  allocator->ops->free(allocator, BaseOf(block));
  if (allocator != allocator_) allocator->ops->release(allocator);
  if (tracker_ != nullptr) tracker_->ops->onFree(tracker_, kTrackedHostMemory, block);
}

void MManager::Report(const char* moduleName) {
  IAllocationTracker* tracker = tracker_ != nullptr ? tracker_ : fallbackTracker_;
  if (tracker != nullptr) tracker->ops->report(tracker, TXString(moduleName));
}

bool MManagersExist() { return gPrimaryMManager != nullptr || gSecondaryMManager != nullptr; }

void CreateMManagers(MManager** savedFirst, MManager** savedSecond) {
  if (savedFirst != nullptr) *savedFirst = gPrimaryMManager;
  if (savedSecond != nullptr) *savedSecond = gSecondaryMManager;
  gPrimaryMManager = new (std::nothrow) MManager();
  gSecondaryMManager = new (std::nothrow) MManager();
}

void ReplaceMManagers(MManager* first, MManager* second) {
  // A manager that is being installed again is kept, not destroyed under its new owner.
  if (gPrimaryMManager != first && gPrimaryMManager != second) delete gPrimaryMManager;
  if (gSecondaryMManager != first && gSecondaryMManager != second && gSecondaryMManager != gPrimaryMManager)
    delete gSecondaryMManager;
  gPrimaryMManager = first;
  gSecondaryMManager = second;
}

MManager* GetPrimaryMManager() {
  if (!MManagersExist()) CreateMManagers(nullptr, nullptr);
  return gPrimaryMManager;
}

MManager* GetSecondaryMManager() {
  if (!MManagersExist()) CreateMManagers(nullptr, nullptr);
  return gSecondaryMManager;
}

}  // namespace PNFC::MemoryManager
