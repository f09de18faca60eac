/*
 * Forwards drawing calls to the host through gHostCallback and turns a list of path vertices into
 * straight host lines. AddVertex collects vertices_, and DrawPath or DrawPathWithTransform then
 * walks them. Corners become lines, arc vertices become rounded corners of up to 255 points, and
 * curve vertices become subdivided quadratic Bezier pieces. currentPoint_ is the pen shared by
 * every drawing step, so each line starts where the previous one ended. useTransform_ and
 * transform_, set just before drawing, decide whether each line goes out in the plane or mapped
 * into 3D.
 */
#include "PNFC/PluginSupport/CDrawProvider.h"

#include <algorithm>
#include <cmath>

#include "PNFC/Host/HostServices.h"
#include "PNFC/Host/HostToolServices.h"
#include "PNFC/Math/Degrees.h"

namespace PNFC::PluginSupport {

using Math::PNPoint2D;
using Math::PNPoint3D;

namespace {

// Preference numbers written by the two SetDrawPreference methods.
constexpr int32_t kPreferenceDrawPen = 251;
constexpr int32_t kPreferenceDraw250 = 250;
// Pieces of a curve and of an arc: 4^4 = 256 curve pieces, 2^8 - 1 = 255 arc points.
constexpr int kSubdivisionDepth = 8;
// Legs of a corner within this ratio of each other count as equal.
constexpr double kEqualLegsRatio = 0.001;
// Degrees in a circle, used to wrap start angles and sweeps.
constexpr double kFullTurn = 360;

PNPoint2D Midpoint(const PNPoint2D& a, const PNPoint2D& b) { return PNPoint2D((a.x + b.x) / 2, (a.y + b.y) / 2); }

// Where a segment starts or ends towards a neighbour: the neighbour itself when it is
// a corner, otherwise halfway to it.
PNPoint2D JoinTowards(const PathVertex& neighbour, const PathVertex& vertex) {
  return neighbour.kind != PathVertex::kCorner ? Midpoint(neighbour.point, vertex.point) : neighbour.point;
}

// The host rectangle's fields go top, left, bottom, right.
Planora::HostRect HostRectOf(const Math::PNRectangle2D& rect) {
  return Planora::HostRect{rect.GetTop(), rect.GetLeft(), rect.GetBottom(), rect.GetRight()};
}

// Angles run from the +y axis toward +x: angle 0 gives (centre.x, centre.y + radius) and 90 gives
// (centre.x + radius, centre.y).
PNPoint2D PointOnCircle(double angle, const PNPoint2D& centre, double radius) {
  return PNPoint2D(centre.x + radius * Math::SinDegrees(angle), centre.y + radius * Math::CosDegrees(angle));
}

}  // namespace

// These pass gHostCallback to the host and return its answer unchanged.
int32_t CDrawProvider::Selector652() { return HostSelector652(gHostCallback); }
int32_t CDrawProvider::Selector650() { return HostSelector650(gHostCallback); }
int32_t CDrawProvider::Selector651() { return HostSelector651(gHostCallback); }

void CDrawProvider::DrawLine(const Math::PNLine2D& line) {
  HostDrawLine(gHostCallback, line.GetStart().ToHostPoint(), line.GetEnd().ToHostPoint());
}

void CDrawProvider::DrawLine3D(const Math::PNLine3D& line) {
  PNPoint3D start;
  PNPoint3D end;
  // GetPoints fills both ends through its out-parameters before they are converted.
  line.GetPoints(start, end);
  HostDrawLine3D(gHostCallback, start.ToHostPoint(), end.ToHostPoint());
}

void CDrawProvider::DrawRect(const Math::PNRectangle2D& rect) {
  const Planora::HostRect host = HostRectOf(rect);
  HostDrawRect(gHostCallback, &host);
}

// The bounds of the arc's circle go with the lower y first, as Planora's arc drawing takes them.
void CDrawProvider::DrawArc(const Math::PNArc2D& arc) {
  const PNPoint2D& centre = arc.GetCenter();
  const double radius = arc.GetRadius();
  // For centre (3, 4) and radius 2 the bounds are {2, 1, 6, 5}.
  const Planora::HostRect bounds{centre.y - radius, centre.x - radius, centre.y + radius, centre.x + radius};
  HostDrawArc(gHostCallback, &bounds, arc.GetStartAngle(), arc.GetSweepAngle());
}

void CDrawProvider::DrawOval(const Math::PNRectangle2D& rect) {
  const Planora::HostRect host = HostRectOf(rect);
  HostDrawOval(gHostCallback, &host);
}

int32_t CDrawProvider::Selector43(int32_t a, int32_t b) { return HostSelector43(gHostCallback, a, b); }
int32_t CDrawProvider::Selector833(int32_t value) { return HostSelector833(gHostCallback, value); }
int32_t CDrawProvider::Selector216(int32_t value) { return HostSelector216(gHostCallback, value); }

// Planora's pens 0 and 1 draw nothing a user could see as feedback, so they set nothing.
void CDrawProvider::SetDrawPreference251(int16_t pen) {
  // The context is fetched first because Selector408 and Selector403 both take it when pen 0 has
  // to be replaced.
  const int32_t context = HostSelector98(gHostCallback);
  if (pen == 0)
    pen = HostSelector408(gHostCallback, context) ? HostSelector403(gHostCallback, context)
                                                  : HostSelector94(gHostCallback);
  // After the substitution a pen of 1 or less, negative ones included, still sets nothing; the
  // 16-bit pen is passed by address.
  if (pen > 1) HostSetPreference(gHostCallback, kPreferenceDrawPen, &pen);
}

void CDrawProvider::SetDrawPreference250(int32_t value) {
  HostSetPreference(gHostCallback, kPreferenceDraw250, &value);
}

void CDrawProvider::AddVertex(int32_t kind, const PNPoint2D& point, double radius) {
  PathVertex vertex;
  vertex.kind = kind;
  // addedKind keeps the kind as added, because drawing overwrites kind at the ends and a closed
  // path needs the original back; controlPoint starts at the point itself.
  vertex.addedKind = kind;
  vertex.point = point;
  vertex.controlPoint = point;
  vertex.radius = radius;
  vertices_.push_back(vertex);
}

void CDrawProvider::DrawPathWithTransform(const Math::PNTransformMatrix& transform) {
  // The transform is kept in transform_ so DrawPathLine can map every point of this drawing.
  useTransform_ = true;
  transform_ = transform;
  DrawPathVertices();
}

void CDrawProvider::DrawPath() {
  useTransform_ = false;
  DrawPathVertices();
}

void CDrawProvider::DrawPathVertices() {
  // Fewer than two vertices draw nothing; otherwise both ends become corners, so an open path
  // starts and stops exactly on its first and last points.
  if (vertices_.size() < 2) return;
  vertices_.back().kind = PathVertex::kCorner;
  vertices_.front().kind = PathVertex::kCorner;
  DrawVertices();
}

void CDrawProvider::DrawVertices() {
  if (vertices_.size() < 2) return;
  bool closed = false;
  // A path of three or more vertices whose first and last points match is closed, and its two ends
  // get back the kinds they were added with.
  if (vertices_.size() > 2 && vertices_.front().point == vertices_.back().point) {
    PathVertex& last = vertices_.back();
    last.kind = last.addedKind;
    vertices_.front().kind = vertices_.front().addedKind;
    // A closed path's ends are one vertex: the last one's kind decides what it is.
    if (last.kind == PathVertex::kCurve1 || last.kind == PathVertex::kCurve2) {
      // The first vertex duplicates the last, so dropping it leaves the curve vertex at the end,
      // with the old second vertex as its wrap-around neighbour.
      vertices_.erase(vertices_.begin());
    } else if (last.kind == PathVertex::kArc) {
      // Two arc ends collapse to one by dropping the first; a first vertex of another kind becomes
      // an arc so the join is rounded.
      if (vertices_.front().kind == PathVertex::kArc)
        vertices_.erase(vertices_.begin());
      else
        vertices_.front().kind = PathVertex::kArc;
    } else {
      // Any other last kind makes the shared end a plain corner.
      vertices_.front().kind = PathVertex::kCorner;
    }
    closed = true;
  }
  const std::size_t n = vertices_.size();
  currentPoint_ = vertices_.front().point;
  // Control points are computed and then swapped into point for kCurve2 vertices, so the drawing
  // below reads the control point where it reads point; the second swap at the end restores
  // vertices_.
  ComputeCurveControlPoints();
  SwapCurve2Points();

  // When the first and last points still coincide the last vertex is a copy, so the one before it
  // is the first vertex's real predecessor; for a closed square A, B, C, D, A that is D at index
  // 3.
  const std::size_t previousIndex = closed && vertices_.front().point == vertices_[n - 1].point ? n - 2 : n - 1;
  PathVertex previous = vertices_[previousIndex];
  PathVertex current = vertices_[0];
  PathVertex next = vertices_[1];
  // A closed path starting on a rounded or curved vertex starts the pen halfway towards its
  // predecessor and draws that vertex's segment first; otherwise the pen simply starts on the
  // first point.
  if (closed && current.kind != PathVertex::kCorner) {
    currentPoint_ = Midpoint(current.point, previous.point);
    DrawSegment(previous, current, next);
  } else {
    currentPoint_ = current.point;
  }
  // Vertices 1 to n - 2 are drawn here with their neighbours; the last vertex follows, with vertex
  // 0 as its next.
  for (std::size_t i = 2; i < n; ++i) {
    previous = current;
    current = next;
    next = vertices_[i];
    DrawSegment(previous, current, next);
  }
  previous = current;
  current = next;
  next = vertices_[0];
  DrawSegment(previous, current, next);
  SwapCurve2Points();
}

// An interpolating quadratic spline: each curve vertex of the second kind gets the
// control point that makes the curve pass through it, found in five relaxation passes.
void CDrawProvider::ComputeCurveControlPoints() {
  bool any = false;
  for (PathVertex& vertex : vertices_) {
    if (vertex.kind != PathVertex::kCurve2) continue;
    vertex.controlPoint = vertex.point;
    any = true;
  }
  if (!any) return;
  const std::size_t n = vertices_.size();
  // A curve neighbour lends its control point, a corner lends the reflection of this vertex's
  // control point through the corner, and any other neighbour lends its point.
  const auto pull = [](const PathVertex& neighbour, const PathVertex& vertex) {
    if (neighbour.kind == PathVertex::kCurve2) return neighbour.controlPoint;
    if (neighbour.kind == PathVertex::kCorner) return neighbour.point * 2 - vertex.controlPoint;
    return neighbour.point;
  };
  for (int pass = 0; pass < 5; ++pass) {
    for (std::size_t step = 0; step < n; ++step) {
      const std::size_t index = (step + n - 1) % n;  // n - 1 first, then 0, 1, ..., n - 2
      PathVertex& vertex = vertices_[index];
      if (vertex.kind != PathVertex::kCurve2) continue;
      const PNPoint2D p = pull(vertices_[(index + n - 1) % n], vertex);
      const PNPoint2D s = pull(vertices_[(index + 1) % n], vertex);
      // Neighbours updated earlier in the same pass are used at once; for a vertex at (0, 0) with
      // pulls (-1, 1) and (1, 1) the average is (0, 1) and the control point becomes (0, -1/3).
      vertex.controlPoint = vertex.point + (vertex.point - (p + s) / 2) / 3;
    }
  }
}

// Applying it twice gives back the original points.
void CDrawProvider::SwapCurve2Points() {
  for (PathVertex& vertex : vertices_)
    if (vertex.kind == PathVertex::kCurve2) std::swap(vertex.point, vertex.controlPoint);
}

void CDrawProvider::DrawSegment(const PathVertex& previous, const PathVertex& current, const PathVertex& next) {
  // Kinds other than the four handled here draw nothing and leave the pen where it is.
  switch (current.kind) {
    case PathVertex::kCorner:
      DrawPathLine(current.point);
      break;
    case PathVertex::kArc: {
      const PNPoint2D a = JoinTowards(previous, current);
      DrawPathLine(a);
      // The straight piece reaches the join point a first, then the rounded corner runs from a
      // around current.point to the join towards next.
      DrawCornerArc(a, current.point, JoinTowards(next, current));
      break;
    }
    case PathVertex::kCurve1:
    case PathVertex::kCurve2:
      // current.point is the Bezier's middle control point; for kCurve2 it holds the swapped-in
      // control point.
      SubdivideCurve(JoinTowards(previous, current), current.point, JoinTowards(next, current), kSubdivisionDepth);
      break;
    default:
      break;
  }
}

void CDrawProvider::DrawPathLine(const PNPoint2D& to) {
  if (!useTransform_) {
    DrawLine(Math::PNLine2D(currentPoint_, to));
  } else {
    // Points get z = 0 before the transform, while currentPoint_ keeps the untransformed point so
    // the next line starts in path coordinates.
    const PNPoint3D start = transform_.TransformPoint3D(PNPoint3D(currentPoint_, 0));
    const PNPoint3D end = transform_.TransformPoint3D(PNPoint3D(to, 0));
    DrawLine3D(Math::PNLine3D(start, end));
  }
  currentPoint_ = to;
}

// A quadratic Bezier segment with control point p1, split at its middle again and again.
void CDrawProvider::SubdivideCurve(const PNPoint2D& p0, const PNPoint2D& p1, const PNPoint2D& p2, int depth) {
  // At depth 1 the curve's middle point, the midpoint of the two leg midpoints, is drawn before
  // the end; at depth 0 only the end is drawn.
  if (depth < 2) {
    if (depth == 1) DrawPathLine(Midpoint(Midpoint(p0, p1), Midpoint(p1, p2)));
    DrawPathLine(p2);
    return;
  }
  struct Segment {
    PNPoint2D p0, p1, p2;
  };
  const auto split = [](const Segment& s, Segment& first, Segment& second) {
    const PNPoint2D left = Midpoint(s.p0, s.p1);
    const PNPoint2D right = Midpoint(s.p1, s.p2);
    const PNPoint2D middle = Midpoint(left, right);
    first = Segment{s.p0, left, middle};
    second = Segment{middle, right, s.p2};
  };
  Segment firstHalf, secondHalf;
  split(Segment{p0, p1, p2}, firstHalf, secondHalf);
  Segment quarters[4];
  split(firstHalf, quarters[0], quarters[1]);
  split(secondHalf, quarters[2], quarters[3]);
  // Depth falls by 2 per level because each level makes quarters; from 8 that is four levels, and
  // at depth 2 each quarter's end is drawn.
  for (const Segment& quarter : quarters) {
    if (depth == 2)
      DrawPathLine(quarter.p2);
    else
      SubdivideCurve(quarter.p0, quarter.p1, quarter.p2, depth - 2);
  }
}

void CDrawProvider::DrawCornerArc(const PNPoint2D& a, const PNPoint2D& b, const PNPoint2D& c) {
  CornerArc arc;
  // When no arc can be made nothing is drawn here and the pen stays at a.
  if (!ComputeCornerArc(a, b, c, arc)) return;
  // Lines are drawn only for leg pieces of non-zero length between a join point and a tangent
  // point.
  if (a != arc.tangent1) DrawPathLine(arc.tangent1);
  if (arc.sweep != 0) DrawArcSweep(arc.start, arc.sweep, arc.centre, arc.radius);
  if (c != arc.tangent2) DrawPathLine(arc.tangent2);
}

// The arc in the corner at b between the legs b-a and b-c, touching both legs at the
// shorter leg's length from b.
bool CDrawProvider::ComputeCornerArc(const PNPoint2D& a, const PNPoint2D& b, const PNPoint2D& c, CornerArc& arc) {
  // Parallel legs, including a straight run through b, leave no corner to round.
  if (Math::IntersectLines(a, b, b, c).parallel) return false;
  const double d1 = (a - b).Magnitude();
  const double d2 = (c - b).Magnitude();
  // A leg of zero length gives a zero direction instead of dividing by zero.
  const PNPoint2D uA = d1 != 0 ? (a - b) / d1 : PNPoint2D();
  const PNPoint2D uC = d2 != 0 ? (c - b) / d2 : PNPoint2D();
  if (d2 != 0 && std::fabs(d1 / d2 - 1) < kEqualLegsRatio) {
    arc.tangent1 = a;
    arc.tangent2 = c;
  } else if (d2 > d1) {
    arc.tangent1 = a;
    arc.tangent2 = b + uC * d1;
  } else {
    arc.tangent2 = c;
    arc.tangent1 = b + uA * d2;
  }
  // The centre lies where the perpendiculars at the two tangent points meet; in the example above
  // they are y = 2 and x = 2, giving centre (2, 2) and radius 2.
  const Math::LineIntersection centre = Math::IntersectLines(arc.tangent1, arc.tangent1 + PNPoint2D(uA.y, -uA.x),
                                                             arc.tangent2, arc.tangent2 + PNPoint2D(uC.y, -uC.x));
  if (centre.parallel) return false;
  arc.centre = centre.point;
  arc.radius = std::min((arc.centre - arc.tangent1).Magnitude(), (arc.centre - arc.tangent2).Magnitude());
  const double s = Math::DirectionAngle(arc.centre, arc.tangent1);
  const double e = Math::DirectionAngle(arc.centre, arc.tangent2);
  const double w = e - s;
  // Equal directions, or directions a full turn apart, give no arc.
  if (w == 0 || std::fabs(w) == kFullTurn) return false;
  double start = 90 - s;
  double sweep = -w;
  // The sweep is brought into [-180, 180], the shorter way round.
  if (sweep > 180)
    sweep -= kFullTurn;
  else if (sweep < -180)
    sweep += kFullTurn;
  // Negative starts are raised into (0, 360] and starts above 360 lowered into [0, 360).
  if (start < 0) {
    while (start <= 0) start += kFullTurn;
  } else if (start > kFullTurn) {
    while (start >= kFullTurn) start -= kFullTurn;
  }
  arc.start = start;
  arc.sweep = sweep;
  return true;
}

void CDrawProvider::DrawArcSweep(double start, double sweep, const PNPoint2D& centre, double radius) {
  // A negative sweep raises the start by a turn: start 10 with sweep -90 gives a = 370 and b =
  // 280.
  double a = sweep < 0 ? start + kFullTurn : start;
  double b = a + sweep;
  // When both ends pass a full turn they are lowered together: start 350 with sweep -20 gives 710
  // and 690, then 350 and 330.
  if (b >= kFullTurn && a > kFullTurn) {
    a -= kFullTurn;
    b -= kFullTurn;
  }
  DrawArcPoints(a, b, kSubdivisionDepth, centre, radius);
}

void CDrawProvider::DrawArcPoints(double a, double b, int depth, const PNPoint2D& centre, double radius) {
  // Each call draws the midpoints of its halves in order from a towards b, 2^depth - 1 points in
  // all, without b itself.
  const double middle = (a + b) / 2;
  if (depth <= 1) {
    DrawPathLine(PointOnCircle(middle, centre, radius));
    return;
  }
  DrawArcPoints(a, middle, depth - 1, centre, radius);
  DrawPathLine(PointOnCircle(middle >= kFullTurn ? middle - kFullTurn : middle, centre, radius));
  DrawArcPoints(middle, b, depth - 1, centre, radius);
}

}  // namespace PNFC::PluginSupport
