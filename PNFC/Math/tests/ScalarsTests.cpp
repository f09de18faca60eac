/*
 * Checks the scalar helpers case by case. It covers the strict, order-free edge of IsEqualWithin
 * and the degree factor at a half and a quarter turn. It also covers how TruncateToInt32 clamps at
 * both range ends and at infinities, and its answer for NaN of either sign.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <numbers>

#include "PNFC/Math/Scalars.h"

namespace {

using PNFC::Math::IsEqualWithin;
using PNFC::Math::RadiansToDegrees;
using PNFC::Math::TruncateToInt32;

TEST(Scalars, IsEqualWithinIsStrictAndSymmetric) {
  struct Case {
    double a, b, tolerance;
    bool equal;
  };
  // {0, 0, 0} is false: with a zero tolerance even identical values differ, since 0 < 0 fails.
  const Case cases[] = {
      {0, 0, 1e-7, true},       {0, 1e-8, 1e-7, true},    {1e-8, 0, 1e-7, true},
      {0, 1e-7, 1e-7, false},   {1e-7, 0, 1e-7, false},   {0, -1e-7, 1e-7, false},
      {1, 1.00009, 1e-4, true}, {1, 0.9998, 1e-4, false}, {0, 0, 0, false},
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

TEST(Scalars, TruncateToInt32TruncatesTowardZeroAndStopsAtTheRangeEnds) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  struct Case {
    double value;
    int32_t whole;
  };
  // 2147483647.0 equals the maximum exactly, so it takes the clamp branch. 2147483646.9 truncates
  // below it and converts directly.
  const Case cases[] = {
      {0.0, 0},
      {12.7, 12},
      {-3.5, -3},
      {-0.9, 0},
      {2147483646.9, kMax - 1},
      {2147483647.0, kMax},
      {2147483648.0, kMax},
      {-2147483648.9, kMin},
      {-2147483649.0, kMin},
      {1e300, kMax},
      {-1e300, kMin},
      {kInfinity, kMax},
      {-kInfinity, kMin},
      {kNaN, 0},
      {-kNaN, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value);
    EXPECT_EQ(TruncateToInt32(c.value), c.whole);
  }
}

}  // namespace
