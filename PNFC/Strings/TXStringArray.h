#pragma once
// A growable array of TXString. The elements live in one block that says, in a
// header in front of them, whose memory it is (Planora's or the C run-time heap's).
// The header is as large as the strictest alignment, so the strings behind it are
// aligned as any object must be.

#include <cstdint>

#include "PNFC/Strings/TXString.h"
#include "planora/contract/StringObjects.h"

// Planora reads the array by the contract's layout (Planora::StringArrayLayout).
class TXStringArray {
 public:
  // Empty, then room for initialCapacity elements. A growStep of 0 counts as 1.
  TXStringArray(int32_t initialCapacity, int32_t growStep);
  virtual ~TXStringArray();
  // The block owns constructed strings; a copy would free it twice.
  TXStringArray(const TXStringArray&) = delete;
  TXStringArray& operator=(const TXStringArray&) = delete;

  // Room for n elements, the capacity rounded up to a multiple of growStep; false
  // (array unchanged) when no block is to be had.
  bool SetCapacity(int32_t n);
  // A copy of text (a null text as the empty string) as the new last element; false
  // when there was no room to be had.
  bool Append(const char* text);
  // Destroys every element and frees the block.
  void Clear();

  int32_t GetCount() const { return count_; }
  int32_t GetCapacity() const { return capacity_; }
  // index must lie between 0 and GetCount() - 1.
  TXString& operator[](int32_t index);
  const TXString& operator[](int32_t index) const;

 private:
  TXString* Elements() const;

  int32_t growStep_;
  int32_t count_ = 0;
  int32_t capacity_ = 0;
  unsigned char* block_ = nullptr;
};

static_assert(sizeof(TXStringArray) == sizeof(Planora::StringArrayLayout),
              "TXStringArray's layout is shared with Planora's side and must not change");
