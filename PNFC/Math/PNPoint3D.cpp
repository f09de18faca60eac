/*
 * A space point that keeps a Planora-order copy in the same way as the plane point: every
 * constructor resets the copy to the unset preset, assignment leaves it alone, and ToHostPoint
 * overwrites it and hands out its address.
 */
#include "PNFC/Math/PNPoint3D.h"

#include "PNFC/Math/HostPresets.h"

namespace PNFC::Math {

PNPoint3D::PNPoint3D() : PNPoint3D(0.0, 0.0, 0.0) {}

PNPoint3D::PNPoint3D(double x, double y, double z) : x(x), y(y), z(z), hostCopy(UnsetHostPoint3D()) {}

PNPoint3D::PNPoint3D(const PNPoint3D& other) : PNPoint3D(other.x, other.y, other.z) {}

PNPoint3D::PNPoint3D(const Planora::HostPoint3D& host) : PNPoint3D(host.x, host.y, host.z) {}

// Lifts a plane point into space at the given height; its Planora copy is not carried over.
PNPoint3D::PNPoint3D(const PNPoint2D& planar, double z) : PNPoint3D(planar.x, planar.y, z) {}

PNPoint3D& PNPoint3D::operator=(const PNPoint3D& other) {
  x = other.x;
  y = other.y;
  z = other.z;
  return *this;
}

PNPoint2D PNPoint3D::ToPoint2D() const { return PNPoint2D(x, y); }

double PNPoint3D::Dot(const PNPoint3D& other) const { return x * other.x + y * other.y + z * other.z; }

Planora::HostPoint3D* PNPoint3D::ToHostPoint() const {
  // The copy is rewritten whole in x, y, z order; the returned pointer stays valid while the point
  // lives.
  hostCopy = {x, y, z};
  return &hostCopy;
}

}  // namespace PNFC::Math
