#pragma once
// A point of space, with a Planora-order copy ({x, y, z}) for passing to services.

#include "PNFC/Math/PNPoint2D.h"
#include "planora/contract/Records.h"

namespace PNFC::Math {

class PNPoint3D {
 public:
  PNPoint3D();
  PNPoint3D(double x, double y, double z);
  // Copies the coordinates only: a fresh point has no Planora copy yet.
  PNPoint3D(const PNPoint3D& other);
  explicit PNPoint3D(const Planora::HostPoint3D& host);
  PNPoint3D(const PNPoint2D& planar, double z);

  // Copies the coordinates only; this point's Planora copy stays as it was.
  PNPoint3D& operator=(const PNPoint3D& other);

  PNPoint2D ToPoint2D() const;
  double Dot(const PNPoint3D& other) const;

  // Refreshes the Planora-order copy and answers its address.
  Planora::HostPoint3D* ToHostPoint() const;

  double x;
  double y;
  double z;
  mutable Planora::HostPoint3D hostCopy;
};

}  // namespace PNFC::Math
