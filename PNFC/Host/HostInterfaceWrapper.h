#pragma once
// The common part of the typed wrappers of Planora's interfaces: one reference, kept in
// the framework's holder, and the typed pointer to it. A wrapper that holds nothing
// (Planora refused the query, or handed nothing out) is false, and every operation of
// it answers false or an empty value.

#include <utility>

#include "PNFC/Host/HostInterfaces.h"

namespace PNFC::Host {

template <class Interface>
class HostInterfaceWrapper {
 public:
  explicit operator bool() const { return held_.Get() != nullptr; }
  Interface* Get() const { return held_.As<Interface>(); }

 protected:
  HostInterfaceWrapper() = default;
  // Queries a new interface.
  explicit HostInterfaceWrapper(const Planora::GUID& interfaceId) : held_(interfaceId) {}
  // Keeps one that Planora handed out.
  explicit HostInterfaceWrapper(HostInterfacePtr handedOut) : held_(std::move(handedOut)) {}

  HostInterfacePtr held_;
};

}  // namespace PNFC::Host
