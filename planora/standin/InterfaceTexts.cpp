
#include "planora/standin/InterfaceTexts.h"
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include "planora/contract/StringObjects.h"
#include "planora/standin/Memory.h"

namespace standin {

namespace {

using Planora::StringArrayLayout;
using Planora::StringObjectLayout;

// The object's fields are copied in and out as bytes: the object is the module's,
// of a type the stand-in only knows by its layout.
template <typename Layout>
Layout FieldsOf(const void* object) {
  Layout fields;
  std::memcpy(&fields, object, sizeof fields);
  return fields;
}

// Gives a buffer the string no longer uses back to whoever made it.
void FreeBuffer(unsigned char* block) {
  switch (block[0]) {
    case Planora::kStringBlockInline:
      return;
    case Planora::kStringBlockPlanoraMemory:
      // The module took it through the allocation service.
      CurrentMemory().Free(block, MemoryDoor::kAllocateService);
      return;
    default:
      std::free(block);
  }
}

}  // namespace

std::string TextOf(const TXString& text) {
  const auto fields = FieldsOf<StringObjectLayout>(&text);
  return fields.text == nullptr ? std::string() : std::string(fields.text, static_cast<std::size_t>(fields.length));
}

const unsigned char* CountedOf(const TXString& text) { return FieldsOf<StringObjectLayout>(&text).counted; }

std::vector<std::string> TextsOf(const TXStringArray& texts) {
  const auto fields = FieldsOf<StringArrayLayout>(&texts);
  std::vector<std::string> result;
  if (fields.block == nullptr) return result;
  const unsigned char* element = fields.block + Planora::kStringArrayHeaderBytes;
  for (int32_t i = 0; i < fields.count; ++i, element += sizeof(StringObjectLayout))
    result.push_back(TextOf(*reinterpret_cast<const TXString*>(element)));
  return result;
}

bool AssignText(TXString* out, std::string_view text) {
  if (out == nullptr) return false;
  text = text.substr(0, text.find('\0'));
  const int64_t needed = static_cast<int64_t>(text.size()) + 2;
  if (needed > Planora::kStringLargestCapacity) return true;

  auto fields = FieldsOf<StringObjectLayout>(out);
  unsigned char* const inlineBlock =
      reinterpret_cast<unsigned char*>(out) + offsetof(StringObjectLayout, inlineStorage);
  if (fields.counted == nullptr || fields.capacity < needed) {
    // The string's own growth rule: a multiple of the step, in the object's storage while
    // it is there and the buffer fits, on the heap once it has left it.
    const auto capacity = static_cast<int32_t>(Planora::RoundUpToStringGrowthStep(needed));
    const bool mayUseInline = fields.counted == nullptr || fields.counted == inlineBlock + 1;
    unsigned char* block = nullptr;
    if (mayUseInline && capacity + 2 < Planora::kStringInlineBytes) {
      block = inlineBlock;
      block[0] = Planora::kStringBlockInline;
    } else {
      block = static_cast<unsigned char*>(std::malloc(static_cast<std::size_t>(capacity) + 1));
      if (block == nullptr) return true;
      block[0] = Planora::kStringBlockRuntimeHeap;
    }
    if (fields.counted != nullptr && fields.counted - 1 != block) FreeBuffer(fields.counted - 1);
    fields.counted = block + 1;
    fields.text = reinterpret_cast<char*>(block + 2);
    fields.capacity = capacity;
  }
  if (!text.empty()) std::memcpy(fields.text, text.data(), text.size());
  fields.length = static_cast<int32_t>(text.size());
  fields.counted[0] = static_cast<unsigned char>(std::min(fields.length, Planora::kCountedStringMaxLength));
  fields.text[fields.length] = 0;
  // Only the four words: the text itself already lies in the buffer they name, which
  // may be the object's own storage.
  std::memcpy(reinterpret_cast<unsigned char*>(out) + offsetof(StringObjectLayout, capacity), &fields.capacity,
              offsetof(StringObjectLayout, inlineStorage) - offsetof(StringObjectLayout, capacity));
  return true;
}

}  // namespace standin
