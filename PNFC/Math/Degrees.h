#pragma once
// Angles in degrees, and where two lines cross: what a tool's path drawing needs to
// turn corners and curves into straight pieces.

#include "PNFC/Math/PNPoint2D.h"

namespace PNFC::Math {

// The direction from p to q, counter-clockwise from +x, in [0, 360). A vertical or null
// vector points up (90) unless it points down (270).
double DirectionAngle(const PNPoint2D& p, const PNPoint2D& q);

// Sine and cosine of an angle in degrees, exact at the quarter turns. The angle is
// brought into range by one turn at most, so angles from -360 to 720 are served.
double SinDegrees(double angle);
double CosDegrees(double angle);

// point lies between the corners on x and on y, within the tolerance.
bool IsPointBetween(const PNPoint2D& point, const PNPoint2D& corner1, const PNPoint2D& corner2, double tolerance);

struct LineIntersection {
  bool parallel = false;
  // Both lines are crossed strictly inside their segments.
  bool inside = false;
  PNPoint2D point;
};

// Where the line through a1 and a2 meets the line through b1 and b2.
LineIntersection IntersectLines(const PNPoint2D& a1, const PNPoint2D& a2, const PNPoint2D& b1, const PNPoint2D& b2);

}  // namespace PNFC::Math
