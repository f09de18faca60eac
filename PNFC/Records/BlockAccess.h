#pragma once
// Reads and writes inside the memory block of a Planora handle, by byte offset.
//
// Format and record blocks come from drawing files, so nothing in them is trusted:
// every access is checked against the block's size as Planora reports it, and a
// value is copied byte by byte (its offset need not be aligned). A view is taken
// afresh after anything that may resize or move the block.

#include <cstdint>
#include <cstring>

#include "planora/contract/Records.h"

class BlockView {
 public:
  // The block of the handle; empty for a null handle or a block Planora reports no size for.
  explicit BlockView(Planora::HostHandle handle);

  int32_t Size() const { return size_; }
  bool Contains(int64_t offset, int64_t length) const {
    // size_ is 0 for a block without an address, so only empty ranges are inside it.
    return offset >= 0 && length >= 0 && offset + length <= size_;
  }

  bool ReadBytes(int64_t offset, void* out, int64_t length) const {
    if (!Contains(offset, length)) return false;
    if (length > 0) std::memcpy(out, bytes_ + offset, static_cast<std::size_t>(length));
    return true;
  }
  bool WriteBytes(int64_t offset, const void* data, int64_t length) {
    if (!Contains(offset, length)) return false;
    if (length > 0) std::memcpy(bytes_ + offset, data, static_cast<std::size_t>(length));
    return true;
  }

  // The address of length bytes at offset, or null when they are not all inside the block.
  const uint8_t* BytesAt(int64_t offset, int64_t length) const {
    return Contains(offset, length) ? bytes_ + offset : nullptr;
  }

  template <class T>
  bool Read(int64_t offset, T& out) const {
    return ReadBytes(offset, &out, sizeof out);
  }
  template <class T>
  bool Write(int64_t offset, const T& value) {
    return WriteBytes(offset, &value, sizeof value);
  }

 private:
  uint8_t* bytes_ = nullptr;
  int32_t size_ = 0;
};

// The size Planora reports for a memory handle; 0 when it reports none.
int32_t HandleSizeOf(Planora::HostMemoryHandle handle);

// Drawing handles of records and formats are memory handles as well.
inline Planora::HostMemoryHandle AsMemoryHandle(Planora::HostHandle handle) {
  return static_cast<Planora::HostMemoryHandle>(handle);
}
