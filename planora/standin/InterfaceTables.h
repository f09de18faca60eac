#pragma once
// What the operation tables of the stand-in's interfaces share: reference counting
// through the registry, the check every operation makes first (held? refused by a
// test?), and a table whose every slot stops the run until the stand-in's own
// operations are set over it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>

#include "planora/contract/Interfaces.h"
#include "planora/standin/Interfaces.h"

namespace standin::tables {

inline constexpr int kSlotAddRef = 1;
inline constexpr int kSlotRelease = 2;

template <class Face>
int32_t PN_STDCALL AddRefOperation(void* self) {
  return CurrentInterfaces().AddReference(ObjectOf(static_cast<Face*>(self)).counted);
}

template <class Face>
int32_t PN_STDCALL ReleaseOperation(void* self) {
  return CurrentInterfaces().ReleaseReference(ObjectOf(static_cast<Face*>(self)).counted);
}

// Records an operation on an object nobody holds; true when a test refused the operation.
template <class Face>
bool Refused(Face* self, int slot) {
  InterfaceRegistry& interfaces = CurrentInterfaces();
  const CountedObject& counted = ObjectOf(self).counted;
  interfaces.CheckHeld(counted, slot);
  return interfaces.IsOperationRefused(counted.kind, slot);
}

template <InterfaceKind Kind, std::size_t Slot>
void PN_STDCALL MissingOperation(void*) {
  StopAtMissingOperation(InterfaceName(Kind), Slot);
}

template <class Ops, InterfaceKind Kind, std::size_t... Slots>
Ops MissingOperations(std::index_sequence<Slots...>) {
  const std::array<void*, sizeof...(Slots)> slots = {reinterpret_cast<void*>(&MissingOperation<Kind, Slots>)...};
  Ops ops;
  static_assert(sizeof ops == sizeof slots);
  std::memcpy(static_cast<void*>(&ops), slots.data(), sizeof ops);
  return ops;
}

// A table that counts references and stops the run at every other slot.
template <class Ops, class Face, InterfaceKind Kind>
Ops CountedOperations() {
  Ops ops = MissingOperations<Ops, Kind>(std::make_index_sequence<sizeof(Ops) / sizeof(void*)>{});
  ops.addRef = &AddRefOperation<Face>;
  ops.release = &ReleaseOperation<Face>;
  static_assert(PLANORA_SLOT_OF(Ops, addRef) == kSlotAddRef && PLANORA_SLOT_OF(Ops, release) == kSlotRelease);
  return ops;
}

// What the interface entry calls for each successful query of an offered interface.
template <class Face, class Ops, InterfaceKind Kind, const Ops& (*Table)()>
void* MakeInterface(InterfaceRegistry& registry) {
  return registry.MakeObject<Face>(Kind, &Table());
}

}  // namespace standin::tables
