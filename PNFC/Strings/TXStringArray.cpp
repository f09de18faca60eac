#include "PNFC/Strings/TXStringArray.h"

#include <cassert>
#include <cstddef>
#include <new>

#include "PNFC/Strings/TaggedBlocks.h"
#include "planora/contract/StringObjects.h"

using namespace PNFC::Strings;

namespace {

// The tag byte, padded so that the first element starts on the strictest alignment.
// Planora reads the elements behind the same header.
constexpr size_t kHeaderBytes = Planora::kStringArrayHeaderBytes;
static_assert(kHeaderBytes >= alignof(TXString) && kHeaderBytes % alignof(TXString) == 0);

}  // namespace

TXStringArray::TXStringArray(int32_t initialCapacity, int32_t growStep) : growStep_(growStep < 1 ? 1 : growStep) {
  SetCapacity(initialCapacity);
}

TXStringArray::~TXStringArray() { Clear(); }

TXString* TXStringArray::Elements() const {
  return block_ == nullptr ? nullptr : std::launder(reinterpret_cast<TXString*>(block_ + kHeaderBytes));
}

bool TXStringArray::SetCapacity(int32_t n) {
  if (capacity_ >= n) return true;
  const int64_t newCapacity = (static_cast<int64_t>(n) + growStep_ - 1) / growStep_ * growStep_;
  const uint64_t bytes = kHeaderBytes + static_cast<uint64_t>(newCapacity) * sizeof(TXString);
  if (newCapacity > INT32_MAX || bytes > UINT32_MAX) return false;

  uint8_t tag = kTagRuntimeHeap;
  auto* block = static_cast<unsigned char*>(AllocateTaggedBlock(static_cast<size_t>(bytes), tag));
  if (block == nullptr) return false;
  block[0] = tag;

  // Strings point into themselves while their text is short, so they are copied by
  // construction, never moved byte by byte.
  TXString* const old = Elements();
  auto* const fresh = reinterpret_cast<TXString*>(block + kHeaderBytes);
  for (int32_t i = 0; i < newCapacity; ++i) {
    if (i < count_)
      new (fresh + i) TXString(old[i]);
    else
      new (fresh + i) TXString();
  }
  const int32_t count = count_;
  Clear();
  block_ = block;
  capacity_ = static_cast<int32_t>(newCapacity);
  count_ = count;
  return true;
}

bool TXStringArray::Append(const char* text) {
  if (count_ == INT32_MAX) return false;
  if (count_ < capacity_) {
    Elements()[count_++] = text;
    return true;
  }
  // Growing destroys the old elements, and the text may be one of theirs.
  const TXString copy(text);
  if (!SetCapacity(count_ + 1)) return false;
  Elements()[count_++] = copy;
  return true;
}

void TXStringArray::Clear() {
  TXString* const elements = Elements();
  for (int32_t i = 0; i < capacity_; ++i) elements[i].~TXString();
  if (block_ != nullptr) FreeTaggedBlock(block_, block_[0]);
  block_ = nullptr;
  capacity_ = 0;
  count_ = 0;
}

TXString& TXStringArray::operator[](int32_t index) {
  assert(index >= 0 && index < count_);
  return Elements()[index];
}

const TXString& TXStringArray::operator[](int32_t index) const {
  assert(index >= 0 && index < count_);
  return Elements()[index];
}
