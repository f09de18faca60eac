/*
 * Wraps a single-point 2D locus: the constructor checks type 17, and the point is fetched and
 * stored through one host call each.
 */
#include "PNFC/Objects/PNLocus2DObj.h"

#include "PNFC/Host/HostServices.h"
#include "PNFC/Math/HostPresets.h"
#include "PNFC/Objects/ObjectTypes.h"
#include "PNFC/Objects/TypeCheck.h"

namespace PNFC::PNObjects {

PNLocus2DObj::PNLocus2DObj(HostObjectHandle handle) : PNObject(handle) {
  RequireObjectType(handle, {ObjectType::kLocus2D});
}

PNLocus2DObj::~PNLocus2DObj() = default;

Math::PNPoint2D PNLocus2DObj::GetPoint() const {
  // Starts unset so a point Planora does not report stays recognisable.
  Planora::HostPoint2D point = Math::UnsetHostPoint2D();
  HostGetLocusPoint(gHostCallback, handle_, &point);
  return Math::PNPoint2D(point);
}

void PNLocus2DObj::SetPoint(const Math::PNPoint2D& point) {
  HostSetLocusPoint(gHostCallback, handle_, point.ToHostPoint());
}

}  // namespace PNFC::PNObjects
