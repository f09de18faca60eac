// The drawing's objects as Planora's services see them: types, names, bounds, the
// lists and their walk, selection, moves into containers, deletion, regeneration,
// and the update and redraw requests (recorded, nothing to draw).

#include <algorithm>

#include "planora/contract/Services.h"
#include "planora/standin/Drawing.h"
#include "planora/standin/DrawingAccess.h"
#include "planora/standin/DrawingServices.h"
#include "planora/standin/DrawingShapes.h"
#include "planora/standin/HostService.h"
#include "planora/standin/Interfaces.h"

namespace standin {

namespace Svc = Planora::Services;
using Planora::HostHandle;

namespace {

// The slot of ServeObjectType, checked against the caller's holding and against refused
// operations.
constexpr int kObjectTypeSlot = 1340;

// Answers 1 only when bounds were written. It answers 0 for an unknown handle, a null output, or
// an object without bounds.
int32_t PN_CDECL ServeGetObjectBounds(HostHandle object, Planora::HostRect* out) {
  if (FindObject(object) == nullptr || out == nullptr) return 0;
  const std::optional<Planora::HostRect> bounds = BoundsOf(CurrentContent(), object);
  // Without bounds the caller's preset stays as it was: that is how "none" reads.
  if (!bounds) return 0;
  *out = *bounds;
  return 1;
}

void PN_CDECL ServeSetObjectBounds(HostHandle object, const Planora::HostRect* bounds) {
  DrawingObject* found = FindObject(object);
  // Only rectangles take new bounds; every other type ignores the call.
  if (found == nullptr || bounds == nullptr || found->type != ObjectType::kRectangle) return;
  found->box = NormalizedBox(*bounds);
}

void PN_CDECL ServeSetObjectSelected(HostHandle object, int32_t selected) {
  DrawingObject* found = FindObject(object);
  // Setting an object to the selection state it already has is a no-op, so NoteSelectionChanged is
  // called only on a real change.
  if (found == nullptr || found->selected == (selected != 0)) return;
  found->selected = selected != 0;
  CurrentDrawing().NoteSelectionChanged();
}

void PN_CDECL ServeDeselectAll() {
  // One selection notice covers all the objects deselected, and none is given when nothing was
  // selected.
  bool changed = false;
  for (const auto& [handle, object] : CurrentContent().Objects()) {
    if (!object.selected) continue;
    FindObject(handle)->selected = false;
    changed = true;
  }
  if (changed) CurrentDrawing().NoteSelectionChanged();
}

}  // namespace

// These are the services-interface forms of the selection services; the bool is turned into the 0
// or 1 the slot service expects.
void PN_STDCALL ServeSetObjectSelection(Planora::IHostServices*, HostHandle object, bool select) {
  ServeSetObjectSelected(object, select ? 1 : 0);
}

void PN_STDCALL ServeClearSelection(Planora::IHostServices*) { ServeDeselectAll(); }

void PN_STDCALL ServeRunCommandByName(Planora::IHostServices*, const unsigned char* countedName, int32_t) {
  // The name is only recorded in CommandsRun, where a test can read it; no command is run. A null
  // name records nothing.
  if (countedName != nullptr) CurrentDrawing().CommandsRun().push_back(FromCounted(countedName));
}

namespace {

HostHandle PN_CDECL ServeFirstMemberObject(HostHandle container) {
  const DrawingObject* found = FindObject(container);
  // With ServeNextObject this gives a walk over a container's members: first member, then next
  // until null.
  if (found == nullptr || found->members.empty()) return nullptr;
  return found->members.front();
}

HostHandle PN_CDECL ServeNextObject(HostHandle object) { return CurrentContent().NextInList(object); }

HostHandle PN_CDECL ServeFindObjectOfType(HostHandle start, int32_t type) {
  // The search includes the start object itself, then follows the list with ServeNextObject.
  for (HostHandle at = start; at != nullptr; at = ServeNextObject(at)) {
    const DrawingObject* found = FindObject(at);
    // A handle the drawing does not know ends the search with null rather than walking on.
    if (found == nullptr) return nullptr;
    if (found->type == type) return at;
  }
  return nullptr;
}

HostHandle PN_CDECL ServeGetParent(HostHandle object) {
  const DrawingObject* found = FindObject(object);
  return found == nullptr ? nullptr : found->container;
}

HostHandle PN_CDECL ServeGetAuxOwner(HostHandle object) {
  const DrawingObject* found = FindObject(object);
  return found == nullptr ? nullptr : found->auxOwner;
}

HostHandle PN_CDECL ServeGetActiveLayer() { return CurrentContent().ActiveLayer(); }

void PN_CDECL ServeDeleteObject(HostHandle object, int32_t /*flag*/) {
  // Unknown handles are ignored, so deleting twice is harmless for the second call.
  if (FindObject(object) != nullptr) CurrentContent().Delete(object);
}

// Into a layer, a group or a parametric object; never into itself or its own members.
void PN_CDECL ServeMoveObjectToLayer(HostHandle object, HostHandle container) {
  DrawingContent& content = CurrentContent();
  const DrawingObject* moving = FindObject(object);
  const DrawingObject* into = FindObject(container);
  if (moving == nullptr || into == nullptr || !IsContainerType(into->type) || !IsDrawn(*moving) ||
      moving->type == ObjectType::kLayer || content.Contains(object, container))
    return;
  // The object leaves its old list before it joins the new one, so it is never a member of two
  // containers.
  content.Detach(object);
  content.AppendMember(container, object);
}

// The object comes directly after the reference in its list, that is in front of it.
void PN_CDECL ServeReorderObject(HostHandle object, HostHandle reference) {
  DrawingContent& content = CurrentContent();
  const DrawingObject* moving = FindObject(object);
  const DrawingObject* before = FindObject(reference);
  if (moving == nullptr || before == nullptr || object == reference || moving->container == nullptr ||
      moving->container != before->container)
    return;
  const HostHandle container = moving->container;
  content.Detach(object);
  // The reference's position is looked up after Detach, so it is counted without the moving
  // object. For members A, B, C, moving A with reference C gives B, C, A.
  content.InsertMember(container, content.PositionIn(content.Find(container)->members, reference) + 1, object);
}

void PN_CDECL ServeGetObjectName(HostHandle object, unsigned char* countedOut) {
  // At most kMaxObjectNameLength characters are written, plus the length byte.
  if (const DrawingObject* found = FindObject(object)) ToCounted(found->name, countedOut, kMaxObjectNameLength);
}

// A name longer than a name buffer holds is refused, so no name ever comes back cut.
void PN_CDECL ServeSetObjectName(HostHandle object, const unsigned char* name) {
  DrawingObject* found = FindObject(object);
  // name[0] is the counted string's length byte, so the check refuses the name before any
  // character is read.
  if (found == nullptr || name == nullptr || name[0] > kMaxObjectNameLength) return;
  found->name = FromCounted(name);
}

HostHandle PN_CDECL ServeGetObjectByName(const unsigned char* name) {
  // The counted name is turned into a string and looked up in the content.
  return CurrentContent().FindByName(FromCounted(name));
}

void PN_CDECL ServeResetObject(HostHandle object) { CurrentDrawing().ResetObject(object); }

// Any nonzero value enables updates; zero disables them.
void PN_CDECL ServeEnableUpdates(int32_t enable) { CurrentDrawing().SetUpdatesEnabled(enable != 0); }

void PN_CDECL ServeInvalidateRect(Planora::HostRect* /*area*/) {}

void PN_CDECL ServeRedrawRect(Planora::HostRect* /*area*/) {}

}  // namespace

bool ServeLayerElevation(void* input, void* output) {
  // The input is a layer's handle and the output a double. The function answers false and writes
  // nothing for a non-layer, an unknown handle or a null output.
  const DrawingObject* layer = FindObject(input);
  if (layer == nullptr || layer->type != ObjectType::kLayer || output == nullptr) return false;
  *static_cast<double*>(output) = layer->elevation;
  return true;
}

int16_t PN_STDCALL ServeObjectType(Planora::IHostServices* self, HostHandle object) {
  InterfaceRegistry& interfaces = CurrentInterfaces();
  // This is the same hold-then-refusal check as the attribute services. A refused call answers 0
  // without looking up the object.
  interfaces.CheckHeld(ObjectOf(self).counted, kObjectTypeSlot);
  if (interfaces.IsOperationRefused(InterfaceKind::kServices, kObjectTypeSlot)) return 0;
  const DrawingObject* found = FindObject(object);
  return found == nullptr ? ObjectType::kNone : found->type;
}

void InstallDrawingObjectServices(Host& host) {
  InstallService<Svc::GetObjectBounds, &ServeGetObjectBounds>(host);
  InstallService<Svc::SetObjectBounds, &ServeSetObjectBounds>(host);
  InstallService<Svc::SetObjectSelected, &ServeSetObjectSelected>(host);
  InstallService<Svc::DeselectAll, &ServeDeselectAll>(host);
  InstallService<Svc::FirstMemberObject, &ServeFirstMemberObject>(host);
  InstallService<Svc::NextObject, &ServeNextObject>(host);
  InstallService<Svc::FindObjectOfType, &ServeFindObjectOfType>(host);
  InstallService<Svc::GetParent, &ServeGetParent>(host);
  InstallService<Svc::GetAuxOwner, &ServeGetAuxOwner>(host);
  InstallService<Svc::GetActiveLayer, &ServeGetActiveLayer>(host);
  InstallService<Svc::DeleteObject, &ServeDeleteObject>(host);
  InstallService<Svc::MoveObjectToLayer, &ServeMoveObjectToLayer>(host);
  InstallService<Svc::ReorderObject, &ServeReorderObject>(host);
  InstallService<Svc::GetObjectName, &ServeGetObjectName>(host);
  InstallService<Svc::SetObjectName, &ServeSetObjectName>(host);
  InstallService<Svc::GetObjectByName, &ServeGetObjectByName>(host);
  InstallService<Svc::ResetObject, &ServeResetObject>(host);
  InstallService<Svc::EnableUpdates, &ServeEnableUpdates>(host);
  InstallService<Svc::InvalidateRect, &ServeInvalidateRect>(host);
  InstallService<Svc::RedrawRect, &ServeRedrawRect>(host);
}

}  // namespace standin
