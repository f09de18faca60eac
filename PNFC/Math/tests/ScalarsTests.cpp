#include <gtest/gtest.h>

#include <numbers>

#include "PNFC/Math/Scalars.h"

namespace {

using PNFC::Math::IsEqualWithin;
using PNFC::Math::RadiansToDegrees;

TEST(Scalars, IsEqualWithinIsStrictAndSymmetric) {
  struct Case {
    double a, b, tolerance;
    bool equal;
  };
  const Case cases[] = {
      {0, 0, 1e-7, true},        {0, 1e-8, 1e-7, true},     {1e-8, 0, 1e-7, true},
      {0, 1e-7, 1e-7, false},    {1e-7, 0, 1e-7, false},    {0, -1e-7, 1e-7, false},
      {1, 1.00009, 1e-4, true},  {1, 0.9998, 1e-4, false},  {0, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " vs " << c.b << " within " << c.tolerance);
    EXPECT_EQ(IsEqualWithin(c.a, c.b, c.tolerance), c.equal);
  }
}

TEST(Scalars, RadiansToDegrees) {
  EXPECT_DOUBLE_EQ(RadiansToDegrees(std::numbers::pi), 180.0);
  EXPECT_DOUBLE_EQ(RadiansToDegrees(-std::numbers::pi / 2), -90.0);
  EXPECT_EQ(RadiansToDegrees(0.0), 0.0);
}

}  // namespace
