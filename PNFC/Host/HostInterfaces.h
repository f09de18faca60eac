#pragma once
// The second door into Planora: its service interfaces, reached by GUID through the
// interface entry that the coded service 499 hands out.

#include <cstdint>

#include "PNFC/Host/HostCallback.h"
#include "planora/contract/Interfaces.h"

// Planora's interface entry; null until HostFetchInterfaceEntry has filled it.
extern Planora::HostInterfaceEntry* gHostInterfaceEntry;
// The main service interface of the current plugin_main call; null when the query failed.
extern Planora::IHostServices* gHostServices;

// Answers of QueryHostInterface besides Planora's own codes.
inline constexpr int32_t kQueryNoInterfaceEntry = 4;
inline constexpr int32_t kQueryNoQueryFunction = 15;

// Asks Planora (service 326, code 499) for its interface entry. Always answers 0;
// when the service is missing, gHostInterfaceEntry keeps what it held.
int32_t HostFetchInterfaceEntry(HostCallback callback);

// 0 and the interface stored where out points, 4 without an interface entry, 15
// without a query function, else Planora's own code. Nothing is stored on failure.
int32_t QueryHostInterface(const Planora::GUID* interfaceId, void** out);

// Adds or releases one reference of any Planora interface (operations 1 and 2); 0 and
// nothing called for a null interface or a table without the operation.
int32_t AddRefHostInterface(void* hostInterface);
int32_t ReleaseHostInterface(void* hostInterface);

// Holds one reference of a Planora interface for a scope, and releases it exactly once:
// one that was queried by GUID, or one that Planora handed out through an operation
// (a chosen file, a file's folder, an XML element). The one holder of the framework;
// the typed wrappers of single interfaces each keep their reference in one.
class HostInterfacePtr {
 public:
  HostInterfacePtr() = default;
  explicit HostInterfacePtr(const Planora::GUID& interfaceId);
  // Takes over the reference that came with an interface Planora handed out.
  static HostInterfacePtr Adopt(void* handedOut);
  ~HostInterfacePtr();

  HostInterfacePtr(const HostInterfacePtr&) = delete;
  HostInterfacePtr& operator=(const HostInterfacePtr&) = delete;
  HostInterfacePtr(HostInterfacePtr&& other) noexcept;
  HostInterfacePtr& operator=(HostInterfacePtr&& other) noexcept;

  // Releases what it holds, then queries: 0 when an interface is held afterwards.
  int32_t Query(const Planora::GUID& interfaceId);
  // Operation 2 of the held interface (its answer), or 0 when nothing was held.
  int32_t Release();
  void* Get() const { return held_; }

  template <class Interface>
  Interface* As() const {
    return static_cast<Interface*>(held_);
  }

 private:
  void* held_ = nullptr;
};
