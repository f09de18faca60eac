#pragma once
// How the framework calls an operation of one of Planora's interfaces other than
// IHostServices: by its member (its slot) in the contract's table. Every such
// operation answers 0 on success. Nothing is called, and the call counts as failed,
// when there is no interface, no table, or Planora's table lacks the operation; the
// typed wrappers build on these two and never reach through `ops` themselves.

#include <utility>

#include "PNFC/Host/HostInterfaces.h"

namespace PNFC::Host {

// True when the interface has the operation and it answered 0.
template <class Interface, class Ops, class Operation, class... Args>
bool CallHostInterface(Interface* self, Operation Ops::*member, Args&&... args) {
  if (self == nullptr || self->ops == nullptr) return false;
  const Operation operation = self->ops->*member;
  return operation != nullptr && operation(self, std::forward<Args>(args)...) == 0;
}

// Calls an operation that hands out an interface of type Handed through its last
// argument. The holder keeps it only when the operation answered 0; one that Planora
// handed out all the same is released.
template <class Handed, class Interface, class Ops, class Operation, class... Args>
HostInterfacePtr ReceiveHostInterface(Interface* self, Operation Ops::*member, Args&&... args) {
  Handed* handedOut = nullptr;
  const bool succeeded = CallHostInterface(self, member, std::forward<Args>(args)..., &handedOut);
  HostInterfacePtr held = HostInterfacePtr::Adopt(handedOut);
  if (!succeeded) held.Release();
  return held;
}

}  // namespace PNFC::Host
