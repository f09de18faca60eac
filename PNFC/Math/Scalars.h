#pragma once
// The framework's one tolerance and the scalar helpers that go with it.

#include <cstdint>

namespace PNFC::Math {

// Below this distance two points count as the same point, everywhere in the framework.
inline constexpr double kTolerance = 1e-7;

double RadiansToDegrees(double radians);

// |b - a| < tolerance, strictly: two values exactly one tolerance apart differ.
bool IsEqualWithin(double a, double b, double tolerance);

// a lies above (below) b by at least the tolerance.
bool IsGreaterBeyond(double a, double b, double tolerance);
bool IsLessBeyond(double a, double b, double tolerance);

// value lies between the two bounds (in either order), or within the tolerance of one.
bool IsBetweenWithin(double value, double bound1, double bound2, double tolerance);

// The whole number toward zero, for a real that Planora stores but a 32-bit integer
// holds (a drawn size, a coordinate). A real beyond the range, as a damaged drawing can
// hold, stops at the nearer end of the range instead of making the conversion
// undefined; not a number reads as 0, like a value that was never set.
int32_t TruncateToInt32(double value);

}  // namespace PNFC::Math
