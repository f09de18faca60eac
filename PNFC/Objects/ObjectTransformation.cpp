/*
 * Applies a transform to one Planora object by dispatching on its type code. Lines, polygons, loci
 * and 3D vertex lists have every point mapped through the matrix. Box, arc and origin shapes are
 * only moved by the image of their anchor point and then turned by one unsigned angle. Groups
 * recurse member by member, and matrix-placed types go through PNObject::ApplyEntityMatrix, whose
 * SetEntityMatrix can come back to TransformStoredVertices for types 40 and 84.
 */
#include "PNFC/Objects/ObjectTransformation.h"

#include <algorithm>
#include <cmath>

#include "PNFC/Host/HostServices.h"
#include "PNFC/Math/HostPresets.h"
#include "PNFC/Math/HostRectOps.h"
#include "PNFC/Math/HostTransform.h"
#include "PNFC/Math/Scalars.h"
#include "PNFC/Objects/HostObjectOperations.h"
#include "PNFC/Objects/ObjectTypes.h"
#include "PNFC/Objects/PNArcObj.h"
#include "PNFC/Objects/PNLine2DObj.h"
#include "PNFC/Objects/PNLocus2DObj.h"
#include "PNFC/Objects/PNLocus3DObj.h"
#include "PNFC/Objects/PNPolygon2DObj.h"
#include "PNFC/Records/BlockAccess.h"

namespace PNFC::PNObjects {

namespace {

using Math::PNPoint2D;
using Math::PNPoint3D;
using Math::PNTransformMatrix;

// Where a type-40 object keeps its vertices in its block.
constexpr int64_t kStoredVertexCountOffset = 136;
// Vertices lie 28 bytes apart: vertex i is read at 140 + 28 * i, so vertex 2 starts at byte 196.
constexpr int64_t kStoredVerticesOffset = 140;
constexpr int64_t kStoredVertexSize = 28;

// The unsigned angle in degrees between the u row and the x axis. A scaled u row
// can have an x beyond 1, which has no angle: it is taken as the nearest that has.
double TurnAngleOf(const PNTransformMatrix& m) {
  // Only the cosine is used, so turns of +90 and -90 degrees both give 90, and a turn of 180 gives
  // 180.
  return Math::RadiansToDegrees(std::acos(std::clamp(m.m[0], -1.0, 1.0)));
}

// Angles within the tolerance of 0 count as no turn, so pure moves never call a rotate.
bool IsTurn(double angle) { return !Math::IsEqualWithin(angle, 0.0, Math::kTolerance); }

// Host points list y before x, so the braces give x = to.x - from.x; from (1, 2) to (4, 6) the
// result is (3, 4).
Planora::HostPoint2D Difference(const PNPoint2D& to, const PNPoint2D& from) { return {to.y - from.y, to.x - from.x}; }

void TransformLine(HostObjectHandle handle, const PNTransformMatrix& m) {
  PNLine2DObj line(handle);
  PNPoint2D start, end;
  line.GetPoints(start, end);
  // Both endpoints go through the full matrix, so a line takes scale and skew too.
  line.SetPoints(m.TransformPoint(start), m.TransformPoint(end));
}

void TransformBoxShape(HostObjectHandle handle, const PNTransformMatrix& m, double angle) {
  Planora::HostRect box = Math::InvertedMaximalRect();
  GetObjectBox(handle, box);
  const PNPoint2D centre(Math::Center(box));
  // The box keeps its size and moves by the centre's displacement: centre (2, 2) mapped to (5, 6)
  // shifts it by (3, 4).
  Math::Offset(box, Difference(m.TransformPoint(centre), centre));
  SetObjectBox(handle, box);
  // The turn comes after the move and is about the moved centre, so the object stays centred on
  // the centre's image.
  if (IsTurn(angle)) RotateObjectAbout(handle, Math::Center(box), angle);
}

void TransformVertexShape(HostObjectHandle handle, const PNTransformMatrix& m) {
  PNPolygon2DObj polygon(handle);
  const int32_t count = polygon.GetVertexCount();
  for (int32_t i = 0; i < count; ++i) {
    // Each vertex keeps its kind, and an arc vertex keeps its radius, so scaling moves it without
    // resizing its arc; a vertex of none of the four kinds stays put.
    const PNPoint2D moved = m.TransformPoint(polygon.GetVertex(i));
    if (polygon.IsCornerVertex(i))
      polygon.SetCornerVertex(i, moved, 0);
    else if (polygon.IsCurveVertex1(i))
      polygon.SetCurveVertex1(i, moved, 0);
    else if (polygon.IsCurveVertex2(i))
      polygon.SetCurveVertex2(i, moved, 0);
    else if (polygon.IsArcVertex(i))
      polygon.SetArcVertex(i, moved, polygon.GetArcRadius(i), 0);
  }
}

void TransformArc(HostObjectHandle handle, const PNTransformMatrix& m, double angle) {
  PNArcObj arc(handle);
  const PNPoint2D centre = arc.GetCenter();
  const Planora::HostPoint2D d = Difference(m.TransformPoint(centre), centre);
  OffsetArc(handle, d.x, d.y);
  if (!IsTurn(angle)) return;
  double start = 0.0, sweep = 0.0;
  arc.GetAngles(start, sweep);
  // The start gains the turn angle and the sweep is kept: a start of 30 with a 90-degree turn
  // becomes 120.
  arc.SetAngles(start + angle, sweep);
}

void TransformOriginShape(HostObjectHandle handle, const PNTransformMatrix& m, double angle) {
  Planora::HostPoint2D origin{0.0, 0.0};
  GetObjectOrigin(handle, origin);
  SetObjectOrigin(handle, *m.TransformPoint(PNPoint2D(origin)).ToHostPoint());
  if (IsTurn(angle)) RotateObjectBy(handle, angle);
}

void TransformGroupMembers(HostObjectHandle group, const PNTransformMatrix& m) {
  // The next member is taken before this one changes: Planora may replace an object it transforms.
  for (HostObjectHandle member = FirstMemberOf(group); member != nullptr;) {
    const HostObjectHandle next = NextMemberOf(member);
    // Members go back through TransformObjectHandle, so nested containers are handled by their own
    // type.
    TransformObjectHandle(member, m);
    member = next;
  }
}

void Transform3DVertexList(HostObjectHandle handle, const PNTransformMatrix& m) {
  const int16_t count = Get3DVertexCount(handle);
  // Indices run from 1 to count inclusive; a count of 0 or below changes nothing.
  for (int32_t i = 1; i <= count; ++i) {
    Planora::HostPoint3D vertex{0.0, 0.0, 0.0};
    Get3DVertex(handle, i, vertex);
    Set3DVertex(handle, i, *m.TransformPoint3D(PNPoint3D(vertex)).ToHostPoint());
  }
}

// The vertices come from the drawing's own data, so none is read or written beyond the block.
void TransformBlockVertices(HostObjectHandle handle, const Planora::HostMatrix& m) {
  BlockView block(handle);
  int16_t count = 0;
  // An unreadable count changes nothing; a failed vertex read stops the loop with earlier vertices
  // already rewritten.
  if (!block.Read(kStoredVertexCountOffset, count)) return;
  for (int64_t i = 0; i < count; ++i) {
    const int64_t at = kStoredVerticesOffset + i * kStoredVertexSize;
    Planora::HostPoint3D vertex{};
    if (!block.Read(at, vertex)) return;
    Planora::HostPoint3D moved = Math::UnsetHostPoint3D();
    Math::TransformPoint3D(vertex, m, moved);
    block.Write(at, moved);
  }
}

}  // namespace

void TransformObjectHandle(HostObjectHandle handle, const PNTransformMatrix& m) {
  const double angle = TurnAngleOf(m);
  switch (GetObjectType(handle)) {
    case ObjectType::kLine:
      TransformLine(handle, m);
      break;
    case ObjectType::kRectangle:
    case ObjectType::kBoxShapeA:
    case ObjectType::kBoxShapeB:
      TransformBoxShape(handle, m, angle);
      break;
    case ObjectType::kPolygon:
    case ObjectType::kPolyline:
      TransformVertexShape(handle, m);
      break;
    case ObjectType::kArc:
      TransformArc(handle, m, angle);
      break;
    case ObjectType::kLocus3D: {
      PNLocus3DObj locus(handle);
      locus.SetPoint(m.TransformPoint3D(locus.GetPoint()));
      break;
    }
    case ObjectType::kOriginShape:
      TransformOriginShape(handle, m, angle);
      break;
    case ObjectType::kGroup:
      TransformGroupMembers(handle, m);
      break;
    case ObjectType::kContainerA:
    case ObjectType::kContainerB:
    case ObjectType::kMatrixShapeA:
    case ObjectType::kMatrixShapeB:
    case ObjectType::kStoredVertexShape:
    case ObjectType::kWrapper:
    case ObjectType::kParametric:
      PNObject(handle).ApplyEntityMatrix(m);
      break;
    case ObjectType::kLocus2D: {
      PNLocus2DObj locus(handle);
      locus.SetPoint(m.TransformPoint(locus.GetPoint()));
      break;
    }
    case ObjectType::k3DVertexList:
      Transform3DVertexList(handle, m);
      break;
    // Types not listed, such as layers (31) and type 16, are left unchanged.
    default:
      break;
  }
}

HostObjectHandle TransformStoredVertices(HostObjectHandle handle, const Planora::HostMatrix& m) {
  switch (GetObjectType(handle)) {
    case ObjectType::kStoredVertexShape:
      TransformBlockVertices(handle, m);
      return handle;
    case ObjectType::kWrapper: {
      const HostObjectHandle inner = HostSelector344(gHostCallback, handle, 0);
      // Only when HostSelector305 answers 0 for the object that HostSelector344 gives is that
      // object handled, recursively, so a wrapped wrapper is followed too.
      if (HostSelector305(gHostCallback, inner) == 0) return TransformStoredVertices(inner, m);
      return handle;
    }
    default:
      return handle;
  }
}

}  // namespace PNFC::PNObjects
