// Wrappers of the object, geometry, layer, record and auxiliary-data services.
#include "PNFC/Host/HostServices.h"

namespace Svc = Planora::Services;
using Planora::HostHandle;
using PNFC::Host::BoolResult;
using PNFC::Host::CallService;
using PNFC::Host::ShortResult;

// ---- Objects, geometry and layers --------------------------------------------------

bool HostGetObjectBounds(HostCallback callback, HostHandle object, Planora::HostRect* out) {
  // BoolResult turns the raw answer into a bool. out is written only by the service, so after a
  // false answer it may still hold the caller's preset.
  return BoolResult(CallService<Svc::GetObjectBounds>(callback, object, out));
}

// The bounds pointer goes straight through. Nothing in the wrapper reads it.
void HostSetObjectBounds(HostCallback callback, HostHandle object, const Planora::HostRect* bounds) {
  CallService<Svc::SetObjectBounds>(callback, object, bounds);
}

// The trailing int32_t{1} is fixed here, so callers always send the same form of the request. The
// matrix lands in out.
void HostGetEntityMatrix(HostCallback callback, HostHandle object, Planora::HostMatrix* out) {
  CallService<Svc::GetEntityMatrix>(callback, object, out, int32_t{1});
}

// This sends the same fixed trailing 1 as HostGetEntityMatrix, so the get and set requests match.
void HostSetEntityMatrix(HostCallback callback, HostHandle object, const Planora::HostMatrix* matrix) {
  CallService<Svc::SetEntityMatrix>(callback, object, matrix, int32_t{1});
}

// dx and dy are forwarded unchanged as doubles. HostMoveObject3D sends the same request with a
// third value, dz.
void HostMoveObject(HostCallback callback, HostHandle object, double dx, double dy) {
  CallService<Svc::MoveObject>(callback, object, dx, dy);
}

void HostMoveObject3D(HostCallback callback, HostHandle object, double dx, double dy, double dz) {
  CallService<Svc::MoveObject3D>(callback, object, dx, dy, dz);
}

// This is the only wrapper in this file that takes the object by address rather than by handle
// value. The pointer is passed on as given.
void HostRotateObject(HostCallback callback, HostHandle* object, const Planora::HostPoint2D* centre, double angle) {
  CallService<Svc::RotateObject>(callback, object, centre, angle);
}

// kind, radius and flag follow the point in the service's order, all as given.
void HostAddVertex(HostCallback callback, HostHandle polygon, const Planora::HostPoint2D* point, int32_t kind,
                   double radius, int32_t flag) {
  CallService<Svc::AddVertex>(callback, polygon, point, kind, radius, flag);
}

// ShortResult narrows the count to int16_t. A callback that cannot reach the service gives 0,
// which looks the same as a polygon with no vertices.
int16_t HostGetVertexCount(HostCallback callback, HostHandle polygon) {
  return ShortResult(CallService<Svc::GetVertexCount>(callback, polygon));
}

// point, kind and radius are outputs. Each keeps its preset value unless the service writes it.
void HostGetVertex(HostCallback callback, HostHandle polygon, int32_t index, Planora::HostPoint2D* point, int32_t* kind,
                   double* radius) {
  CallService<Svc::GetVertex>(callback, polygon, index, point, kind, radius);
}

// These are the arguments of HostGetVertex in input form, with flag appended at the end.
void HostSetVertex(HostCallback callback, HostHandle polygon, int32_t index, const Planora::HostPoint2D* point,
                   int32_t kind, double radius, int32_t flag) {
  CallService<Svc::SetVertex>(callback, polygon, index, point, kind, radius, flag);
}

// closed becomes 1 or 0, because the service takes a 32-bit integer rather than a bool.
void HostSetPolygonClosed(HostCallback callback, HostHandle polygon, bool closed) {
  CallService<Svc::SetPolygonClosed>(callback, polygon, int32_t{closed});
}

// Five outputs are filled by one call. The wrapper writes none of them itself.
void HostGetArcData(HostCallback callback, HostHandle arc, double* start, double* sweep, Planora::HostPoint2D* centre,
                    double* horizontalRadius, double* verticalRadius) {
  CallService<Svc::GetArcData>(callback, arc, start, sweep, centre, horizontalRadius, verticalRadius);
}

void HostSetArcAngles(HostCallback callback, HostHandle arc, double start, double sweep) {
  CallService<Svc::SetArcAngles>(callback, arc, start, sweep);
}

void HostGetLineEndpoints(HostCallback callback, HostHandle line, Planora::HostPoint2D* start,
                          Planora::HostPoint2D* end) {
  CallService<Svc::GetLineEndpoints>(callback, line, start, end);
}

// Like the getter, this sends start before end. This one names its handle object.
void HostSetLineEndpoints(HostCallback callback, HostHandle object, const Planora::HostPoint2D* start,
                          const Planora::HostPoint2D* end) {
  CallService<Svc::SetLineEndpoints>(callback, object, start, end);
}

void HostGetLocusPoint(HostCallback callback, HostHandle locus, Planora::HostPoint2D* out) {
  CallService<Svc::GetLocusPoint>(callback, locus, out);
}

void HostSetLocusPoint(HostCallback callback, HostHandle locus, const Planora::HostPoint2D* point) {
  CallService<Svc::SetLocusPoint>(callback, locus, point);
}

// The 3D locus calls append the same fixed 1 as the matrix calls. The 2D locus wrappers above do
// not.
void HostGetLocus3DPoint(HostCallback callback, HostHandle locus, Planora::HostPoint3D* out) {
  CallService<Svc::GetLocus3DPoint>(callback, locus, out, int32_t{1});
}

void HostSetLocus3DPoint(HostCallback callback, HostHandle locus, const Planora::HostPoint3D* point) {
  CallService<Svc::SetLocus3DPoint>(callback, locus, point, int32_t{1});
}

// The handle the service answers is returned unchanged. It is null when the callback cannot reach
// the service.
HostHandle HostCreateArc(HostCallback callback, const Planora::HostRect* bounds, double start, double sweep) {
  return CallService<Svc::CreateArc>(callback, bounds, start, sweep);
}

HostHandle HostCreateLine(HostCallback callback, const Planora::HostPoint2D* start, const Planora::HostPoint2D* end) {
  return CallService<Svc::CreateLine>(callback, start, end);
}

HostHandle HostCreatePolygon(HostCallback callback) { return CallService<Svc::CreatePolygon>(callback); }

// text is a counted string. integerZero and realZero are passed through unchanged.
HostHandle HostCreateText(HostCallback callback, const unsigned char* text, const Planora::HostPoint2D* location,
                          int32_t integerZero, double realZero) {
  return CallService<Svc::CreateText>(callback, text, location, integerZero, realZero);
}

// kindName is a counted string. A fixed 1 is appended after the angle.
HostHandle HostCreateParametric(HostCallback callback, const unsigned char* kindName,
                                const Planora::HostPoint2D* location, double angle) {
  return CallService<Svc::CreateParametric>(callback, kindName, location, angle, int32_t{1});
}

// The service's answer is dropped, and kindName and zero are forwarded unchanged.
void HostSelector372(HostCallback callback, const unsigned char* kindName, int32_t zero) {
  CallService<Svc::Selector372>(callback, kindName, zero);
}

// countedOut receives a counted string. No buffer size is passed along, so the caller's buffer
// must already be large enough for any name.
void HostGetObjectName(HostCallback callback, HostHandle object, unsigned char* countedOut) {
  CallService<Svc::GetObjectName>(callback, object, countedOut);
}

void HostSetObjectName(HostCallback callback, HostHandle object, const unsigned char* name) {
  CallService<Svc::SetObjectName>(callback, object, name);
}

// name is a counted string. The answered handle comes back unchanged.
HostHandle HostGetObjectByName(HostCallback callback, const unsigned char* name) {
  return CallService<Svc::GetObjectByName>(callback, name);
}

// selected becomes 1 or 0 for the 32-bit argument.
void HostSetObjectSelected(HostCallback callback, HostHandle object, bool selected) {
  CallService<Svc::SetObjectSelected>(callback, object, int32_t{selected});
}

// As the restore test checks, gHostCallback is the same after this call as before. That holds even
// if a nested call stores another callback while the service runs.
void HostDeselectAll(HostCallback callback) { CallService<Svc::DeselectAll>(callback); }

// flag is passed as given, and the wrapper returns nothing.
void HostSelector87(HostCallback callback, HostHandle object, int32_t flag) {
  CallService<Svc::Selector87>(callback, object, flag);
}

// flag goes through unchanged, after the handle.
void HostDeleteObject(HostCallback callback, HostHandle object, int32_t flag) {
  CallService<Svc::DeleteObject>(callback, object, flag);
}

void HostMoveObjectToLayer(HostCallback callback, HostHandle object, HostHandle layer) {
  CallService<Svc::MoveObjectToLayer>(callback, object, layer);
}

// object comes first and reference second, both by handle value.
void HostReorderObject(HostCallback callback, HostHandle object, HostHandle reference) {
  CallService<Svc::ReorderObject>(callback, object, reference);
}

// The answered handle is returned as is. A callback that cannot reach the service gives a null
// handle here and in HostNextObject.
HostHandle HostFirstMemberObject(HostCallback callback, HostHandle container) {
  return CallService<Svc::FirstMemberObject>(callback, container);
}

HostHandle HostNextObject(HostCallback callback, HostHandle object) {
  return CallService<Svc::NextObject>(callback, object);
}

HostHandle HostGetParent(HostCallback callback, HostHandle object) {
  return CallService<Svc::GetParent>(callback, object);
}

HostHandle HostGetAuxOwner(HostCallback callback, HostHandle object) {
  return CallService<Svc::GetAuxOwner>(callback, object);
}

// type is an int32_t, forwarded with start unchanged.
HostHandle HostFindObjectOfType(HostCallback callback, HostHandle start, int32_t type) {
  return CallService<Svc::FindObjectOfType>(callback, start, type);
}

HostHandle HostGetActiveLayer(HostCallback callback) { return CallService<Svc::GetActiveLayer>(callback); }

void HostResetObject(HostCallback callback, HostHandle object) { CallService<Svc::ResetObject>(callback, object); }

// visible becomes 1 or 0 after the parameter index.
void HostSetParameterVisible(HostCallback callback, HostHandle object, int32_t parameterIndex, bool visible) {
  CallService<Svc::SetParameterVisible>(callback, object, parameterIndex, int32_t{visible});
}

// This converts enabled to 1 or 0, in the same way as HostSetParameterVisible.
void HostSetParameterEnabled(HostCallback callback, HostHandle object, int32_t parameterIndex, bool enabled) {
  CallService<Svc::SetParameterEnabled>(callback, object, parameterIndex, int32_t{enabled});
}

// Unlike the visible and enabled setters, this one returns the service's answer, turned into a
// bool by BoolResult.
bool HostSetParameterFlag(HostCallback callback, HostHandle object, int32_t parameterIndex, bool flag) {
  return BoolResult(CallService<Svc::SetParameterFlag>(callback, object, parameterIndex, int32_t{flag}));
}

// ShortResult narrows the answer to 16 bits.
int16_t HostSelector305(HostCallback callback, HostHandle object) {
  return ShortResult(CallService<Svc::Selector305>(callback, object));
}

// zero is passed through unchanged after the handle.
HostHandle HostSelector344(HostCallback callback, HostHandle object, int32_t zero) {
  return CallService<Svc::Selector344>(callback, object, zero);
}

// code, input and output are forwarded untouched, followed by a fixed 1. As the restore test
// checks, a callback without a lookup makes it answer false without calling anything.
bool HostCallService(HostCallback callback, int32_t code, void* input, void* output) {
  return BoolResult(CallService<Svc::CallService>(callback, code, input, output, int32_t{1}));
}

// enable becomes 1 or 0. ScopedUpdatesOff sends false on entry and true once when it is left, so a
// direct caller that sends false must send true itself.
void HostEnableUpdates(HostCallback callback, bool enable) {
  CallService<Svc::EnableUpdates>(callback, int32_t{enable});
}

// area is non-const here, unlike the rectangles that the setters take.
void HostInvalidateRect(HostCallback callback, Planora::HostRect* area) {
  CallService<Svc::InvalidateRect>(callback, area);
}

void HostRedrawRect(HostCallback callback, Planora::HostRect* area) { CallService<Svc::RedrawRect>(callback, area); }

// ---- Records and auxiliary data ----------------------------------------------------

HostHandle HostGetRecordFormat(HostCallback callback, HostHandle record) {
  // The record's handle goes in, and the answered handle comes back unchanged.
  return CallService<Svc::GetRecordFormat>(callback, record);
}

HostHandle HostFindAuxObject(HostCallback callback, HostHandle object, int32_t type) {
  return CallService<Svc::FindAuxObject>(callback, object, type);
}

// tag is an unsigned 32-bit value, passed as is.
HostHandle HostFindAuxData(HostCallback callback, HostHandle object, uint32_t tag) {
  return CallService<Svc::FindAuxData>(callback, object, tag);
}

// owner comes before tag, and size is a signed 32-bit value forwarded unchanged.
HostHandle HostNewAuxData(HostCallback callback, HostHandle owner, uint32_t tag, int32_t size) {
  return CallService<Svc::NewAuxData>(callback, owner, tag, size);
}

// The data handle comes first and its owner second. That is the reverse of the order in
// HostNewAuxData.
void HostDeleteAuxData(HostCallback callback, HostHandle data, HostHandle owner) {
  CallService<Svc::DeleteAuxData>(callback, data, owner);
}

// rows and columns are 16-bit outputs. They keep their preset values unless the service writes
// them.
void HostGetTableSize(HostCallback callback, HostHandle table, int16_t* rows, int16_t* columns) {
  CallService<Svc::GetTableSize>(callback, table, rows, columns);
}

// cell is passed by const pointer. countedOut receives a counted string with no size attached, so
// the buffer must already be large enough.
void HostGetTableCellText(HostCallback callback, HostHandle table, const Planora::HostTableCell* cell,
                          unsigned char* countedOut) {
  CallService<Svc::GetTableCellText>(callback, table, cell, countedOut);
}
