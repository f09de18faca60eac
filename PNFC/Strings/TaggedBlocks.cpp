/*
 * Takes blocks from Planora's memory while a host callback is set and from malloc otherwise,
 * reporting the source as a tag; freeing dispatches on that tag, so each block must be freed with
 * the tag it got.
 */
#include "PNFC/Strings/TaggedBlocks.h"

#include <cstdlib>

#include "PNFC/Host/HostServices.h"

namespace PNFC::Strings {

void* AllocateTaggedBlock(size_t size, uint8_t& tagOut) {
  // Planora's allocator takes a 32-bit size, so a larger request fails here rather than being cut
  // short.
  if (size > UINT32_MAX) return nullptr;
  if (gHostCallback != nullptr) {
    void* block = HostAllocateMemory(gHostCallback, static_cast<uint32_t>(size));
    if (block != nullptr) tagOut = kTagPlanoraMemory;
    // A failed Planora allocation returns null without falling back to malloc.
    return block;
  }
  void* block = std::malloc(size);
  if (block != nullptr) tagOut = kTagRuntimeHeap;
  return block;
}

void FreeTaggedBlock(void* block, uint8_t tag) {
  if (block == nullptr) return;
  switch (tag) {
    case kTagInline:
      return;
    case kTagPlanoraMemory:
      if (gHostCallback != nullptr) HostFreeMemory(gHostCallback, block);
      return;
    default:
      std::free(block);
  }
}

}  // namespace PNFC::Strings
