/*
 * Wraps a line by its two endpoints, read and written in one host call each.
 */
#include "PNFC/Objects/PNLine2DObj.h"

#include "PNFC/Host/HostServices.h"
#include "PNFC/Math/HostPresets.h"

namespace PNFC::PNObjects {

namespace {

HostObjectHandle CreateLine(double x1, double y1, double x2, double y2) {
  // Host points are written y first, so (x1, y1) becomes {y1, x1}.
  const Planora::HostPoint2D start{y1, x1};
  const Planora::HostPoint2D end{y2, x2};
  return HostCreateLine(gHostCallback, &start, &end);
}

}  // namespace

PNLine2DObj::PNLine2DObj(HostObjectHandle handle) : PNObject(handle) {}

PNLine2DObj::PNLine2DObj(double x1, double y1, double x2, double y2) : PNObject(CreateLine(x1, y1, x2, y2)) {}

PNLine2DObj::~PNLine2DObj() = default;

void PNLine2DObj::GetPoints(Math::PNPoint2D& start, Math::PNPoint2D& end) const {
  // Starting both points unset lets an unreported endpoint be told apart from a real one.
  Planora::HostPoint2D hostStart = Math::UnsetHostPoint2D();
  Planora::HostPoint2D hostEnd = Math::UnsetHostPoint2D();
  HostGetLineEndpoints(gHostCallback, handle_, &hostStart, &hostEnd);
  start.AssignHostPoint(hostStart);
  end.AssignHostPoint(hostEnd);
}

void PNLine2DObj::SetPoints(const Math::PNPoint2D& start, const Math::PNPoint2D& end) {
  HostSetLineEndpoints(gHostCallback, handle_, start.ToHostPoint(), end.ToHostPoint());
}

}  // namespace PNFC::PNObjects
