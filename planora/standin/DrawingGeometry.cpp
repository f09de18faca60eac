// Placement and shapes: entity matrices, moves and rotations, the vertices of
// polygons, lines, arcs and loci, and the services that create shapes and texts.

#include "planora/contract/Services.h"
#include "planora/standin/DrawingAccess.h"
#include "planora/standin/DrawingShapes.h"
#include "planora/standin/HostService.h"

namespace standin {

namespace Svc = Planora::Services;
using Planora::HostHandle;
using Planora::HostPoint2D;

namespace {

// Answers null both for an unknown handle and for an object of another type, so each typed service
// below does nothing on a type mismatch.
DrawingObject* FindOfType(HostHandle handle, int16_t type) {
  DrawingObject* found = FindObject(handle);
  return found != nullptr && found->type == type ? found : nullptr;
}

// A line always has two points. A parametric object has them only when twoPoint is set, which the
// reader does when it reads a points statement for one.
bool HasTwoPoints(const DrawingObject& object) {
  return object.type == ObjectType::kLine || (object.type == ObjectType::kParametric && object.twoPoint);
}

// ---- Entity matrices, moves, rotation ----------------------------------------------

void PN_CDECL ServeGetEntityMatrix(HostHandle object, Planora::HostMatrix* out, int32_t /*alwaysOne*/) {
  // Only drawn objects have a matrix to report. For anything else the caller's matrix is left as
  // preset.
  const DrawingObject* found = FindObject(object);
  if (found != nullptr && out != nullptr && IsDrawn(*found)) *out = found->matrix;
}

void PN_CDECL ServeSetEntityMatrix(HostHandle object, const Planora::HostMatrix* matrix, int32_t /*alwaysOne*/) {
  // This goes through PlaceByMatrix so that a two-point parametric object's points follow the new
  // offset, just as they do when the services interface sets the matrix.
  PlaceByMatrix(object, matrix);
}

// A 2D move is the 3D move with no change in height.
void PN_CDECL ServeMoveObject(HostHandle object, double dx, double dy) { MoveBy(CurrentContent(), object, dx, dy, 0); }

void PN_CDECL ServeMoveObject3D(HostHandle object, double dx, double dy, double dz) {
  MoveBy(CurrentContent(), object, dx, dy, dz);
}

void PN_CDECL ServeRotateObject(HostHandle* object, const HostPoint2D* centre, double angle) {
  // The handle is passed by pointer because RotateBy answers a handle, and the caller's handle is
  // overwritten with it. A null or unknown handle and a null centre leave everything untouched.
  if (object == nullptr || centre == nullptr || FindObject(*object) == nullptr) return;
  *object = RotateBy(CurrentContent(), *object, FromHost(*centre), angle);
}

// ---- Polygons ---------------------------------------------------------------------

void PN_CDECL ServeAddVertex(HostHandle polygon, const HostPoint2D* point, int32_t kind, double radius,
                             int32_t /*flag*/) {
  DrawingObject* found = FindOfType(polygon, ObjectType::kPolygon);
  // Vertices are appended in call order. The point is converted from Planora's order with
  // FromHost, and kind and radius are stored as given.
  if (found != nullptr && point != nullptr) found->vertices.push_back(Vertex{FromHost(*point), kind, radius});
}

int32_t PN_CDECL ServeGetVertexCount(HostHandle polygon) {
  const DrawingObject* found = FindOfType(polygon, ObjectType::kPolygon);
  return found == nullptr ? 0 : static_cast<int32_t>(found->vertices.size());
}

// Indices count from 1; outside the polygon the outputs stay as the caller preset them.
Vertex* VertexAt(HostHandle polygon, int32_t index) {
  DrawingObject* found = FindOfType(polygon, ObjectType::kPolygon);
  // With three vertices, index 3 maps to element 2, while 0 and 4 answer null. Get then writes
  // nothing and set changes nothing.
  if (found == nullptr || index < 1 || index > static_cast<int32_t>(found->vertices.size())) return nullptr;
  return &found->vertices[static_cast<std::size_t>(index - 1)];
}

void PN_CDECL ServeGetVertex(HostHandle polygon, int32_t index, HostPoint2D* point, int32_t* kind, double* radius) {
  const Vertex* vertex = VertexAt(polygon, index);
  if (vertex == nullptr) return;
  if (point != nullptr) *point = ToHost(vertex->point);
  if (kind != nullptr) *kind = vertex->kind;
  if (radius != nullptr) *radius = vertex->radius;
}

void PN_CDECL ServeSetVertex(HostHandle polygon, int32_t index, const HostPoint2D* point, int32_t kind, double radius,
                             int32_t /*flag*/) {
  Vertex* vertex = VertexAt(polygon, index);
  // The whole vertex is replaced, kind and radius included. A null point changes nothing.
  if (vertex != nullptr && point != nullptr) *vertex = Vertex{FromHost(*point), kind, radius};
}

void PN_CDECL ServeSetPolygonClosed(HostHandle polygon, int32_t closed) {
  if (DrawingObject* found = FindOfType(polygon, ObjectType::kPolygon)) found->closed = closed != 0;
}

// ---- Arcs, lines, loci --------------------------------------------------------------

void PN_CDECL ServeGetArcData(HostHandle arc, double* start, double* sweep, HostPoint2D* centre,
                              double* horizontalRadius, double* verticalRadius) {
  const DrawingObject* found = FindOfType(arc, ObjectType::kArc);
  if (found == nullptr) return;
  const Planora::HostRect& box = found->box;
  if (start != nullptr) *start = found->startAngle;
  if (sweep != nullptr) *sweep = found->sweep;
  // The centre is built in the same order ToHost uses, vertical mid-point first. For the box top
  // 10, left 0, bottom 2, right 8, the centre is (6, 4), and both radii are 4.
  if (centre != nullptr) *centre = HostPoint2D{(box.top + box.bottom) / 2, (box.left + box.right) / 2};
  if (horizontalRadius != nullptr) *horizontalRadius = (box.right - box.left) / 2;
  if (verticalRadius != nullptr) *verticalRadius = (box.top - box.bottom) / 2;
}

void PN_CDECL ServeSetArcAngles(HostHandle arc, double start, double sweep) {
  // The angles are stored as given, with no normalising of start or sweep.
  if (DrawingObject* found = FindOfType(arc, ObjectType::kArc)) {
    found->startAngle = start;
    found->sweep = sweep;
  }
}

void PN_CDECL ServeGetLineEndpoints(HostHandle line, HostPoint2D* start, HostPoint2D* end) {
  const DrawingObject* found = FindObject(line);
  if (found == nullptr || !HasTwoPoints(*found)) return;
  if (start != nullptr) *start = ToHost(found->start);
  if (end != nullptr) *end = ToHost(found->end);
}

// A two-point parametric object is placed at its start point.
void PN_CDECL ServeSetLineEndpoints(HostHandle object, const HostPoint2D* start, const HostPoint2D* end) {
  DrawingObject* found = FindObject(object);
  if (found == nullptr || !HasTwoPoints(*found) || start == nullptr || end == nullptr) return;
  found->start = FromHost(*start);
  found->end = FromHost(*end);
  // The offset follows the new start point, so the placement and the points stay together.
  // PlaceByMatrix relies on this when it later moves the points by a change of offset.
  if (found->type == ObjectType::kParametric) {
    found->matrix.offset[0] = found->start.x;
    found->matrix.offset[1] = found->start.y;
  }
}

void PN_CDECL ServeGetLocusPoint(HostHandle locus, HostPoint2D* out) {
  const DrawingObject* found = FindOfType(locus, ObjectType::kLocus2D);
  if (found != nullptr && out != nullptr) *out = ToHost(found->start);
}

void PN_CDECL ServeSetLocusPoint(HostHandle locus, const HostPoint2D* point) {
  DrawingObject* found = FindOfType(locus, ObjectType::kLocus2D);
  if (found != nullptr && point != nullptr) found->start = FromHost(*point);
}

void PN_CDECL ServeGetLocus3DPoint(HostHandle locus, Planora::HostPoint3D* out, int32_t /*alwaysOne*/) {
  const DrawingObject* found = FindOfType(locus, ObjectType::kLocus3D);
  // Unlike the 2D points, the 3D point is not reordered: x and y come from start, and z is kept in
  // its own field.
  if (found != nullptr && out != nullptr) *out = Planora::HostPoint3D{found->start.x, found->start.y, found->z};
}

void PN_CDECL ServeSetLocus3DPoint(HostHandle locus, const Planora::HostPoint3D* point, int32_t /*alwaysOne*/) {
  DrawingObject* found = FindOfType(locus, ObjectType::kLocus3D);
  if (found == nullptr || point == nullptr) return;
  found->start = Point{point->x, point->y};
  found->z = point->z;
}

// ---- Creation -----------------------------------------------------------------------

HostHandle PN_CDECL ServeCreateArc(const Planora::HostRect* bounds, double start, double sweep) {
  // A null bounds creates nothing and answers a null handle. The same holds for null points or a
  // null text in the other create services.
  if (bounds == nullptr) return nullptr;
  DrawingObject& arc = CurrentContent().NewObject(ObjectType::kArc);
  // The box passes through NormalizedBox before it is stored, as ServeSetObjectBounds does too.
  arc.box = NormalizedBox(*bounds);
  arc.startAngle = start;
  arc.sweep = sweep;
  // The object is placed only after its fields are filled, so PlaceNew sees the finished shape.
  CurrentDrawing().PlaceNew(arc.handle);
  return arc.handle;
}

HostHandle PN_CDECL ServeCreateLine(const HostPoint2D* start, const HostPoint2D* end) {
  if (start == nullptr || end == nullptr) return nullptr;
  DrawingObject& line = CurrentContent().NewObject(ObjectType::kLine);
  line.start = FromHost(*start);
  line.end = FromHost(*end);
  CurrentDrawing().PlaceNew(line.handle);
  return line.handle;
}

// The two trailing values change nothing in the stand-in: every caller passes 0 and 0.0.
HostHandle PN_CDECL ServeCreateText(const unsigned char* text, const HostPoint2D* location, int32_t /*integerZero*/,
                                    double /*realZero*/) {
  if (text == nullptr || location == nullptr) return nullptr;
  DrawingObject& made = CurrentContent().NewObject(ObjectType::kText);
  // The text arrives as a counted string: a length byte followed by the characters.
  made.text = FromCounted(text);
  made.start = FromHost(*location);
  CurrentDrawing().PlaceNew(made.handle);
  return made.handle;
}

HostHandle PN_CDECL ServeCreatePolygon() {
  // The polygon starts with no vertices. The caller adds them afterwards through ServeAddVertex.
  DrawingObject& polygon = CurrentContent().NewObject(ObjectType::kPolygon);
  CurrentDrawing().PlaceNew(polygon.handle);
  return polygon.handle;
}

}  // namespace

void PlaceByMatrix(HostHandle object, const Planora::HostMatrix* matrix) {
  DrawingObject* found = FindObject(object);
  if (found == nullptr || matrix == nullptr || !IsDrawn(*found)) return;
  // Only the change of offset moves the points. With the offset going from (0, 0) to (5, 2), a
  // start of (1, 1) becomes (6, 3). The rotation part of the new matrix does not turn the points.
  if (found->type == ObjectType::kParametric && found->twoPoint) {
    const double dx = matrix->offset[0] - found->matrix.offset[0];
    const double dy = matrix->offset[1] - found->matrix.offset[1];
    found->start = Point{found->start.x + dx, found->start.y + dy};
    found->end = Point{found->end.x + dx, found->end.y + dy};
  }
  // The matrix is replaced last, because the difference above must be taken against the old
  // offset.
  found->matrix = *matrix;
}

// Each entry binds a service slot of Planora's contract to its serving function above.
void InstallDrawingGeometryServices(Host& host) {
  InstallService<Svc::GetEntityMatrix, &ServeGetEntityMatrix>(host);
  InstallService<Svc::SetEntityMatrix, &ServeSetEntityMatrix>(host);
  InstallService<Svc::MoveObject, &ServeMoveObject>(host);
  InstallService<Svc::MoveObject3D, &ServeMoveObject3D>(host);
  InstallService<Svc::RotateObject, &ServeRotateObject>(host);
  InstallService<Svc::AddVertex, &ServeAddVertex>(host);
  InstallService<Svc::GetVertexCount, &ServeGetVertexCount>(host);
  InstallService<Svc::GetVertex, &ServeGetVertex>(host);
  InstallService<Svc::SetVertex, &ServeSetVertex>(host);
  InstallService<Svc::SetPolygonClosed, &ServeSetPolygonClosed>(host);
  InstallService<Svc::GetArcData, &ServeGetArcData>(host);
  InstallService<Svc::SetArcAngles, &ServeSetArcAngles>(host);
  InstallService<Svc::GetLineEndpoints, &ServeGetLineEndpoints>(host);
  InstallService<Svc::SetLineEndpoints, &ServeSetLineEndpoints>(host);
  InstallService<Svc::GetLocusPoint, &ServeGetLocusPoint>(host);
  InstallService<Svc::SetLocusPoint, &ServeSetLocusPoint>(host);
  InstallService<Svc::GetLocus3DPoint, &ServeGetLocus3DPoint>(host);
  InstallService<Svc::SetLocus3DPoint, &ServeSetLocus3DPoint>(host);
  InstallService<Svc::CreateArc, &ServeCreateArc>(host);
  InstallService<Svc::CreateLine, &ServeCreateLine>(host);
  InstallService<Svc::CreatePolygon, &ServeCreatePolygon>(host);
  InstallService<Svc::CreateText, &ServeCreateText>(host);
}

}  // namespace standin
