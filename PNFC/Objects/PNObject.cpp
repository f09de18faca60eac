/*
 * Implements the handle wrapper as direct Planora calls on handle_. ApplyEntityMatrix combines the
 * virtual GetEntityMatrix and SetEntityMatrix, and ObjectTransformation reuses it for
 * matrix-placed types. SetEntityMatrix and RotateObject may replace handle_ with the handle
 * Planora answers, which GetObjectAttr follows by rebinding on each call.
 */
#include "PNFC/Objects/PNObject.h"

#include "PNFC/Host/HostServices.h"
#include "PNFC/Math/HostPresets.h"
#include "PNFC/Math/HostRectOps.h"
#include "PNFC/Objects/HostObjectOperations.h"
#include "PNFC/Objects/ObjectFunctions.h"
#include "PNFC/Objects/ObjectTransformation.h"
#include "PNFC/Objects/ObjectTypes.h"
#include "PNFC/Objects/PNLayerObj.h"

namespace PNFC::PNObjects {

namespace {

// Planora 12.0 to 12.5.1 places objects of types 40 and 84 by their stored vertices.
bool PlacesByStoredVertices(int16_t type) {
  if (type != ObjectType::kStoredVertexShape && type != ObjectType::kWrapper) return false;
  uint8_t first = 0, major = 0, minor = 0, maintenance = 0, fifth = 0, sixth = 0;
  HostGetVersion(gHostCallback, &first, &major, &minor, &maintenance, &fifth, &sixth);
  // Only the second to fourth version numbers are compared: 12.5.1 qualifies, 13.0.0 and 12.6.0 do
  // not.
  return major == 12 && minor <= 5 && maintenance <= 1;
}

}  // namespace

PNObject::PNObject() : handle_(nullptr) {}

PNObject::PNObject(HostObjectHandle handle) : handle_(handle) {}

PNObject::~PNObject() = default;

TXString PNObject::GetObjectName() const {
  // Planora keeps names below 64 characters, but the buffer is a full counted-string
  // buffer so that a longer answer cannot run past it.
  unsigned char counted[256] = {0};
  HostGetObjectName(gHostCallback, handle_, counted);
  return TXString(counted);
}

void PNObject::SetObjectName(const TXString& name) {
  // A name at or past the buffer size is dropped without notice rather than cut short.
  if (name.GetLength() >= kObjectNameBufferBytes) return;
  HostSetObjectName(gHostCallback, handle_, name.GetCountedString());
}

void PNObject::GetObjectBounds(Math::PNRectangle2D& out) const {
  // The rect starts inverted, so if Planora writes nothing the result is the zero rectangle.
  Planora::HostRect bounds = Math::InvertedMaximalRect();
  HostGetObjectBounds(gHostCallback, handle_, &bounds);
  if (Math::IsInverted(bounds))
    out.SetNormalized(0, 0, 0, 0);
  else
    out.SetNormalized(bounds.left, bounds.right, bounds.top, bounds.bottom);
}

void PNObject::MoveObject(double dx, double dy) { HostMoveObject(gHostCallback, handle_, dx, dy); }

void PNObject::MoveObject(const Math::PNPoint2D& d) { HostMoveObject(gHostCallback, handle_, d.x, d.y); }

void PNObject::MoveObject3D(double dx, double dy, double dz) { HostMoveObject3D(gHostCallback, handle_, dx, dy, dz); }

void PNObject::MoveObject3D(const Math::PNPoint3D& d) { HostMoveObject3D(gHostCallback, handle_, d.x, d.y, d.z); }

void PNObject::RotateObject(const Math::PNPoint2D& centre, double angle) {
  // The handle is passed by address so Planora can store a replacement object's handle in handle_.
  HostRotateObject(gHostCallback, &handle_, centre.ToHostPoint(), angle);
}

void PNObject::GetEntityMatrix(Math::PNTransformMatrix& out) const {
  // Starts as the identity, so an object Planora gives no placement for sits at the origin.
  Planora::HostMatrix placement = *Math::PNTransformMatrix().ToHostMatrix();
  HostGetEntityMatrix(gHostCallback, handle_, &placement);
  out = Math::PNTransformMatrix(placement);
}

void PNObject::SetEntityMatrix(const Math::PNTransformMatrix& m) {
  if (PlacesByStoredVertices(GetObjectType(handle_))) {
    // For a type-84 wrapper the answer can be its inner object, and later calls then act on that.
    handle_ = TransformStoredVertices(handle_, *m.ToHostMatrix());
    return;
  }
  HostSetEntityMatrix(gHostCallback, handle_, m.ToHostMatrix());
}

void PNObject::GetEntityMatrixWithElevation(Math::PNTransformMatrix& out) const {
  GetEntityMatrix(out);
  const HostObjectHandle layer = GetObjectLayer(handle_);
  // Without a layer the plain placement is returned; otherwise z 10 on a layer at elevation 100
  // becomes 110.
  if (!PNLayerObj::IsLayer(layer)) return;
  Math::PNPoint3D offset = out.GetOffset();
  offset.z += PNLayerObj(layer).GetElevation();
  out.SetOffset(offset);
}

void PNObject::ApplyEntityMatrix(const Math::PNTransformMatrix& m) {
  Math::PNTransformMatrix placement;
  GetEntityMatrix(placement);
  SetEntityMatrix(placement * m);
}

void PNObject::TransformObject(const Math::PNTransformMatrix& m) { TransformObjectHandle(handle_, m); }

HostObjectHandle PNObject::GetParent() const { return HostGetParent(gHostCallback, handle_); }

HostObjectHandle PNObject::GetParentLayer() const {
  HostObjectHandle at = handle_;
  while (true) {
    HostObjectHandle parent = HostGetParent(gHostCallback, at);
    // With no parent the auxiliary owner is tried; the walk ends with null when neither link
    // answers.
    if (parent == nullptr) parent = HostGetAuxOwner(gHostCallback, at);
    if (parent == nullptr) return nullptr;
    if (PNLayerObj::IsLayer(parent)) return parent;
    at = parent;
  }
}

void PNObject::ResetObject() { HostResetObject(gHostCallback, handle_); }

PNObjectAttr& PNObject::GetObjectAttr() {
  attributes_.SetHandle(handle_);
  return attributes_;
}

void PNObject::SetSelected(bool selected) { HostSetObjectSelected(gHostCallback, handle_, selected); }

}  // namespace PNFC::PNObjects
