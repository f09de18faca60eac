/*
 * Connects the framework to Planora's interfaces: HostFetchInterfaceEntry stores the interface
 * entry got through service code 499, QueryHostInterface asks that entry for an interface by GUID,
 * and HostInterfacePtr owns one reference at a time. The entry must be fetched before any query
 * can succeed; until then every query answers kQueryNoInterfaceEntry. A holder gives its reference
 * back through operation 2 when it is released, destroyed or assigned over.
 */
#include "PNFC/Host/HostInterfaces.h"

#include <utility>

#include "PNFC/Host/HostServices.h"

Planora::HostInterfaceEntry* gHostInterfaceEntry = nullptr;
Planora::IHostServices* gHostServices = nullptr;

int32_t HostFetchInterfaceEntry(HostCallback callback) {
  HostCallService(callback, Planora::kServiceCodeInterfaceEntry, nullptr, &gHostInterfaceEntry);
  return 0;
}

int32_t QueryHostInterface(const Planora::GUID* interfaceId, void** out) {
  if (gHostInterfaceEntry == nullptr) return kQueryNoInterfaceEntry;
  if (gHostInterfaceEntry->query == nullptr) return kQueryNoQueryFunction;
  return gHostInterfaceEntry->query(interfaceId, out);
}

int32_t AddRefHostInterface(void* hostInterface) {
  auto* unknown = static_cast<Planora::IHostInterface*>(hostInterface);
  if (unknown == nullptr || unknown->ops == nullptr || unknown->ops->addRef == nullptr) return 0;
  return unknown->ops->addRef(unknown);
}

int32_t ReleaseHostInterface(void* hostInterface) {
  auto* unknown = static_cast<Planora::IHostInterface*>(hostInterface);
  if (unknown == nullptr || unknown->ops == nullptr || unknown->ops->release == nullptr) return 0;
  return unknown->ops->release(unknown);
}

HostInterfacePtr::HostInterfacePtr(const Planora::GUID& interfaceId) {
  void* queried = nullptr;
  // A failed query leaves the holder empty.
  if (QueryHostInterface(&interfaceId, &queried) == 0) held_ = queried;
}

HostInterfacePtr HostInterfacePtr::Adopt(void* handedOut) {
  HostInterfacePtr holder;
  holder.held_ = handedOut;
  return holder;
}

HostInterfacePtr::~HostInterfacePtr() { Release(); }

// The moved-from holder is left empty, so only one destructor releases the reference.
HostInterfacePtr::HostInterfacePtr(HostInterfacePtr&& other) noexcept : held_(std::exchange(other.held_, nullptr)) {}

HostInterfacePtr& HostInterfacePtr::operator=(HostInterfacePtr&& other) noexcept {
  if (this != &other) {
    // The old reference is given back before the new one is taken over.
    Release();
    held_ = std::exchange(other.held_, nullptr);
  }
  return *this;
}

int32_t HostInterfacePtr::Query(const Planora::GUID& interfaceId) {
  // Whatever was held is given back even when the new query then fails.
  Release();
  void* queried = nullptr;
  const int32_t answer = QueryHostInterface(&interfaceId, &queried);
  if (answer != 0) return answer;
  // A query that answers 0 yet stores nothing is reported as 15, so an answer of 0 always means an
  // interface is held.
  if (queried == nullptr) return kQueryNoQueryFunction;
  held_ = queried;
  return 0;
}

int32_t HostInterfacePtr::Release() {
  // held_ is cleared before the release, so a second Release finds nothing and answers 0.
  void* held = std::exchange(held_, nullptr);
  return ReleaseHostInterface(held);
}
