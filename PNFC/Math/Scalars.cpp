#include "PNFC/Math/Scalars.h"

#include <cmath>

namespace PNFC::Math {

double RadiansToDegrees(double radians) { return radians * 57.29577951308232; }

bool IsEqualWithin(double a, double b, double tolerance) { return std::fabs(b - a) < tolerance; }

}  // namespace PNFC::Math
