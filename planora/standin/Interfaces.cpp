#include "planora/standin/Interfaces.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "planora/standin/Dialogs.h"
#include "planora/standin/DrawingServices.h"
#include "planora/standin/InterfaceTables.h"
#include "planora/standin/Memory.h"
#include "planora/standin/ObjectCopies.h"
#include "planora/standin/ScriptedAlerts.h"
#include "planora/standin/Settings.h"
#include "planora/standin/Tools.h"

namespace standin {

using Planora::IHostAllocator;
using Planora::IHostServices;

// Gives the names used in error lines and in the missing-operation stop; a value outside the enum
// falls through to "unknown interface".
const char* InterfaceName(InterfaceKind kind) {
  switch (kind) {
    case InterfaceKind::kServices:
      return "IHostServices";
    case InterfaceKind::kAllocator:
      return "IHostAllocator";
    case InterfaceKind::kFilePath:
      return "IHostFilePath";
    case InterfaceKind::kFolderPath:
      return "IHostFolderPath";
    case InterfaceKind::kTextFile:
      return "IHostTextFile";
    case InterfaceKind::kBinaryFile:
      return "IHostBinaryFile";
    case InterfaceKind::kFileChooser:
      return "IHostFileChooser";
    case InterfaceKind::kXMLDocument:
      return "IHostXMLDocument";
    case InterfaceKind::kXMLElement:
      return "IHostXMLElement";
  }
  return "unknown interface";
}

// Aborts right after the message, so a module never receives a made-up answer from an unfilled
// slot.
void StopAtMissingOperation(const char* interfaceName, std::size_t slot) {
  std::fprintf(stderr, "stand-in host: %s operation %zu was called, but the stand-in does not provide it\n",
               interfaceName, slot);
  std::abort();
}

namespace {

// One instantiation per slot, so the stop can name the slot that was called.
template <std::size_t Slot>
void PN_STDCALL MissingServicesOperation(IHostServices*) {
  StopAtMissingOperation("IHostServices", Slot);
}

template <std::size_t Slot>
void PN_STDCALL MissingAllocatorOperation(IHostAllocator*) {
  StopAtMissingOperation("IHostAllocator", Slot);
}

// ---- IHostServices --------------------------------------------------------------

using ServicesSlots = std::array<void*, Planora::kHostServicesSlotCount>;

// Expands to one stopping function per slot, 0 through kHostServicesSlotCount - 1, in slot order.
template <std::size_t... Slots>
ServicesSlots MissingServicesSlots(std::index_sequence<Slots...>) {
  return {reinterpret_cast<void*>(&MissingServicesOperation<Slots>)...};
}

// The table is built as words by slot number, so an operation the stand-in learns
// is set by its slot whatever the contract's struct names at that position.
Planora::IHostServicesOps MakeServicesOps() {
  // Filled with stops first, so every slot not assigned below still stops the run.
  const ServicesSlots slots = MissingServicesSlots(std::make_index_sequence<Planora::kHostServicesSlotCount>{});
  Planora::IHostServicesOps ops;
  static_assert(sizeof ops == sizeof slots);
  std::memcpy(static_cast<void*>(&ops), slots.data(), sizeof ops);
  ops.addRef = &tables::AddRefOperation<IHostServices>;
  ops.release = &tables::ReleaseOperation<IHostServices>;
  ops.getPreferenceAsDouble = &ServePreferenceAsDouble;
  ops.getObjectType = &ServeObjectType;
  ops.getObjectColors = &ServeGetObjectColors;
  ops.setObjectColors = &ServeSetObjectColors;
  ops.getDefaultColors = &ServeGetDefaultColors;
  ops.setDefaultColors = &ServeSetDefaultColors;
  ops.setObjectFillPattern = &ServeSetObjectFillPattern;
  ops.setDefaultFillPattern = &ServeSetDefaultFillPattern;
  ops.setObjectPenPattern = &ServeSetObjectPenPattern;
  ops.setDefaultPenPattern = &ServeSetDefaultPenPattern;
  ops.placeByMatrix = &ServePlaceByMatrix;
  ops.copyObject = &ServeCopyObject;
  ops.putIntoLayer = &ServePutIntoLayer;
  ops.setObjectSelection = &ServeSetObjectSelection;
  ops.clearSelection = &ServeClearSelection;
  ops.runCommandByName = &ServeRunCommandByName;
  // The dialog and alert areas set their own slots on this same table; they are called after the
  // stops are in place, so their entries are kept.
  SetDialogOperations(ops);
  ops.serviceSlot1291 = &ServeServicesSlot1291;
  SetAlertOperations(ops);
  return ops;
}

const Planora::IHostServicesOps& ServicesOps() {
  // Built once, on first use; every IHostServices object points at this one table.
  static const Planora::IHostServicesOps ops = MakeServicesOps();
  return ops;
}

// ---- IHostAllocator -------------------------------------------------------------

constexpr int32_t kAllocatorRefused = 1;

// The 4 passed to CheckHeld is this operation's slot in the allocator table. A null out or a
// failed allocation (which tests can cause) answers kAllocatorRefused and leaves *out untouched.
int32_t PN_STDCALL AllocatorAllocate(IHostAllocator* self, uint32_t size, void** out) {
  CurrentInterfaces().CheckHeld(ObjectOf(self).counted, 4);
  if (out == nullptr) return kAllocatorRefused;
  void* block = CurrentMemory().Allocate(size, MemoryDoor::kAllocatorInterface);
  if (block == nullptr) return kAllocatorRefused;
  *out = block;
  return 0;
}

// Passes the same door that Allocate uses to the ledger; always answers 0, whatever the ledger
// made of the block.
int32_t PN_STDCALL AllocatorFree(IHostAllocator* self, void* block) {
  CurrentInterfaces().CheckHeld(ObjectOf(self).counted, 5);
  CurrentMemory().Free(block, MemoryDoor::kAllocatorInterface);
  return 0;
}

const Planora::IHostAllocatorOps& AllocatorOps() {
  // Positional by slot: 0 and 3 stop, 1 and 2 count references, 4 allocates, 5 frees.
  static const Planora::IHostAllocatorOps ops = {
      reinterpret_cast<void*>(&MissingAllocatorOperation<0>),
      &tables::AddRefOperation<IHostAllocator>,
      &tables::ReleaseOperation<IHostAllocator>,
      reinterpret_cast<void*>(&MissingAllocatorOperation<3>),
      &AllocatorAllocate,
      &AllocatorFree,
  };
  return ops;
}

// ---- The entry ------------------------------------------------------------------

int32_t PN_CDECL QueryOfCurrentHost(const Planora::GUID* interfaceId, void** out) {
  // The entry receives no context, so it reaches the registry through the current host.
  return CurrentInterfaces().Query(interfaceId, out);
}

}  // namespace

// The allocator starts with zero references, so it counts as live only after it has been queried.
InterfaceRegistry::InterfaceRegistry()
    : entry_{nullptr, &QueryOfCurrentHost}, allocator_{{&AllocatorOps()}, {InterfaceKind::kAllocator, 0}} {}

InterfaceRegistry::~InterfaceRegistry() = default;

int32_t InterfaceRegistry::Query(const Planora::GUID* interfaceId, void** out) {
  if (interfaceId == nullptr || out == nullptr) return kQueryBadArguments;
  // Refusal is checked before any match, so a test can refuse IHostServices and the allocator too.
  if (std::find(refused_.begin(), refused_.end(), *interfaceId) != refused_.end()) return kQueryRefusedInterface;
  if (*interfaceId == Planora::IID_IHostServices) {
    *out = MakeObject<IHostServices>(InterfaceKind::kServices, &ServicesOps());
    ++queries_[static_cast<int>(InterfaceKind::kServices)];
    return 0;
  }
  if (*interfaceId == Planora::IID_IHostAllocator) {
    // The allocator is one object: each query adds a reference to it instead of making a new
    // object.
    ++allocator_.counted.references;
    *out = &allocator_.face;
    ++queries_[static_cast<int>(InterfaceKind::kAllocator)];
    return 0;
  }
  // Offers are searched in the order they were made; when an id is offered twice, the first offer
  // wins.
  for (const OfferedInterface& offered : offered_) {
    if (offered.id != *interfaceId) continue;
    *out = offered.make(*this);
    ++queries_[static_cast<int>(offered.kind)];
    return 0;
  }
  // Every failure answers before *out is written.
  return kQueryUnknownInterface;
}

void InterfaceRegistry::Offer(const Planora::GUID& interfaceId, InterfaceKind kind, Maker make) {
  offered_.push_back({interfaceId, kind, make});
}

void InterfaceRegistry::Refuse(const Planora::GUID& interfaceId) {
  // Kept free of duplicates, so a single Accept undoes any number of Refuse calls.
  if (std::find(refused_.begin(), refused_.end(), interfaceId) == refused_.end()) refused_.push_back(interfaceId);
}

void InterfaceRegistry::Accept(const Planora::GUID& interfaceId) {
  refused_.erase(std::remove(refused_.begin(), refused_.end(), interfaceId), refused_.end());
}

void InterfaceRegistry::RefuseOperation(InterfaceKind kind, int slot) {
  if (!IsOperationRefused(kind, slot)) refusedOperations_.emplace_back(kind, slot);
}

void InterfaceRegistry::AcceptOperation(InterfaceKind kind, int slot) {
  refusedOperations_.erase(
      std::remove(refusedOperations_.begin(), refusedOperations_.end(), std::make_pair(kind, slot)),
      refusedOperations_.end());
}

bool InterfaceRegistry::IsOperationRefused(InterfaceKind kind, int slot) const {
  return std::find(refusedOperations_.begin(), refusedOperations_.end(), std::make_pair(kind, slot)) !=
         refusedOperations_.end();
}

int32_t InterfaceRegistry::LiveReferences(InterfaceKind kind) const {
  // The allocator is never in held_, so it is counted separately.
  if (kind == InterfaceKind::kAllocator) return allocator_.counted.references;
  int32_t live = 0;
  // Only held objects are summed; released ones have reached zero, and ReleaseReference never
  // takes a count below zero.
  for (const auto& [counted, object] : held_)
    if (counted->kind == kind) live += counted->references;
  return live;
}

// Adding a reference to an unheld object is recorded as an error but still counted. Example: with
// references at 0, the error is logged, the object returns from the released deque to held_, and
// the call answers 1.
int32_t InterfaceRegistry::AddReference(CountedObject& object) {
  if (object.references <= 0) {
    errors_.push_back(std::string(InterfaceName(object.kind)) + ": operation 1 on an object that no one holds");
    if (object.references == 0) MoveToHeld(object);
  }
  return ++object.references;
}

int32_t InterfaceRegistry::ReleaseReference(CountedObject& object) {
  // A release with nothing left is recorded and answers 0; the count stays at 0.
  if (object.references <= 0) {
    errors_.push_back(std::string(InterfaceName(object.kind)) + ": released with no reference left");
    return 0;
  }
  // The last release moves the object to released_, where it is kept but no longer counted as
  // live.
  if (--object.references == 0) MoveToReleased(object);
  return object.references;
}

void InterfaceRegistry::MoveToReleased(CountedObject& object) {
  const auto found = held_.find(&object);
  // The allocator is no object of the registry's lists: it lives with the registry.
  if (found == held_.end()) return;
  released_.emplace_back(found->first, std::move(found->second));
  held_.erase(found);
  // The deque is bounded: the release after the 4096th kept object drops the oldest shared owner,
  // which frees that object.
  if (released_.size() > kReleasedObjectsKept) released_.pop_front();
}

void InterfaceRegistry::MoveToHeld(CountedObject& object) {
  // A linear search, run only when a reference is added to an object nobody held.
  for (auto at = released_.begin(); at != released_.end(); ++at) {
    if (at->first != &object) continue;
    held_.emplace(at->first, std::move(at->second));
    released_.erase(at);
    return;
  }
}

void InterfaceRegistry::CheckHeld(const CountedObject& object, int slot) {
  // Only records the error; the calling operation still goes on, or stops if refused.
  if (object.references <= 0)
    errors_.push_back(std::string(InterfaceName(object.kind)) + ": operation " + std::to_string(slot) +
                      " on an object that no one holds");
}

std::vector<std::string> InterfaceRegistry::Problems() const {
  std::vector<std::string> problems;
  // Visits every kind by index, up to kInterfaceKindCount, so that count must match the enum.
  for (int index = 0; index < kInterfaceKindCount; ++index) {
    const auto kind = static_cast<InterfaceKind>(index);
    const int32_t live = LiveReferences(kind);
    if (live != 0)
      problems.push_back(std::string(InterfaceName(kind)) + ": " + std::to_string(live) + " reference(s) not released");
  }
  // Reference lines come first, then the errors in the order they happened.
  problems.insert(problems.end(), errors_.begin(), errors_.end());
  return problems;
}

}  // namespace standin
