/*
 * Free functions that reach Planora through gHostCallback to delete, regenerate, relate, find and
 * redraw objects, and to walk and clear the selection. Each passes its arguments to one or two
 * host calls. The relation request builds its argument block on the stack, so the block lives only
 * for the length of that call.
 */
#include "PNFC/Objects/ObjectFunctions.h"

#include "PNFC/Host/HostServices.h"
#include "PNFC/Math/HostPresets.h"
#include "planora/contract/Callback.h"
#include "planora/contract/ParameterCells.h"

namespace PNFC::PNObjects {

void DeleteObjectHandle(HostObjectHandle handle, int32_t flag) { HostDeleteObject(gHostCallback, handle, flag); }

void ResetObjectHandle(HostObjectHandle handle) { HostResetObject(gHostCallback, handle); }

void RequestObjectRelation(int16_t requestNumber, HostObjectHandle object, int16_t argument, HostObjectHandle related) {
  // Only the three values mean anything to Planora; the rest is zeroed rather than
  // handed over as whatever the stack held.
  Planora::LibraryParameterBlock arguments{};
  Planora::WriteCell(arguments.arguments[0], object);
  Planora::WriteCell(arguments.arguments[1], argument);
  Planora::WriteCell(arguments.arguments[2], related);
  Planora::HostRelationRequest request{};
  request.requestNumber = requestNumber;
  request.arguments = &arguments;
  // Both blocks live in this frame, so their addresses are valid only during the call; no reply
  // buffer is given.
  HostCallService(gHostCallback, Planora::kServiceCodeRelateObjects, &request, nullptr);
}

HostObjectHandle FindObjectByName(const TXString& name) {
  // A length byte plus 63 characters fills the buffer; a name of 64 or more characters returns
  // null without asking Planora.
  if (name.GetLength() >= kObjectNameBufferBytes) return nullptr;
  unsigned char counted[kObjectNameBufferBytes] = {0};
  name.CopyToCountedBuffer(counted);
  return HostGetObjectByName(gHostCallback, counted);
}

HostObjectHandle GetActiveLayer() { return HostGetActiveLayer(gHostCallback); }

void RedrawWholeDrawing() {
  // The same rectangle is first invalidated and then redrawn.
  Planora::HostRect everything = Math::InvertedMaximalRect();
  HostInvalidateRect(gHostCallback, &everything);
  HostRedrawRect(gHostCallback, &everything);
}

HostObjectHandle GetFirstSelectedObject() { return HostFirstSelectedObject(gHostCallback); }

HostObjectHandle GetNextSelectedObject(HostObjectHandle object) {
  // Walks forward from the given object with HostNextObject, skipping objects that are not
  // selected, and returns null once the walk runs out.
  for (HostObjectHandle next = HostNextObject(gHostCallback, object); next != nullptr;
       next = HostNextObject(gHostCallback, next))
    if (HostIsObjectSelected(gHostCallback, next)) return next;
  return nullptr;
}

void DeselectAllObjects() { HostDeselectAll(gHostCallback); }

}  // namespace PNFC::PNObjects
