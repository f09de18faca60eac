/*
 * Hands out Planora memory handles and offers them to modules as host services. HandleTable keeps
 * each block in a heap-held Entry whose first member, the master pointer, is what the handle
 * points at, so dereferencing a handle gives the block's first byte. Resize moves the bytes and
 * rewrites the master pointer, so the handle itself never changes. Calls on unknown handles are
 * kept as error lines for Problems() instead of failing. The service wrappers check sizes passed
 * as int32 and reach the table of the live host through CurrentHandles().
 */
#include "planora/standin/Handles.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "planora/contract/Services.h"
#include "planora/standin/HostService.h"

namespace standin {

namespace {

// The bytes of a zero-size block still need an address of their own.
void* AddressOf(std::vector<uint8_t>& bytes) {
  // An empty vector may have no storage, so reserving one byte gives a zero-size block a real,
  // distinct address for its master pointer.
  if (bytes.capacity() == 0) bytes.reserve(1);
  return bytes.data();
}

// snprintf cuts the line at 95 characters, so a long label cannot overrun the buffer.
std::string Unknown(const char* what, const void* handle) {
  char text[96];
  std::snprintf(text, sizeof text, "%s of unknown handle %p", what, handle);
  return text;
}

}  // namespace

HandleTable::~HandleTable() = default;

Planora::HostMemoryHandle HandleTable::New(uint32_t size) {
  auto entry = std::make_unique<Entry>();
  entry->bytes.assign(size, 0);
  entry->master = AddressOf(entry->bytes);
  // The handle is the address of the master field inside the heap Entry; the unique_ptr keeps that
  // address fixed when the map rehashes.
  auto handle = reinterpret_cast<Planora::HostMemoryHandle>(&entry->master);
  entries_[handle] = std::move(entry);
  return handle;
}

Planora::HostMemoryHandle HandleTable::NewCopy(const void* data, uint32_t size) {
  Planora::HostMemoryHandle handle = New(size);
  // Writes through *handle, the master pointer; a size of zero copies nothing, so data may be null
  // then.
  if (size > 0) std::memcpy(*handle, data, size);
  return handle;
}

HandleTable::Entry* HandleTable::Find(Planora::HostMemoryHandle handle) const {
  const auto found = entries_.find(handle);
  return found == entries_.end() ? nullptr : found->second.get();
}

bool HandleTable::Owns(Planora::HostMemoryHandle handle) const { return Find(handle) != nullptr; }

void HandleTable::Dispose(Planora::HostMemoryHandle handle) {
  if (handle == nullptr) return;
  // Freeing a handle that is still locked is allowed and leaves no trace; only null is silently
  // ignored.
  if (entries_.erase(handle) == 0) errors_.push_back(Unknown("dispose", handle));
}

int64_t HandleTable::SizeOf(Planora::HostMemoryHandle handle) const {
  const Entry* entry = Find(handle);
  // -1 keeps an unknown handle apart from a real zero-size one.
  return entry == nullptr ? -1 : static_cast<int64_t>(entry->bytes.size());
}

bool HandleTable::Resize(Planora::HostMemoryHandle handle, uint32_t size) {
  Entry* entry = Find(handle);
  if (entry == nullptr) {
    errors_.push_back(Unknown("resize", handle));
    return false;
  }
  entry->bytes.resize(size, 0);
  // resize may reallocate, so the master is refreshed; a pointer a module took from *handle
  // earlier is then stale. Resizing 4 bytes to 2 keeps the first two.
  entry->master = AddressOf(entry->bytes);
  return true;
}

void HandleTable::SetLocked(Planora::HostMemoryHandle handle, bool locked) {
  if (Entry* entry = Find(handle))
    entry->locked = locked;
  else
    errors_.push_back(Unknown(locked ? "lock" : "unlock", handle));
}

bool HandleTable::IsLocked(Planora::HostMemoryHandle handle) const {
  const Entry* entry = Find(handle);
  return entry != nullptr && entry->locked;
}

std::vector<std::string> HandleTable::Problems() const {
  std::vector<std::string> problems = errors_;
  // In the order of their addresses, whatever order the table keeps them in.
  std::vector<const void*> locked;
  for (const auto& [handle, entry] : entries_)
    if (entry->locked) locked.push_back(handle);
  // unordered_map order is unspecified; sorting keeps the report the same from run to run.
  std::sort(locked.begin(), locked.end(), std::less<const void*>());
  for (const void* handle : locked) {
    char text[64];
    std::snprintf(text, sizeof text, "handle %p left locked", handle);
    problems.emplace_back(text);
  }
  return problems;
}

namespace {

namespace Svc = Planora::Services;

HandleTable& Handles() { return CurrentHandles(); }

Planora::HostMemoryHandle PN_CDECL NewHandle(int32_t size) {
  // A negative size yields null and records no problem.
  return size < 0 ? nullptr : Handles().New(static_cast<uint32_t>(size));
}
void PN_CDECL DisposeHandle(Planora::HostMemoryHandle handle) { Handles().Dispose(handle); }
void PN_CDECL GetHandleSize(Planora::HostMemoryHandle handle, int32_t* size) {
  const int64_t known = Handles().SizeOf(handle);
  // For an unknown handle *size is left as the caller set it; the cast cannot overflow because
  // every size was once a non-negative int32.
  if (known >= 0 && size != nullptr) *size = static_cast<int32_t>(known);
}
int32_t PN_CDECL SetHandleSize(Planora::HostMemoryHandle handle, int32_t size) {
  // Answers 1 on success, 0 for a negative size or an unknown handle.
  return size >= 0 && Handles().Resize(handle, static_cast<uint32_t>(size)) ? 1 : 0;
}
void PN_CDECL ResizeHandle(Planora::HostMemoryHandle handle, int32_t size) {
  if (size >= 0) Handles().Resize(handle, static_cast<uint32_t>(size));
}
void PN_CDECL LockOrUnlockHandle(Planora::HostMemoryHandle handle, int32_t lock) {
  Handles().SetLocked(handle, lock != 0);
}

}  // namespace

void InstallHandleServices(Host& host) {
  InstallService<Svc::NewHandle, &NewHandle>(host);
  InstallService<Svc::DisposeHandle, &DisposeHandle>(host);
  InstallService<Svc::GetHandleSize, &GetHandleSize>(host);
  InstallService<Svc::SetHandleSize, &SetHandleSize>(host);
  InstallService<Svc::ResizeHandle, &ResizeHandle>(host);
  InstallService<Svc::LockOrUnlockHandle, &LockOrUnlockHandle>(host);
}

}  // namespace standin
