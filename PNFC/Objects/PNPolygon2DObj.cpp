/*
 * Reads and writes the vertices of polygons, polylines and rectangles through Planora, turning
 * zero-based indices into Planora's one-based ones. Each call first asks whether the object is a
 * rectangle. A rectangle answers four corners taken from its bounds, counts every vertex as a
 * corner, and takes a written point by growing its bounds; every other shape goes to Planora's
 * vertex calls. ReadVertex starts from an unset point and kind -1, so a vertex Planora does not
 * report matches none of the kind tests.
 */
#include "PNFC/Objects/PNPolygon2DObj.h"

#include "PNFC/Host/HostServices.h"
#include "PNFC/Math/HostPresets.h"
#include "PNFC/Math/HostRectOps.h"
#include "PNFC/Objects/HostObjectOperations.h"
#include "PNFC/Objects/ObjectTypes.h"
#include "PNFC/Objects/PNCannotCreateObjectException.h"
#include "PNFC/Objects/TypeCheck.h"

namespace PNFC::PNObjects {

namespace {

constexpr int32_t kRectangleCorners = 4;
constexpr int32_t kNoKind = -1;

// Planora counts vertices from 1.
int32_t HostIndex(int32_t index) { return index + 1; }

}  // namespace

PNPolygon2DObj::PNPolygon2DObj() : PNObject(HostCreatePolygon(gHostCallback)) {
  // A null handle from Planora means no polygon was made, and the constructor throws instead of
  // leaving an empty wrapper.
  if (handle_ == nullptr) throw PNCannotCreateObjectException(kCannotCreatePolygonMessage);
}

PNPolygon2DObj::PNPolygon2DObj(HostObjectHandle handle) : PNObject(handle) {
  // Only rectangles, polygons and polylines pass the type check.
  RequireObjectType(handle, {ObjectType::kRectangle, ObjectType::kPolygon, ObjectType::kPolyline});
}

PNPolygon2DObj::~PNPolygon2DObj() = default;

bool PNPolygon2DObj::IsRectangle() const { return GetObjectType(handle_) == ObjectType::kRectangle; }

int32_t PNPolygon2DObj::GetVertexCount() const {
  // A rectangle always counts 4 vertices, and Planora is not asked.
  if (IsRectangle()) return kRectangleCorners;
  return HostGetVertexCount(gHostCallback, handle_);
}

void PNPolygon2DObj::SetClosed(bool closed) {
  // The request is ignored for a rectangle.
  if (!IsRectangle()) HostSetPolygonClosed(gHostCallback, handle_, closed);
}

PNPolygon2DObj::VertexData PNPolygon2DObj::ReadVertex(int32_t index) const {
  VertexData vertex{Math::UnsetHostPoint2D(), kNoKind, 0.0};
  HostGetVertex(gHostCallback, handle_, HostIndex(index), &vertex.point, &vertex.kind, &vertex.radius);
  return vertex;
}

Math::PNPoint2D PNPolygon2DObj::GetVertex(int32_t index) const {
  if (!IsRectangle()) return Math::PNPoint2D(ReadVertex(index).point);
  // The rectangle's bounds give its corners in this order: 0 top-left, 1 top-right, 2
  // bottom-right, 3 bottom-left. Any other index gives the unset point.
  Planora::HostRect bounds = Math::InvertedMaximalRect();
  HostGetObjectBounds(gHostCallback, handle_, &bounds);
  switch (index) {
    case 0:
      return Math::PNPoint2D(Math::TopLeft(bounds));
    case 1:
      return Math::PNPoint2D(Math::TopRight(bounds));
    case 2:
      return Math::PNPoint2D(Math::BotRight(bounds));
    case 3:
      return Math::PNPoint2D(Math::BotLeft(bounds));
    default:
      return Math::PNPoint2D(Math::UnsetHostPoint2D());
  }
}

bool PNPolygon2DObj::IsCornerVertex(int32_t index) const {
  // For a rectangle every index is a corner, even one past 3, and the vertex is not read.
  return IsRectangle() || ReadVertex(index).kind == kCornerVertex;
}

bool PNPolygon2DObj::IsCurveVertex1(int32_t index) const {
  return !IsRectangle() && ReadVertex(index).kind == kCurveVertex1;
}

bool PNPolygon2DObj::IsCurveVertex2(int32_t index) const {
  return !IsRectangle() && ReadVertex(index).kind == kCurveVertex2;
}

bool PNPolygon2DObj::IsArcVertex(int32_t index) const { return !IsRectangle() && ReadVertex(index).kind == kArcVertex; }

double PNPolygon2DObj::GetArcRadius(int32_t index) const { return ReadVertex(index).radius; }

void PNPolygon2DObj::UniteRectangleWith(const Planora::HostPoint2D& point) {
  Planora::HostRect bounds = Math::InvertedMaximalRect();
  HostGetObjectBounds(gHostCallback, handle_, &bounds);
  // The bounds only grow to include the point: a point already inside leaves them unchanged.
  Math::Unite(bounds, point);
  HostSetObjectBounds(gHostCallback, handle_, &bounds);
}

void PNPolygon2DObj::AddVertex(double x, double y, int32_t flag) {
  // The braces give y before x, following the member order of Planora's point.
  const Planora::HostPoint2D point{y, x};
  if (IsRectangle())
    UniteRectangleWith(point);
  else
    HostAddVertex(gHostCallback, handle_, &point, kCornerVertex, 0.0, flag);
}

void PNPolygon2DObj::SetCornerVertex(int32_t index, const Math::PNPoint2D& point, int32_t flag) {
  // For a rectangle the index and the flag are not used; only the point widens the bounds.
  if (IsRectangle())
    UniteRectangleWith(*point.ToHostPoint());
  else
    HostSetVertex(gHostCallback, handle_, HostIndex(index), point.ToHostPoint(), kCornerVertex, 0.0, flag);
}

void PNPolygon2DObj::SetCurveVertex1(int32_t index, const Math::PNPoint2D& point, int32_t flag) {
  // This and the other curve and arc setters have no rectangle branch and always use Planora's
  // vertex call.
  HostSetVertex(gHostCallback, handle_, HostIndex(index), point.ToHostPoint(), kCurveVertex1, 0.0, flag);
}

void PNPolygon2DObj::SetCurveVertex2(int32_t index, const Math::PNPoint2D& point, int32_t flag) {
  HostSetVertex(gHostCallback, handle_, HostIndex(index), point.ToHostPoint(), kCurveVertex2, 0.0, flag);
}

void PNPolygon2DObj::SetArcVertex(int32_t index, const Math::PNPoint2D& point, double radius, int32_t flag) {
  HostSetVertex(gHostCallback, handle_, HostIndex(index), point.ToHostPoint(), kArcVertex, radius, flag);
}

}  // namespace PNFC::PNObjects
