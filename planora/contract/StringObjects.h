#pragma once
// The string objects that cross Planora's interfaces. An operation takes the plug-in's
// own TXString (const TXString& to read, TXString* to fill) and TXStringArray; Planora
// reads and fills them by the layouts below, never through the plug-in's code, so the
// plug-in's classes keep these layouts field for field.

#include <cstddef>
#include <cstdint>

namespace Planora {

// A string's buffer is [tag][length byte = min(length, 255)][text ...][0]. The tag says
// whose memory the buffer is, and so who frees it when the buffer is replaced.
enum StringBlockTag : uint8_t {
  kStringBlockRuntimeHeap = 0,    // the C run-time heap
  kStringBlockPlanoraMemory = 1,  // Planora's memory, given back through its allocation service
  kStringBlockInline = 2,         // the object's own storage, never freed
};

// The object's own storage: a buffer of capacity n fits in it while n + 2 is below this.
inline constexpr int32_t kStringInlineBytes = 128;
// Capacities grow in multiples of this.
inline constexpr int32_t kStringGrowthStep = 16;
// The largest capacity: a multiple of the growth step whose block (capacity + 1 bytes)
// still fits the 32-bit size of Planora's allocation service.
inline constexpr int32_t kStringLargestCapacity = 0x7FFFFFF0;
// The most characters the length byte of a counted string can give.
inline constexpr int32_t kCountedStringMaxLength = 255;

inline constexpr int64_t RoundUpToStringGrowthStep(int64_t needed) {
  return (needed + kStringGrowthStep - 1) / kStringGrowthStep * kStringGrowthStep;
}

// TXString.
struct StringObjectLayout {
  const void* virtualTable;  // the plug-in's own: Planora never calls through it
  int32_t capacity;          // bytes of the buffer after its tag
  int32_t length;
  unsigned char* counted;  // the buffer's length byte, just after the tag
  char* text;              // counted + 1, zero-terminated
  unsigned char inlineStorage[kStringInlineBytes];
};
static_assert(sizeof(StringObjectLayout) == (sizeof(void*) == 4 ? 148 : 160));

// TXStringArray: count string objects in one block, behind a header as large as the
// strictest alignment.
struct StringArrayLayout {
  const void* virtualTable;
  int32_t growStep;
  int32_t count;
  int32_t capacity;
  unsigned char* block;
};
inline constexpr std::size_t kStringArrayHeaderBytes = alignof(std::max_align_t);

}  // namespace Planora
