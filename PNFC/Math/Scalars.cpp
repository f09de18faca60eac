/*
 * Implements the scalar helpers declared beside kTolerance. Every comparison treats a gap strictly
 * below the tolerance as no gap, so one strict test decides equal, beyond and between. The
 * truncation clamps to the 32-bit range instead of overflowing.
 */
#include "PNFC/Math/Scalars.h"

#include <cmath>
#include <limits>

namespace PNFC::Math {

// The factor is 180/π, so π radians gives 180 degrees.
double RadiansToDegrees(double radians) { return radians * 57.29577951308232; }

bool IsEqualWithin(double a, double b, double tolerance) { return std::fabs(b - a) < tolerance; }

bool IsGreaterBeyond(double a, double b, double tolerance) { return a > b && !(std::fabs(b - a) < tolerance); }

bool IsLessBeyond(double a, double b, double tolerance) { return a < b && !(std::fabs(b - a) < tolerance); }

bool IsBetweenWithin(double value, double bound1, double bound2, double tolerance) {
  const double low = bound1 < bound2 ? bound1 : bound2;
  const double high = bound1 < bound2 ? bound2 : bound1;
  return (value > low || std::fabs(low - value) < tolerance) && (value < high || std::fabs(high - value) < tolerance);
}

int32_t TruncateToInt32(double value) {
  if (std::isnan(value)) return 0;
  const double whole = std::trunc(value);
  // The clamp compares the truncated value, so -2147483648.9 lands exactly on the minimum.
  // Infinities clamp here too, since NaN has already returned 0.
  if (whole <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  if (whole >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(whole);
}

}  // namespace PNFC::Math
