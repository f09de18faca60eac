// TXString: lifetime, the buffer and its placement, and the plain reading operations.

#include "PNFC/Strings/TXString.h"

#include <algorithm>
#include <cstring>
#include <functional>

#include "PNFC/Strings/StringLimits.h"
#include "PNFC/Strings/TaggedBlocks.h"

using namespace PNFC::Strings;

namespace {

// What CharAt answers for an index outside the string: read only, never written.
const char kZeroByte = 0;

}  // namespace

// ---- Lifetime --------------------------------------------------------------------

TXString::TXString() { Initialize(kDefaultCharacters); }

// The room requested is capped at kLargestCapacity. If even that is refused, Initialize falls back
// to the default inline room, and Append takes it from there.
TXString::TXString(const char* text) {
  const size_t length = text == nullptr ? 0 : std::strlen(text);
  Initialize(static_cast<int64_t>(std::min<size_t>(length, kLargestCapacity)));
  if (text != nullptr) Append(text);
}

// Copies other's full length from its text rather than its counted view, so texts longer than 255
// characters survive the copy.
TXString::TXString(const TXString& other) : TDebugObject(other) {
  Initialize(other.length_);
  AppendBytes(other.text_, other.length_);
}

// A counted source gives at most 255 characters, the most its length byte can say.
TXString::TXString(const unsigned char* counted) {
  const int32_t length = counted == nullptr ? 0 : counted[0];
  Initialize(length);
  if (counted != nullptr) AppendBytes(reinterpret_cast<const char*>(counted + 1), length);
}

TXString::TXString(const char* text, int32_t count) {
  // A negative count reserves nothing extra.
  Initialize(std::max(count, 0));
  Assign(text, count);
}

TXString::TXString(int32_t listId, int32_t index) {
  Initialize(kDefaultCharacters);
  LoadResourceString(listId, index, 2);
}

TXString::~TXString() {
  // The tag byte just before counted_ says whose memory the block is, so it is passed along to the
  // free.
  if (counted_ != nullptr) FreeTaggedBlock(counted_ - 1, counted_[-1]);
  capacity_ = 0;
  length_ = 0;
  counted_ = nullptr;
  text_ = nullptr;
}

void TXString::Initialize(int64_t characters) {
  if (!Reserve(characters)) Reserve(kDefaultCharacters);  // the object's own storage never fails
}

// ---- The buffer ------------------------------------------------------------------

bool TXString::Reserve(int64_t newLength) {
  // Capacity counts the length byte and the zero besides the text. A text of 30 characters needs
  // 32, which is already a multiple of 16.
  const int64_t needed = newLength + 2;
  // Asking for more than the largest capacity fails, and the string is left as it was.
  if (needed > kLargestCapacity) return false;
  // Enough room keeps the buffer where it is; Reserve never shrinks it.
  if (counted_ != nullptr && capacity_ >= needed) return true;
  return Reallocate(static_cast<int32_t>(RoundUpToGrowthStep(needed)));
}

bool TXString::Reallocate(int32_t n) {
  // A capacity below 2 cannot hold the length byte and the zero.
  if (n < 2 || n > kLargestCapacity) return false;
  if (counted_ != nullptr && n == capacity_) return true;

  // Once on a heap, a string stays there: its inline storage may hold stale bytes
  // that nothing tracks, and moving back and forth would cost a copy each time.
  const bool mayUseInline = counted_ == nullptr || IsInline();
  unsigned char* block = nullptr;
  if (mayUseInline && n + 2 < kInlineStorageBytes) {
    block = inlineStorage_;
    block[0] = kTagInline;
  } else {
    uint8_t tag = kTagRuntimeHeap;
    // A heap block is n + 1 bytes: the tag, then the capacity.
    block = static_cast<unsigned char*>(AllocateTaggedBlock(static_cast<size_t>(n) + 1, tag));
    // Nothing has been changed yet, so a failed allocation leaves the string intact.
    if (block == nullptr) return false;
    block[0] = tag;
  }

  const bool hadBuffer = counted_ != nullptr;
  // Skipped when the new block is the current one, as on a move from inline to inline. Otherwise
  // the length byte and as much text as fits are copied.
  if (hadBuffer && block + 1 != counted_) std::memcpy(block + 1, counted_, static_cast<size_t>(std::min(n, capacity_)));
  Adopt(block, n);
  // A smaller buffer cuts the text; the length byte and the zero are set again either way.
  SetLength(hadBuffer ? std::min(length_, n - 2) : 0);
  return true;
}

void TXString::Adopt(unsigned char* block, int32_t capacity) {
  unsigned char* old = counted_ == nullptr ? nullptr : counted_ - 1;
  // The old block is freed only when it differs from the new one, so reusing the inline storage
  // frees nothing.
  if (old != nullptr && old != block) FreeTaggedBlock(old, old[0]);
  counted_ = block + 1;
  text_ = reinterpret_cast<char*>(block + 2);
  capacity_ = capacity;
}

void TXString::SetLength(int32_t length) {
  length_ = length;
  // The length byte saturates at 255 while length_ keeps the true length.
  counted_[0] = static_cast<unsigned char>(std::min(length, kMaxCountedCharacters));
  // Callers must keep length at or below capacity_ - 2, or the zero lands outside the buffer.
  text_[length] = 0;
}

bool TXString::PointsIntoBuffer(const void* pointer) const {
  if (counted_ == nullptr || pointer == nullptr) return false;
  const void* first = counted_ - 1;
  const void* end = counted_ + capacity_;
  // std::less gives a total order even for pointers outside this buffer. The range runs from the
  // tag up to the end of the capacity.
  return std::less_equal<const void*>()(first, pointer) && std::less<const void*>()(pointer, end);
}

bool TXString::IsInline() const { return counted_ == inlineStorage_ + 1; }

// ---- Reading ---------------------------------------------------------------------

const char* TXString::GetText() const { return text_; }

const unsigned char* TXString::GetCountedString() const { return counted_; }

void TXString::CopyToBuffer(char* out, size_t size) const {
  if (out == nullptr || size == 0) return;
  const size_t count = std::min(static_cast<size_t>(length_), size - 1);
  std::memmove(out, text_, count);
  out[count] = 0;
}

void TXString::CopyToCountedBuffer(unsigned char* out) const {
  if (out == nullptr) return;
  // Copies the length byte plus that many characters, at most 256 bytes.
  std::memmove(out, counted_, 1 + static_cast<size_t>(counted_[0]));
}

const char* TXString::CharAt(uint32_t index, bool allowEnd) const {
  const uint32_t length = static_cast<uint32_t>(length_);
  // With allowEnd, index equal to the length yields the string's own terminating zero.
  if (index < length || (allowEnd && index == length)) return text_ + index;
  return &kZeroByte;
}

TXString TXString::Mid(int32_t start, int32_t count) const {
  // A start outside the text or a count of zero or less gives an empty string.
  if (start < 0 || start >= length_ || count <= 0) return TXString();
  return TXString(text_ + start, std::min(count, length_ - start));
}

// A negative start still gives an empty string, because the two-argument Mid checks start first.
TXString TXString::Mid(int32_t start) const { return Mid(start, length_ - start); }
