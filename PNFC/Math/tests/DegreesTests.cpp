// Angles in degrees, tolerance comparisons and line intersections, as a tool's path
// drawing uses them.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "PNFC/Math/Degrees.h"
#include "PNFC/Math/PNPoint2D.h"
#include "PNFC/Math/Scalars.h"

namespace {

using PNFC::Math::PNPoint2D;

TEST(DegreesTest, DirectionsAreCountedFromPlusXAndNullVectorsPointUp) {
  const struct {
    PNPoint2D to;
    double angle;
  } cases[] = {{{1, 0}, 0}, {{0, 1}, 90}, {{-1, 0}, 180}, {{0, -1}, 270}, {{0, 0}, 90}, {{1, -1}, 315}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(PNFC::Math::DirectionAngle(PNPoint2D(0, 0), c.to), c.angle);
}

TEST(DegreesTest, SineAndCosineAreExactAtQuarterTurnsAndSignedByQuadrant) {
  const struct {
    double angle;
    double sine;
    double cosine;
  } cases[] = {
      {0, 0, 1},
      {90, 1, 0},
      {180, 0, -1},
      {270, -1, 0},
      {360, 0, 1},
      {-90, -1, 0},
      {450, 1, 0},
      {100, std::sin(80 * std::numbers::pi / 180), -std::cos(80 * std::numbers::pi / 180)},
      {190, -std::sin(10 * std::numbers::pi / 180), -std::cos(10 * std::numbers::pi / 180)},
      {719, -std::sin(1 * std::numbers::pi / 180), std::cos(1 * std::numbers::pi / 180)},
  };
  // Past quarter turns, each expected value is built from its reflected first-quadrant angle, so
  // the sign in every quadrant is checked against std::sin and std::cos.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.angle);
    EXPECT_NEAR(PNFC::Math::SinDegrees(c.angle), c.sine, 1e-15);
    EXPECT_NEAR(PNFC::Math::CosDegrees(c.angle), c.cosine, 1e-15);
  }
  // These use EXPECT_EQ, not NEAR: at quarter turns the results must be exactly -1 and 1, not
  // merely within 1e-15.
  EXPECT_EQ(PNFC::Math::SinDegrees(270), -1.0);
  EXPECT_EQ(PNFC::Math::CosDegrees(360), 1.0);
}

TEST(DegreesTest, BeyondAndBetweenTakeTheToleranceIntoAccount) {
  EXPECT_TRUE(PNFC::Math::IsGreaterBeyond(1.001, 1, 0.0001));
  // 1.00001 is only 1e-5 above 1, inside the 1e-4 tolerance, so it is not beyond.
  EXPECT_FALSE(PNFC::Math::IsGreaterBeyond(1.00001, 1, 0.0001));
  EXPECT_TRUE(PNFC::Math::IsLessBeyond(0.999, 1, 0.0001));
  EXPECT_FALSE(PNFC::Math::IsLessBeyond(1, 1, 0.0001));
  EXPECT_TRUE(PNFC::Math::IsBetweenWithin(5, 10, 0, 0.0001));
  // 10.00001 lies outside [0, 10] but within the tolerance of 10, so it still counts as between.
  EXPECT_TRUE(PNFC::Math::IsBetweenWithin(10.00001, 0, 10, 0.0001));
  EXPECT_FALSE(PNFC::Math::IsBetweenWithin(10.01, 0, 10, 0.0001));
}

TEST(DegreesTest, LinesMeetWhereTheyCrossAndParallelLinesDoNot) {
  const auto crossing =
      PNFC::Math::IntersectLines(PNPoint2D(0, 0), PNPoint2D(10, 10), PNPoint2D(0, 10), PNPoint2D(10, 0));
  EXPECT_FALSE(crossing.parallel);
  EXPECT_TRUE(crossing.inside);
  EXPECT_NEAR(crossing.point.DistanceTo(PNPoint2D(5, 5)), 0, 1e-12);

  // The first line is vertical and has no finite slope, yet the crossing with the x axis must
  // still come out at (2, 0).
  const auto vertical =
      PNFC::Math::IntersectLines(PNPoint2D(2, -1), PNPoint2D(2, 1), PNPoint2D(0, 0), PNPoint2D(10, 0));
  EXPECT_NEAR(vertical.point.DistanceTo(PNPoint2D(2, 0)), 0, 1e-12);

  // The crossing at (5, 0) lies past the end of the first segment, from (0, 0) to (1, 0). So
  // inside is false, but the point on the extended line is still reported.
  const auto beyond = PNFC::Math::IntersectLines(PNPoint2D(0, 0), PNPoint2D(1, 0), PNPoint2D(5, -1), PNPoint2D(5, 1));
  EXPECT_FALSE(beyond.inside);
  EXPECT_NEAR(beyond.point.DistanceTo(PNPoint2D(5, 0)), 0, 1e-12);

  // Both lines have slope 1 with different offsets, so they never meet and parallel is set.
  EXPECT_TRUE(PNFC::Math::IntersectLines(PNPoint2D(0, 0), PNPoint2D(1, 1), PNPoint2D(0, 1), PNPoint2D(1, 2)).parallel);
}

// At the origin the boundary of the framework tolerance is exact.
TEST(DegreesTest, PointsDifferFromOneToleranceApart) {
  // 1e-8 is below the framework tolerance of 1e-7, so the points compare equal. A gap of exactly
  // 1e-7 is not below it, so those points differ.
  EXPECT_FALSE(PNPoint2D(0, 0) != PNPoint2D(1e-8, 0));
  EXPECT_TRUE(PNPoint2D(0, 0) != PNPoint2D(1e-7, 0));
  EXPECT_DOUBLE_EQ(PNPoint2D(3, 4).Magnitude(), 5);
  EXPECT_DOUBLE_EQ((PNPoint2D(3, 4) * 2).x, 6);
  EXPECT_DOUBLE_EQ((PNPoint2D(3, 4) / 2).y, 2);
}

}  // namespace
