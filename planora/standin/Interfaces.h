#pragma once
// Planora's service interfaces, as the stand-in hands them out through its interface
// entry. Every interface object counts its references for real (operation 1 adds one,
// operation 2 releases one, each successful query hands one out), so tests can assert
// that a call gave back everything it took. An object whose last reference is released
// is kept a while longer (the most recent kReleasedObjectsKept of them), so an interface
// used or released soon after its last reference is recorded, not a crash; older ones
// are freed, so a long run does not keep one object per query.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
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

inline constexpr std::size_t kReleasedObjectsKept = 4096;

// What an operation answers when a test has refused it (see RefuseOperation).
inline constexpr int32_t kOperationRefused = 201;

// The kinds of interface the stand-in offers; everything else is unknown.
enum class InterfaceKind {
  kServices,
  kAllocator,
  kFilePath,
  kFolderPath,
  kTextFile,
  kBinaryFile,
  kFileChooser,
  kXMLDocument,
  kXMLElement,
};
inline constexpr int kInterfaceKindCount = 9;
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

// The object of an interface pointer the stand-in handed out: its face comes first,
// so the two addresses are one.
template <class Face>
InterfaceObject<Face>& ObjectOf(Face* self) {
  return *reinterpret_cast<InterfaceObject<Face>*>(self);
}

// Every operation the stand-in does not provide stops the run and says which one,
// rather than answering something a module might take for Planora's answer.
[[noreturn]] void StopAtMissingOperation(const char* interfaceName, std::size_t slot);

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

  // Another area offers an interface: every successful query of interfaceId calls make,
  // which builds a new object with MakeObject and answers its face.
  using Maker = void* (*)(InterfaceRegistry& registry);
  void Offer(const Planora::GUID& interfaceId, InterfaceKind kind, Maker make);

  // A new object of the kind whose face points to ops, holding one reference for the
  // module that receives it. It lives while it is held, and a while after (see above).
  template <class Face, class Ops>
  Face* MakeObject(InterfaceKind kind, const Ops* ops) {
    auto object = std::make_shared<InterfaceObject<Face>>();
    object->face.ops = ops;
    object->counted = {kind, 1};
    held_.emplace(&object->counted, object);
    return &object->face;
  }

  // Fault injection: a refused interface answers kQueryRefusedInterface until accepted again.
  void Refuse(const Planora::GUID& interfaceId);
  void Accept(const Planora::GUID& interfaceId);

  // Fault injection: operation slot of every interface of the kind answers
  // kOperationRefused and does nothing, until accepted again.
  void RefuseOperation(InterfaceKind kind, int slot);
  void AcceptOperation(InterfaceKind kind, int slot);
  bool IsOperationRefused(InterfaceKind kind, int slot) const;

  // References handed out and not yet released, over every object of the kind.
  int32_t LiveReferences(InterfaceKind kind) const;
  // Successful queries of the kind so far.
  int32_t QueriesAnswered(InterfaceKind kind) const { return queries_[static_cast<int>(kind)]; }
  // Objects still kept: those held, and the most recently released.
  std::size_t ObjectsKept() const { return held_.size() + released_.size(); }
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
  struct OfferedInterface {
    Planora::GUID id;
    InterfaceKind kind;
    Maker make;
  };

  Planora::HostInterfaceEntry entry_;
  std::vector<Planora::GUID> refused_;
  std::vector<std::pair<InterfaceKind, int>> refusedOperations_;
  std::vector<OfferedInterface> offered_;
  // A held object no longer held moves to the released ones; one taken again moves back.
  void MoveToReleased(CountedObject& object);
  void MoveToHeld(CountedObject& object);

  // Every object but the allocator is made per query (IHostServices too, so a nested
  // call holds its own); each kind of object is kept whole by its shared owner. Found
  // by its count on every release: hashed.
  std::unordered_map<CountedObject*, std::shared_ptr<void>> held_;
  // The most recently released, oldest first.
  std::deque<std::pair<CountedObject*, std::shared_ptr<void>>> released_;
  // IHostAllocator: one object for the whole run.
  InterfaceObject<Planora::IHostAllocator> allocator_;
  int32_t queries_[kInterfaceKindCount] = {};
  std::vector<std::string> errors_;
};

// The InterfaceRegistry of the host alive now (see Host.h): what this area's services work on.
InterfaceRegistry& CurrentInterfaces();

}  // namespace standin
