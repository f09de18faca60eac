/*
 * Trigonometry in degrees and the crossing of two lines, built on std::atan2, std::sin and
 * std::cos with the tolerance comparisons from Scalars. SinDegrees and CosDegrees share one
 * pipeline: the angle is brought into [0, 360] by at most one turn, QuarterMagnitude reduces it to
 * a quarter turn and returns an absolute value, and the caller then picks the sign from the half
 * or quadrant the angle lies in. IntersectLines uses IsPointBetween to decide whether a crossing
 * on a vertical line falls within that line's segment.
 */
#include "PNFC/Math/Degrees.h"

#include <cmath>

#include "PNFC/Math/Scalars.h"

namespace PNFC::Math {

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr double kRadiansPerDegree = 0.017453292519943295;
constexpr double kIntersectionTolerance = 0.0001;

// Adds or subtracts one turn only: -30 gives 330 and 400 gives 40, but 800 gives 440, which the
// callers' sign tests would then treat as outside every range.
double NormalisedOnce(double angle) {
  if (angle < 0) return angle + 360;
  if (angle > 360) return angle - 360;
  return angle;
}

// The function of the angle's remainder within its quarter turn, taken from the
// quarter's near side so that quarter turns come out exact; its absolute value.
double QuarterMagnitude(double angle, double (*function)(double)) {
  int quarters = 0;
  while (angle > 90) {
    angle -= 90;
    ++quarters;
  }
  // Example: 150 leaves angle 60 after one quarter; the count is odd, so the reduced angle is 90 -
  // 60 = 30, and sin gives 0.5 and cos about 0.866.
  const double reduced = quarters % 2 == 1 ? 90 - angle : angle;
  return std::fabs(function(reduced * kRadiansPerDegree));
}

}  // namespace

double DirectionAngle(const PNPoint2D& p, const PNPoint2D& q) {
  const double dx = q.x - p.x;
  const double dy = q.y - p.y;
  // Covers a null vector too: with dx and dy both zero the answer is 90.
  if (dx == 0) return dy < 0 ? 270 : 90;
  const double angle = std::atan2(dy, dx) * kDegreesPerRadian;
  return angle < 0 ? angle + 360 : angle;
}

double SinDegrees(double angle) {
  const double normalised = NormalisedOnce(angle);
  const double magnitude = QuarterMagnitude(normalised, [](double r) { return std::sin(r); });
  // Sine is non-negative in [0, 180]; for 150 the magnitude 0.5 is kept, while for 210 it becomes
  // -0.5.
  return normalised >= 0 && normalised <= 180 ? magnitude : -magnitude;
}

double CosDegrees(double angle) {
  const double normalised = NormalisedOnce(angle);
  const double magnitude = QuarterMagnitude(normalised, [](double r) { return std::cos(r); });
  // Cosine is non-negative in the first and fourth quadrants; 150 falls in neither, so its
  // magnitude 0.866 is negated.
  const bool positive = (normalised >= 0 && normalised <= 90) || (normalised > 270 && normalised <= 360);
  return positive ? magnitude : -magnitude;
}

bool IsPointBetween(const PNPoint2D& point, const PNPoint2D& corner1, const PNPoint2D& corner2, double tolerance) {
  return IsBetweenWithin(point.x, corner1.x, corner2.x, tolerance) &&
         IsBetweenWithin(point.y, corner1.y, corner2.y, tolerance);
}

LineIntersection IntersectLines(const PNPoint2D& a1, const PNPoint2D& a2, const PNPoint2D& b1, const PNPoint2D& b2) {
  LineIntersection result;
  const double a = (a1.y - a2.y) * (b2.x - b1.x);
  const double e = (b2.y - b1.y) * (a1.x - a2.x);
  // a and e are the two halves of the cross product of the line directions; when they agree within
  // the tolerance the lines count as parallel and point keeps its default (0, 0).
  if (IsEqualWithin(a, e, kIntersectionTolerance)) {
    result.parallel = true;
    return result;
  }
  const double denominator = a - e;
  // u: the position on b1-b2; t: the position on a1-a2.
  double u = ((a1.x - b1.x) * (a1.y - a2.y) + (a1.y - b1.y) * (a2.x - a1.x)) / denominator;
  double t = ((a1.y - b1.y) * (b2.x - b1.x) + (a1.x - b1.x) * (b1.y - b2.y)) / denominator;
  // A vertical first line: x is taken from a1 itself, and t is forced to 0.5 whenever the point
  // lies within that segment's box, so the inside test then rests on u.
  if (a1.x == a2.x) {
    result.point = PNPoint2D(a1.x, b1.y + u * (b2.y - b1.y));
    if (IsPointBetween(result.point, a1, a2, kIntersectionTolerance)) t = 0.5;
  } else if (b1.x != b2.x) {
    result.point = a1 + (a2 - a1) * t;
  } else {
    // A vertical second line, handled the same way with u. Example: a1 (0, 0), a2 (2, 0), b1 (1,
    // -1), b2 (1, 1) give denominator 4, u = t = 0.5 and point (1, 0).
    result.point = PNPoint2D(b1.x, a1.y + t * (a2.y - a1.y));
    if (IsPointBetween(result.point, b1, b2, kIntersectionTolerance)) u = 0.5;
  }
  // inside needs both u and t within (0, 1) as the Beyond helpers judge them with
  // kIntersectionTolerance; the example above gives true.
  result.inside = IsGreaterBeyond(u, 0, kIntersectionTolerance) && IsLessBeyond(u, 1, kIntersectionTolerance) &&
                  IsGreaterBeyond(t, 0, kIntersectionTolerance) && IsLessBeyond(t, 1, kIntersectionTolerance);
  return result;
}

}  // namespace PNFC::Math
