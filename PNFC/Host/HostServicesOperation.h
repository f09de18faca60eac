#pragma once
// How the framework calls an operation of the current call's IHostServices: by its
// member (its slot) in the contract's table. Nothing is called, and the answer is
// zero (outputs stay as the caller preset them), when there is no interface for the
// current call or Planora's table lacks the operation.

#include <type_traits>

#include "PNFC/Host/HostInterfaces.h"

namespace PNFC::Host {

template <class Member>
Member HostServicesOperation(Member Planora::IHostServicesOps::*member) {
  if (gHostServices == nullptr || gHostServices->ops == nullptr) return nullptr;
  return gHostServices->ops->*member;
}

template <class Member, class... Args>
auto CallHostServices(Member Planora::IHostServicesOps::*member, Args... args) {
  using Result = decltype((gHostServices->ops->*member)(gHostServices, args...));
  const Member operation = HostServicesOperation(member);
  if constexpr (std::is_void_v<Result>) {
    if (operation != nullptr) operation(gHostServices, args...);
  } else {
    return operation == nullptr ? Result{} : operation(gHostServices, args...);
  }
}

}  // namespace PNFC::Host
