#include "PNFC/Math/Scalars.h"

#include <cmath>

namespace PNFC::Math {

double RadiansToDegrees(double radians) { return radians * 57.29577951308232; }

bool IsEqualWithin(double a, double b, double tolerance) { return std::fabs(b - a) < tolerance; }

bool IsGreaterBeyond(double a, double b, double tolerance) { return a > b && !(std::fabs(b - a) < tolerance); }

bool IsLessBeyond(double a, double b, double tolerance) { return a < b && !(std::fabs(b - a) < tolerance); }

bool IsBetweenWithin(double value, double bound1, double bound2, double tolerance) {
  const double low = bound1 < bound2 ? bound1 : bound2;
  const double high = bound1 < bound2 ? bound2 : bound1;
  return (value > low || std::fabs(low - value) < tolerance) && (value < high || std::fabs(high - value) < tolerance);
}

}  // namespace PNFC::Math
