#include "PNFC/Math/HostTransform.h"

namespace PNFC::Math {

void TransformPoint3D(const Planora::HostPoint3D& p, const Planora::HostMatrix& m, Planora::HostPoint3D& out) {
  // Callers transform points in place; every coordinate is needed for every component.
  const double x = p.x, y = p.y, z = p.z;
  out.x = x * m.u[0] + y * m.v[0] + z * m.w[0] + m.offset[0];
  out.y = x * m.u[1] + y * m.v[1] + z * m.w[1] + m.offset[1];
  out.z = x * m.u[2] + y * m.v[2] + z * m.w[2] + m.offset[2];
}

}  // namespace PNFC::Math
