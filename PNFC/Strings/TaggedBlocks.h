#pragma once
// Heap blocks that remember where they came from. A block taken while a callback is
// set comes from Planora's memory, otherwise from the C run-time heap, and it has to
// go back to the same place; the owner keeps the tag and hands it back on freeing.

#include <cstddef>
#include <cstdint>

#include "planora/contract/StringObjects.h"

namespace PNFC::Strings {

// The tags of a string's buffer are part of the contract: Planora frees a buffer it replaces by its tag.
enum BlockTag : uint8_t {
  kTagRuntimeHeap = Planora::kStringBlockRuntimeHeap,
  kTagPlanoraMemory = Planora::kStringBlockPlanoraMemory,
  kTagInline = Planora::kStringBlockInline,  // the string's own storage, never freed
};

// Null when no block is to be had; tagOut is set only on success.
void* AllocateTaggedBlock(size_t size, uint8_t& tagOut);

// A Planora block freed while no callback is set stays allocated: there is no
// door back to Planora's memory then.
void FreeTaggedBlock(void* block, uint8_t tag);

}  // namespace PNFC::Strings
