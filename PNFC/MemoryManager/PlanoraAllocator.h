#pragma once
// A standard-library allocator whose blocks come from Planora's allocation service
// while a call is under way (the C run-time heap otherwise). Each block remembers
// where it came from and goes back there, whichever call frees it.
//
// The elements start one maximal alignment into the block, behind the tag, so they
// are as well aligned as the block itself.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <new>

#include "PNFC/Strings/TaggedBlocks.h"

namespace PNFC::MemoryManager {

template <class T>
class PlanoraAllocator {
 public:
  using value_type = T;

  PlanoraAllocator() noexcept = default;
  template <class U>
  PlanoraAllocator(const PlanoraAllocator<U>&) noexcept {}  // NOLINT: rebinding converts implicitly

  T* allocate(std::size_t count) {
    if (count > (std::numeric_limits<std::size_t>::max() - kHeaderSize) / sizeof(T)) throw std::bad_array_new_length();
    uint8_t tag = 0;
    void* block = PNFC::Strings::AllocateTaggedBlock(kHeaderSize + count * sizeof(T), tag);
    if (block == nullptr) throw std::bad_alloc();
    *static_cast<uint8_t*>(block) = tag;
    return reinterpret_cast<T*>(static_cast<uint8_t*>(block) + kHeaderSize);
  }

  void deallocate(T* elements, std::size_t /*count*/) noexcept {
    if (elements == nullptr) return;
    uint8_t* block = reinterpret_cast<uint8_t*>(elements) - kHeaderSize;
    PNFC::Strings::FreeTaggedBlock(block, *block);
  }

  template <class U>
  bool operator==(const PlanoraAllocator<U>&) const noexcept {
    return true;
  }

 private:
  static constexpr std::size_t kHeaderSize = alignof(std::max_align_t) > alignof(T) ? alignof(std::max_align_t)
                                                                                    : alignof(T);
};

}  // namespace PNFC::MemoryManager
