/*
 * Wraps a Planora arc: CreateCircle builds new ones, and every read goes through ReadArc, which
 * fetches start, sweep and centre in one host call.
 */
#include "PNFC/Objects/PNArcObj.h"

#include <algorithm>

#include "PNFC/Host/HostServices.h"
#include "PNFC/Math/HostPresets.h"
#include "PNFC/Objects/ObjectTypes.h"
#include "PNFC/Objects/PNCannotCreateObjectException.h"
#include "PNFC/Objects/TypeCheck.h"

namespace PNFC::PNObjects {

namespace {

constexpr double kFullCircle = 360.0;

HostObjectHandle CreateCircle(const Math::PNPoint2D& centre, double radius) {
  const double x1 = centre.x - radius, x2 = centre.x + radius;
  const double y1 = centre.y - radius, y2 = centre.y + radius;
  // min and max make the box independent of the radius's sign: centre (0, 0) with radius -2 spans
  // x from -2 to 2, as radius 2 does.
  const Planora::HostRect box{std::max(y1, y2), std::min(x1, x2), std::min(y1, y2), std::max(x1, x2)};
  return HostCreateArc(gHostCallback, &box, 0.0, kFullCircle);
}

struct ArcData {
  double start = 0.0;
  double sweep = 0.0;
  Planora::HostPoint2D centre = Math::UnsetHostPoint2D();
};

ArcData ReadArc(HostObjectHandle arc) {
  ArcData data;
  double horizontalRadius = 0.0, verticalRadius = 0.0;
  // The two radii are fetched but discarded; fields Planora leaves unwritten keep the ArcData
  // defaults.
  HostGetArcData(gHostCallback, arc, &data.start, &data.sweep, &data.centre, &horizontalRadius, &verticalRadius);
  return data;
}

}  // namespace

PNArcObj::PNArcObj(HostObjectHandle handle) : PNObject(handle) { RequireObjectType(handle, {ObjectType::kArc}); }

PNArcObj::PNArcObj(const Math::PNPoint2D& centre, double radius) : PNObject(CreateCircle(centre, radius)) {
  if (handle_ == nullptr) throw PNCannotCreateObjectException(kCannotCreateArcMessage);
}

PNArcObj::~PNArcObj() = default;

Math::PNPoint2D PNArcObj::GetCenter() const { return Math::PNPoint2D(ReadArc(handle_).centre); }

void PNArcObj::GetAngles(double& start, double& sweep) const {
  const ArcData data = ReadArc(handle_);
  start = data.start;
  sweep = data.sweep;
}

void PNArcObj::SetAngles(double start, double sweep) { HostSetArcAngles(gHostCallback, handle_, start, sweep); }

}  // namespace PNFC::PNObjects
