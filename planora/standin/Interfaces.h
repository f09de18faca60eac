#pragma once
// Planora's service interfaces, as the stand-in hands them out through its interface
// entry. Every interface object counts its references for real (operation 1 adds one,
// operation 2 releases one, each successful query hands one out), so tests can assert
// that a call gave back everything it took. Objects are kept until the host ends, so
// an interface used or released after its last reference is recorded, not a crash.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "planora/contract/Callback.h"
#include "planora/contract/Guid.h"
#include "planora/contract/Interfaces.h"

namespace standin {

class Host;

// The stand-in's own answers to a query it does not fulfil (Planora's codes are its own).
inline constexpr int32_t kQueryUnknownInterface = 101;
inline constexpr int32_t kQueryRefusedInterface = 102;
inline constexpr int32_t kQueryBadArguments = 103;

// The kinds of interface the stand-in offers; everything else is unknown.
enum class InterfaceKind { kServices, kAllocator };
inline constexpr int kInterfaceKindCount = 2;
const char* InterfaceName(InterfaceKind kind);

// The reference count of one interface object.
struct CountedObject {
  InterfaceKind kind;
  int32_t references = 0;
};

// An interface object: what a module sees (the word that points to the operation
// table) comes first, so an operation finds its object from the interface pointer.
template <class Face>
struct InterfaceObject {
  Face face;
  CountedObject counted;
};

class InterfaceRegistry {
 public:
  InterfaceRegistry();
  ~InterfaceRegistry();
  InterfaceRegistry(const InterfaceRegistry&) = delete;
  InterfaceRegistry& operator=(const InterfaceRegistry&) = delete;

  // What service 326 with code 499 hands out.
  Planora::HostInterfaceEntry* Entry() { return &entry_; }

  // The entry's query: 0 and one new reference stored where out points, or a code
  // above and out left as it was.
  int32_t Query(const Planora::GUID* interfaceId, void** out);

  // Fault injection: a refused interface answers kQueryRefusedInterface until accepted again.
  void Refuse(const Planora::GUID& interfaceId);
  void Accept(const Planora::GUID& interfaceId);

  // References handed out and not yet released, over every object of the kind.
  int32_t LiveReferences(InterfaceKind kind) const;
  // Successful queries of the kind so far.
  int32_t QueriesAnswered(InterfaceKind kind) const { return queries_[static_cast<int>(kind)]; }
  // Releases without a reference left, operations on an object nobody holds.
  const std::vector<std::string>& Errors() const { return errors_; }
  // One line per kind with references left and per error; empty when balanced.
  std::vector<std::string> Problems() const;

  // Used by the operation tables.
  int32_t AddReference(CountedObject& object);
  int32_t ReleaseReference(CountedObject& object);
  // Records an operation called on an object that holds no reference.
  void CheckHeld(const CountedObject& object, int slot);

 private:
  Planora::HostInterfaceEntry entry_;
  std::vector<Planora::GUID> refused_;
  // IHostServices: a fresh object per query, so a nested call holds its own.
  std::vector<std::unique_ptr<InterfaceObject<Planora::IHostServices>>> servicesObjects_;
  // IHostAllocator: one object for the whole run.
  InterfaceObject<Planora::IHostAllocator> allocator_;
  int32_t queries_[kInterfaceKindCount] = {0, 0};
  std::vector<std::string> errors_;
};

}  // namespace standin
