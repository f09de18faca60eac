#pragma once
// Operations on drawing objects that need no wrapper.

#include <cstdint>

#include "PNFC/Records/RecordTypes.h"
#include "PNFC/Strings/TXString.h"

namespace PNFC::PNObjects {

// Names cross in buffers of this size: 63 characters after the length byte.
inline constexpr int32_t kObjectNameBufferBytes = 64;

// Planora deletes the object; flag is passed through (1 from the conversion of older controls).
void DeleteObjectHandle(HostObjectHandle handle, int32_t flag);
// Planora regenerates the object.
void ResetObjectHandle(HostObjectHandle handle);
// Planora's relation request: the request number, then the object, a 16-bit argument and
// the related object in the first three cells of an otherwise zeroed argument block.
void RequestObjectRelation(int16_t requestNumber, HostObjectHandle object, int16_t argument, HostObjectHandle related);
// The object of that name; 0 when there is none. Names cross in 64-byte buffers, so a
// name of 64 characters or more names no object and is not asked for.
HostObjectHandle FindObjectByName(const TXString& name);
HostObjectHandle GetActiveLayer();

// The whole drawing invalidated and redrawn: the area is every edge as far as a double
// reaches, the other way round, as Planora takes a redraw of everything.
void RedrawWholeDrawing();

// The selection. The first selected object is Planora's; the next one is the first
// selected object after the given one in that object's list, 0 at the end of the list.
HostObjectHandle GetFirstSelectedObject();
HostObjectHandle GetNextSelectedObject(HostObjectHandle object);
void DeselectAllObjects();

}  // namespace PNFC::PNObjects
