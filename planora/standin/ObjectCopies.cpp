/*
 * Serves three host operations on drawing objects: copy, move into a layer and place by a matrix.
 * Each one first passes through Refused, which records the call and lets a test veto that slot. A
 * copy is made recursively: CopyObjectTree checks only the root, and CopyWithContents copies each
 * object and then its members and auxiliary items, linking every copy under its new parent.
 * ServeCopyObject then places the finished copy behind its original.
 */
#include "planora/standin/ObjectCopies.h"

#include <algorithm>
#include <vector>

#include "planora/standin/DrawingAccess.h"
#include "planora/standin/Interfaces.h"

namespace standin {

using Planora::HostHandle;

namespace {

constexpr int kSlotPlaceByMatrix = 163;
constexpr int kSlotCopyObject = 738;
constexpr int kSlotPutIntoLayer = 963;

// Records an operation on an interface nobody holds; true when a test refused the operation.
bool Refused(Planora::IHostServices* self, int slot) {
  InterfaceRegistry& interfaces = CurrentInterfaces();
  interfaces.CheckHeld(ObjectOf(self).counted, slot);
  return interfaces.IsOperationRefused(InterfaceKind::kServices, slot);
}

bool IsCopyable(const DrawingObject& object) { return IsDrawn(object) && object.type != ObjectType::kLayer; }

// Everything but where the object lies and what hangs on it, which the copy gets anew;
// like every new object, the copy is not selected.
HostHandle CopyOne(DrawingContent& content, const DrawingObject& source) {
  // The object is created with its own copy of the source's data block, so that it gets a fresh
  // handle. The assignment below then overwrites every field, which is why the handle is saved and
  // restored.
  DrawingObject& made = content.NewObjectWithBytes(source.type, content.BlockOf(source.handle));
  const HostHandle handle = made.handle;
  made = source;
  made.handle = handle;
  // Links are cleared so that the copy shares no container, owner or lists with the source.
  // CopyWithContents refills the members and aux lists with copies.
  made.container = nullptr;
  made.auxOwner = nullptr;
  made.members.clear();
  made.aux.clear();
  made.selected = false;
  return handle;
}

HostHandle CopyWithContents(DrawingContent& content, HostHandle original) {
  const DrawingObject* source = content.Find(original);
  if (source == nullptr) return nullptr;
  const HostHandle copy = CopyOne(content, *source);
  // Members and items whose handles no longer resolve yield null and are left out of the copy.
  for (HostHandle member : source->members)
    if (HostHandle memberCopy = CopyWithContents(content, member)) content.AppendMember(copy, memberCopy);
  for (HostHandle item : source->aux)
    if (HostHandle itemCopy = CopyWithContents(content, item)) content.AttachAux(copy, itemCopy);
  return copy;
}

}  // namespace

HostHandle CopyObjectTree(DrawingContent& content, HostHandle original) {
  const DrawingObject* source = content.Find(original);
  // Only the root is checked; nested members and aux items are copied whatever their type.
  if (source == nullptr || !IsCopyable(*source)) return nullptr;
  return CopyWithContents(content, original);
}

HostHandle PN_STDCALL ServeCopyObject(Planora::IHostServices* self, HostHandle object) {
  if (Refused(self, kSlotCopyObject)) return nullptr;
  DrawingContent& content = CurrentContent();
  const HostHandle copy = CopyObjectTree(content, object);
  if (copy == nullptr) return nullptr;
  content.PlaceBehind(copy, object);
  return copy;
}

void PN_STDCALL ServePutIntoLayer(Planora::IHostServices* self, HostHandle object, HostHandle layer) {
  if (Refused(self, kSlotPutIntoLayer)) return;
  DrawingContent& content = CurrentContent();
  // Looked at without settling a copy's pending place, which the move makes moot.
  const DrawingObject* moving = content.Peek(object);
  const DrawingObject* into = content.Peek(layer);
  // The call is ignored when either handle is unknown, when the target is not a layer, or when the
  // object is itself a layer or otherwise not copyable.
  if (moving == nullptr || into == nullptr || into->type != ObjectType::kLayer || !IsCopyable(*moving)) return;
  // The object is detached first so that it ends up in one container only.
  content.Detach(object);
  content.AppendMember(layer, object);
}

void PN_STDCALL ServePlaceByMatrix(Planora::IHostServices* self, HostHandle object, const Planora::HostMatrix* matrix) {
  if (Refused(self, kSlotPlaceByMatrix)) return;
  PlaceByMatrix(object, matrix);
}

}  // namespace standin
