#include "PNFC/Objects/HostObjectOperations.h"

#include <type_traits>

#include "PNFC/Host/HostInterfaces.h"

namespace PNFC::PNObjects {

namespace {

// The operation of the current call's IHostServices, or null when there is none to call.
template <class Member>
Member OperationOf(Member Planora::IHostServicesOps::*member) {
  if (gHostServices == nullptr || gHostServices->ops == nullptr) return nullptr;
  return gHostServices->ops->*member;
}

// Calls the operation when it can be called; the answer is zero otherwise.
template <class Member, class... Args>
auto Call(Member Planora::IHostServicesOps::*member, Args... args) {
  using Result = decltype((gHostServices->ops->*member)(gHostServices, args...));
  const Member operation = OperationOf(member);
  if constexpr (std::is_void_v<Result>) {
    if (operation != nullptr) operation(gHostServices, args...);
  } else {
    return operation == nullptr ? Result{} : operation(gHostServices, args...);
  }
}

// Two 16-bit indices in one word: the first in the low half, as Planora packs them.
uint32_t PackPair(uint16_t low, uint16_t high) { return uint32_t{low} | (uint32_t{high} << 16); }

}  // namespace

int16_t GetObjectType(HostObjectHandle object) { return Call(&Planora::IHostServicesOps::getObjectType, object); }

HostObjectHandle GetObjectLayer(HostObjectHandle object) {
  return Call(&Planora::IHostServicesOps::getObjectLayer, object);
}

void GetObjectBox(HostObjectHandle object, Planora::HostRect& out) {
  Call(&Planora::IHostServicesOps::getObjectBox, object, &out);
}

void SetObjectBox(HostObjectHandle object, const Planora::HostRect& box) {
  Call(&Planora::IHostServicesOps::setObjectBox, object, &box);
}

void RotateObjectAbout(HostObjectHandle& object, const Planora::HostPoint2D& centre, double angle) {
  Call(&Planora::IHostServicesOps::rotateObjectAbout, &object, &centre, angle);
}

void OffsetArc(HostObjectHandle arc, double dx, double dy) {
  Call(&Planora::IHostServicesOps::offsetArc, arc, dx, dy);
}

void GetObjectOrigin(HostObjectHandle object, Planora::HostPoint2D& out) {
  Call(&Planora::IHostServicesOps::getObjectOrigin, object, &out);
}

void SetObjectOrigin(HostObjectHandle object, const Planora::HostPoint2D& origin) {
  Call(&Planora::IHostServicesOps::setObjectOrigin, object, &origin);
}

void RotateObjectBy(HostObjectHandle object, double angle) {
  Call(&Planora::IHostServicesOps::rotateObjectBy, object, angle, int32_t{0});
}

HostObjectHandle FirstMemberOf(HostObjectHandle group) {
  return Call(&Planora::IHostServicesOps::firstMemberOf, group);
}

HostObjectHandle NextMemberOf(HostObjectHandle member) {
  return Call(&Planora::IHostServicesOps::nextMemberOf, member);
}

int16_t Get3DVertexCount(HostObjectHandle object) {
  return Call(&Planora::IHostServicesOps::get3DVertexCount, object);
}

void Get3DVertex(HostObjectHandle object, int32_t index, Planora::HostPoint3D& out) {
  Call(&Planora::IHostServicesOps::get3DVertex, object, index, &out);
}

void Set3DVertex(HostObjectHandle object, int32_t index, const Planora::HostPoint3D& point) {
  Call(&Planora::IHostServicesOps::set3DVertex, object, index, &point, int32_t{0});
}

void GetObjectColors(HostObjectHandle object, uint16_t (&indices)[4]) {
  Call(&Planora::IHostServicesOps::getObjectColors, object, &indices[0]);
}

void SetObjectColors(HostObjectHandle object, const uint16_t (&indices)[4]) {
  Call(&Planora::IHostServicesOps::setObjectColors, object, PackPair(indices[0], indices[1]),
       PackPair(indices[2], indices[3]));
}

void GetDefaultColors(uint16_t (&indices)[4]) { Call(&Planora::IHostServicesOps::getDefaultColors, &indices[0]); }

void SetDefaultColors(const uint16_t (&indices)[4]) {
  Call(&Planora::IHostServicesOps::setDefaultColors, PackPair(indices[0], indices[1]),
       PackPair(indices[2], indices[3]));
}

void SetObjectFillPattern(HostObjectHandle object, int32_t pattern) {
  Call(&Planora::IHostServicesOps::setObjectFillPattern, object, pattern);
}

void SetDefaultFillPattern(int32_t pattern) { Call(&Planora::IHostServicesOps::setDefaultFillPattern, pattern); }

void SetObjectPenPattern(HostObjectHandle object, int32_t pattern) {
  Call(&Planora::IHostServicesOps::setObjectPenPattern, object, pattern);
}

void SetDefaultPenPattern(int32_t pattern) { Call(&Planora::IHostServicesOps::setDefaultPenPattern, pattern); }

int32_t ServicesSlot1291(int32_t value) { return Call(&Planora::IHostServicesOps::serviceSlot1291, value); }

}  // namespace PNFC::PNObjects
