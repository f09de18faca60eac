// Planora's own rectangles and points: the presets an out-argument holds, the inverted
// rectangle as "no bounds", and the helpers that work on the raw layouts.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <limits>

#include "PNFC/Math/HostPresets.h"
#include "PNFC/Math/HostRectOps.h"
#include "PNFC/Math/HostTransform.h"
#include "PNFC/Math/PNTransformMatrix.h"

namespace {

using namespace PNFC::Math;
using Planora::HostPoint2D;
using Planora::HostPoint3D;
using Planora::HostRect;

// The largest finite double, used as the magnitude of the inverted preset's edges.
constexpr double kMax = std::numeric_limits<double>::max();

// Fields are checked in HostRect order: top, left, bottom, right. Exact equality is used since
// every value here is exact.
void ExpectRect(const HostRect& r, double top, double left, double bottom, double right) {
  EXPECT_EQ(r.top, top);
  EXPECT_EQ(r.left, left);
  EXPECT_EQ(r.bottom, bottom);
  EXPECT_EQ(r.right, right);
}

// The parameters run y then x, matching Planora's point order.
void ExpectPoint(const HostPoint2D& p, double y, double x) {
  EXPECT_EQ(p.y, y);
  EXPECT_EQ(p.x, x);
}

TEST(HostPresets, OutArgumentsStartUnsetOrInverted) {
  const HostPoint2D point = UnsetHostPoint2D();
  // The unset coordinate 1e100 fills every field of an out-argument point.
  ExpectPoint(point, 1e100, 1e100);
  const HostPoint3D space = UnsetHostPoint3D();
  EXPECT_EQ(space.x, 1e100);
  EXPECT_EQ(space.y, 1e100);
  EXPECT_EQ(space.z, 1e100);

  const HostRect preset = InvertedMaximalRect();
  // The preset has top -max, left +max, bottom +max and right -max. So the first point united into
  // it replaces every edge.
  ExpectRect(preset, -kMax, kMax, kMax, -kMax);
  EXPECT_TRUE(IsInverted(preset));
}

TEST(HostRectOps, InvertedMeansNoArea) {
  struct Case {
    const char* name;
    HostRect r;
    bool inverted;
  };
  // Top is the larger y: {4, 1, 2, 3} has top 4 above bottom 2 and is ordinary. A zero-area single
  // point is still not inverted.
  const Case cases[] = {
      {"the preset, untouched", InvertedMaximalRect(), true},
      {"ordinary", {4, 1, 2, 3}, false},
      {"a single point", {2, 1, 2, 1}, false},
      {"left beyond right", {4, 3, 2, 1}, true},
      {"top below bottom", {2, 1, 4, 3}, true},
      {"the whole plane", {kMax, -kMax, -kMax, kMax}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsInverted(c.r), c.inverted);
  }
}

TEST(HostRectOps, CornersAndCentreAreYFirst) {
  const HostRect r{8, 1, 2, 5};
  ExpectPoint(TopLeft(r), 8, 1);
  ExpectPoint(TopRight(r), 8, 5);
  ExpectPoint(BotRight(r), 2, 5);
  ExpectPoint(BotLeft(r), 2, 1);
  // The centre of top 8 and bottom 2 is y 5; of left 1 and right 5 it is x 3.
  ExpectPoint(Center(r), 5, 3);
}

// For an inverted rectangle, corners and centre are expected at the origin, not computed from its
// edges.
TEST(HostRectOps, AnInvertedRectangleHasItsCornersAndCentreAtTheOrigin) {
  const HostRect inverted[] = {InvertedMaximalRect(), {2, 1, 4, 3}, {4, 3, 2, 1}};
  for (const HostRect& r : inverted) {
    SCOPED_TRACE(testing::Message() << "top " << r.top << " left " << r.left);
    ExpectPoint(TopLeft(r), 0, 0);
    ExpectPoint(TopRight(r), 0, 0);
    ExpectPoint(BotRight(r), 0, 0);
    ExpectPoint(BotLeft(r), 0, 0);
    ExpectPoint(Center(r), 0, 0);
  }
}

TEST(HostRectOps, OffsetMovesOnlyARectangleWithArea) {
  HostRect r{8, 1, 2, 5};
  Offset(r, HostPoint2D{-3, 10});  // y = -3, x = 10
  ExpectRect(r, 5, 11, -1, 15);

  // The preset would absorb a small move anyway; a modestly inverted one would not.
  HostRect none{2, 3, 4, 1};
  Offset(none, HostPoint2D{-3, 10});
  ExpectRect(none, 2, 3, 4, 1);
}

TEST(HostRectOps, SetFromPointsTakesThemInAnyOrder) {
  HostRect r = InvertedMaximalRect();
  // Points are y-first, so {2, 5} is y 2, x 5. Any pairing of opposite corners yields top 8, left
  // 1, bottom 2, right 5.
  SetFromPoints(r, HostPoint2D{2, 5}, HostPoint2D{8, 1});
  ExpectRect(r, 8, 1, 2, 5);
  SetFromPoints(r, HostPoint2D{8, 1}, HostPoint2D{2, 5});
  ExpectRect(r, 8, 1, 2, 5);
  SetFromPoints(r, HostPoint2D{8, 5}, HostPoint2D{2, 1});
  ExpectRect(r, 8, 1, 2, 5);
}

TEST(HostRectOps, UniteGrowsFromNoBounds) {
  HostRect r = InvertedMaximalRect();
  Unite(r, HostPoint2D{4, 3});
  // The first point replaces every edge of the preset, giving a zero-area rectangle that is no
  // longer inverted.
  ExpectRect(r, 4, 3, 4, 3);
  EXPECT_FALSE(IsInverted(r));

  Unite(r, HostPoint2D{6, 1});
  ExpectRect(r, 6, 1, 4, 3);

  Unite(r, HostPoint2D{5, 2});  // inside: nothing moves
  ExpectRect(r, 6, 1, 4, 3);

  Unite(r, HostPoint2D{-2, 9});
  ExpectRect(r, 6, 1, -2, 9);
}

TEST(HostTransform, MatchesTheMatrixAndMayWorkInPlace) {
  PNTransformMatrix t;
  const double values[12] = {2, 1, 0.5, -1, 3, 0.25, 0.5, -2, 4, 7, -3, 1.5};
  std::copy(std::begin(values), std::end(values), t.m);
  // ToHostMatrix answers t's own hostCopy, so host stays valid only while t lives.
  const Planora::HostMatrix& host = *t.ToHostMatrix();

  const PNPoint3D expected = t.TransformPoint3D(PNPoint3D(1, 2, 3));
  // Row-vector rule: 1·u.x + 2·v.x + 3·w.x + offset.x = 2 - 2 + 1.5 + 7 = 8.5.
  EXPECT_EQ(expected.x, 1 * 2 + 2 * -1 + 3 * 0.5 + 7);

  HostPoint3D out{};
  TransformPoint3D(HostPoint3D{1, 2, 3}, host, out);
  EXPECT_EQ(out.x, expected.x);
  EXPECT_EQ(out.y, expected.y);
  EXPECT_EQ(out.z, expected.z);

  HostPoint3D inPlace{1, 2, 3};
  // Input and output are the same object, and the expected result is unchanged. So every
  // coordinate has to be read before any is written.
  TransformPoint3D(inPlace, host, inPlace);
  EXPECT_EQ(inPlace.x, expected.x);
  EXPECT_EQ(inPlace.y, expected.y);
  EXPECT_EQ(inPlace.z, expected.z);
}

}  // namespace
