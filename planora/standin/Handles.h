#pragma once
// Planora's handles: a handle points to a master pointer, whose value is the first
// byte of the block. Blocks move only when they are resized; each block's size is
// known; a zero-size handle is still a real handle. The drawing's records, formats
// and data blocks, and the module's resources, are handles of this kind too.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "planora/contract/Records.h"

namespace standin {

class Host;

class HandleTable {
 public:
  HandleTable() = default;
  ~HandleTable();
  HandleTable(const HandleTable&) = delete;
  HandleTable& operator=(const HandleTable&) = delete;

  // A new handle of size zeroed bytes.
  Planora::HostMemoryHandle New(uint32_t size);
  // A new handle holding a copy of the bytes.
  Planora::HostMemoryHandle NewCopy(const void* data, uint32_t size);
  // Null, and a handle the table never made, are ignored (and recorded as problems).
  void Dispose(Planora::HostMemoryHandle handle);
  bool Owns(Planora::HostMemoryHandle handle) const;

  // The size of a live handle, or -1 for one the table does not know.
  int64_t SizeOf(Planora::HostMemoryHandle handle) const;
  // Keeps the contents up to the smaller size; new bytes are zero. The block may move.
  bool Resize(Planora::HostMemoryHandle handle, uint32_t size);
  void SetLocked(Planora::HostMemoryHandle handle, bool locked);
  bool IsLocked(Planora::HostMemoryHandle handle) const;

  std::size_t LiveCount() const { return entries_.size(); }
  // One line per handle still locked and per bad call; empty when all is well.
  std::vector<std::string> Problems() const;

 private:
  struct Entry {
    void* master = nullptr;  // must stay the first member: the handle is its address
    std::vector<uint8_t> bytes;
    bool locked = false;
  };
  Entry* Find(Planora::HostMemoryHandle handle) const;

  // Every block access of a module asks for its handle: hashed.
  std::unordered_map<void*, std::unique_ptr<Entry>> entries_;
  std::vector<std::string> errors_;
};

// Installs services 375, 376, 379, 380, 382 and 383 on the host.
void InstallHandleServices(Host& host);

// The HandleTable of the host alive now (see Host.h): what this area's services work on.
HandleTable& CurrentHandles();

}  // namespace standin
