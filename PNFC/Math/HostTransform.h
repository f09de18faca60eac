#pragma once
// The affine transform applied directly to Planora-order values.

#include "planora/contract/Records.h"

namespace PNFC::Math {

// out = p.x·u + p.y·v + p.z·w + offset. out may be p itself.
void TransformPoint3D(const Planora::HostPoint3D& p, const Planora::HostMatrix& m, Planora::HostPoint3D& out);

}  // namespace PNFC::Math
