#include "PNFC/Objects/ObjectFunctions.h"

#include "PNFC/Host/HostServices.h"

namespace PNFC::PNObjects {

void DeleteObjectHandle(HostObjectHandle handle, int32_t flag) { HostDeleteObject(gHostCallback, handle, flag); }

void ResetObjectHandle(HostObjectHandle handle) { HostResetObject(gHostCallback, handle); }

HostObjectHandle FindObjectByName(const TXString& name) {
  if (name.GetLength() >= kObjectNameBufferBytes) return nullptr;
  unsigned char counted[kObjectNameBufferBytes] = {0};
  name.CopyToCountedBuffer(counted);
  return HostGetObjectByName(gHostCallback, counted);
}

HostObjectHandle GetActiveLayer() { return HostGetActiveLayer(gHostCallback); }

HostObjectHandle GetFirstSelectedObject() { return HostFirstSelectedObject(gHostCallback); }

HostObjectHandle GetNextSelectedObject(HostObjectHandle object) {
  for (HostObjectHandle next = HostNextObject(gHostCallback, object); next != nullptr;
       next = HostNextObject(gHostCallback, next))
    if (HostIsObjectSelected(gHostCallback, next)) return next;
  return nullptr;
}

void DeselectAllObjects() { HostDeselectAll(gHostCallback); }

}  // namespace PNFC::PNObjects
