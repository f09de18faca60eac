/*
 * Thin wrappers, each forwarding one IHostServicesOps member through CallHostServices. They turn
 * references into pointers and add the fixed extra arguments some operations take. None keeps
 * state. The only change made to values is packing four colour indices into two 32-bit words for
 * the two setters.
 */
#include "PNFC/Objects/HostObjectOperations.h"

#include "PNFC/Host/HostServicesOperation.h"

namespace PNFC::PNObjects {

namespace {

using PNFC::Host::CallHostServices;

// Two 16-bit indices in one word: the first in the low half, as Planora packs them.
uint32_t PackPair(uint16_t low, uint16_t high) { return uint32_t{low} | (uint32_t{high} << 16); }

}  // namespace

int16_t GetObjectType(HostObjectHandle object) {
  return CallHostServices(&Planora::IHostServicesOps::getObjectType, object);
}

HostObjectHandle GetObjectLayer(HostObjectHandle object) {
  return CallHostServices(&Planora::IHostServicesOps::getObjectLayer, object);
}

void GetObjectBox(HostObjectHandle object, Planora::HostRect& out) {
  CallHostServices(&Planora::IHostServicesOps::getObjectBox, object, &out);
}

void SetObjectBox(HostObjectHandle object, const Planora::HostRect& box) {
  CallHostServices(&Planora::IHostServicesOps::setObjectBox, object, &box);
}

// The handle goes by address, so Planora can write a different handle back into the caller's
// variable.
void RotateObjectAbout(HostObjectHandle& object, const Planora::HostPoint2D& centre, double angle) {
  CallHostServices(&Planora::IHostServicesOps::rotateObjectAbout, &object, &centre, angle);
}

void OffsetArc(HostObjectHandle arc, double dx, double dy) {
  CallHostServices(&Planora::IHostServicesOps::offsetArc, arc, dx, dy);
}

void GetObjectOrigin(HostObjectHandle object, Planora::HostPoint2D& out) {
  CallHostServices(&Planora::IHostServicesOps::getObjectOrigin, object, &out);
}

void SetObjectOrigin(HostObjectHandle object, const Planora::HostPoint2D& origin) {
  CallHostServices(&Planora::IHostServicesOps::setObjectOrigin, object, &origin);
}

void RotateObjectBy(HostObjectHandle object, double angle) {
  // A fixed 0 goes as the operation's third argument; callers cannot choose it.
  CallHostServices(&Planora::IHostServicesOps::rotateObjectBy, object, angle, int32_t{0});
}

HostObjectHandle CopyObject(HostObjectHandle object) {
  return CallHostServices(&Planora::IHostServicesOps::copyObject, object);
}

void PutIntoLayer(HostObjectHandle object, HostObjectHandle layer) {
  CallHostServices(&Planora::IHostServicesOps::putIntoLayer, object, layer);
}

void PlaceByMatrix(HostObjectHandle object, const Planora::HostMatrix& matrix) {
  CallHostServices(&Planora::IHostServicesOps::placeByMatrix, object, &matrix);
}

HostObjectHandle FirstMemberOf(HostObjectHandle group) {
  // FirstMemberOf takes the group, while NextMemberOf continues from a member, not from the group.
  return CallHostServices(&Planora::IHostServicesOps::firstMemberOf, group);
}

HostObjectHandle NextMemberOf(HostObjectHandle member) {
  return CallHostServices(&Planora::IHostServicesOps::nextMemberOf, member);
}

int16_t Get3DVertexCount(HostObjectHandle object) {
  return CallHostServices(&Planora::IHostServicesOps::get3DVertexCount, object);
}

void Get3DVertex(HostObjectHandle object, int32_t index, Planora::HostPoint3D& out) {
  CallHostServices(&Planora::IHostServicesOps::get3DVertex, object, index, &out);
}

void Set3DVertex(HostObjectHandle object, int32_t index, const Planora::HostPoint3D& point) {
  // As with RotateObjectBy, a fixed 0 is appended after the point.
  CallHostServices(&Planora::IHostServicesOps::set3DVertex, object, index, &point, int32_t{0});
}

void GetObjectColors(HostObjectHandle object, uint16_t (&indices)[4]) {
  // Planora fills the four slots through the first element's address; the setters instead send the
  // values packed in pairs.
  CallHostServices(&Planora::IHostServicesOps::getObjectColors, object, &indices[0]);
}

void SetObjectColors(HostObjectHandle object, const uint16_t (&indices)[4]) {
  // Each pair is packed as (high << 16) | low, so {1, 2, 3, 4} travels as 0x00020001 and
  // 0x00040003.
  CallHostServices(&Planora::IHostServicesOps::setObjectColors, object, PackPair(indices[0], indices[1]),
                   PackPair(indices[2], indices[3]));
}

void GetDefaultColors(uint16_t (&indices)[4]) {
  CallHostServices(&Planora::IHostServicesOps::getDefaultColors, &indices[0]);
}

void SetDefaultColors(const uint16_t (&indices)[4]) {
  // Same packing as SetObjectColors: indices 0 and 1 in the first word, 2 and 3 in the second.
  CallHostServices(&Planora::IHostServicesOps::setDefaultColors, PackPair(indices[0], indices[1]),
                   PackPair(indices[2], indices[3]));
}

// The pattern goes to Planora unchanged as a 32-bit value, as it does for the other three pattern
// setters.
void SetObjectFillPattern(HostObjectHandle object, int32_t pattern) {
  CallHostServices(&Planora::IHostServicesOps::setObjectFillPattern, object, pattern);
}

void SetDefaultFillPattern(int32_t pattern) {
  CallHostServices(&Planora::IHostServicesOps::setDefaultFillPattern, pattern);
}

void SetObjectPenPattern(HostObjectHandle object, int32_t pattern) {
  CallHostServices(&Planora::IHostServicesOps::setObjectPenPattern, object, pattern);
}

void SetDefaultPenPattern(int32_t pattern) {
  CallHostServices(&Planora::IHostServicesOps::setDefaultPenPattern, pattern);
}

// The value passes through unchanged, and Planora's answer is returned as it is.
int32_t ServicesSlot1291(int32_t value) { return CallHostServices(&Planora::IHostServicesOps::serviceSlot1291, value); }

}  // namespace PNFC::PNObjects
