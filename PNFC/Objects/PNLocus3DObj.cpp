/*
 * Stands in for the entity matrix a 3D locus lacks: reads answer identity, and writes map the
 * current point.
 */
#include "PNFC/Objects/PNLocus3DObj.h"

#include "PNFC/Host/HostServices.h"
#include "PNFC/Math/HostPresets.h"
#include "PNFC/Objects/ObjectTypes.h"
#include "PNFC/Objects/TypeCheck.h"

namespace PNFC::PNObjects {

PNLocus3DObj::PNLocus3DObj(HostObjectHandle handle) : PNObject(handle) {
  RequireObjectType(handle, {ObjectType::kLocus3D});
}

PNLocus3DObj::~PNLocus3DObj() = default;

void PNLocus3DObj::GetEntityMatrix(Math::PNTransformMatrix& out) const { out.SetIdentity(); }

// Through ApplyEntityMatrix the placement is identity times m, so the point simply moves by m;
// setting a matrix twice applies it twice.
void PNLocus3DObj::SetEntityMatrix(const Math::PNTransformMatrix& m) { SetPoint(m.TransformPoint3D(GetPoint())); }

Math::PNPoint3D PNLocus3DObj::GetPoint() const {
  Planora::HostPoint3D point = Math::UnsetHostPoint3D();
  HostGetLocus3DPoint(gHostCallback, handle_, &point);
  return Math::PNPoint3D(point);
}

void PNLocus3DObj::SetPoint(const Math::PNPoint3D& point) {
  HostSetLocus3DPoint(gHostCallback, handle_, point.ToHostPoint());
}

}  // namespace PNFC::PNObjects
