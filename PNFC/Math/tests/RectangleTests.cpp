// The framework rectangle: strict intersection, containment with borders, union and the
// empty flag.

#include <gtest/gtest.h>

#include "PNFC/Math/PNPoint2D.h"
#include "PNFC/Math/PNRectangle2D.h"

namespace {

using PNFC::Math::PNPoint2D;
using PNFC::Math::PNRectangle2D;

// Edges run left, top, right, bottom, with top as the larger y, as in the square {0, 10, 10, 0}.
struct Edges {
  double left, top, right, bottom;
};

// SetNormalized takes left, right, top, bottom, so Make passes the fields in that order. The
// result is no longer flagged empty.
PNRectangle2D Make(const Edges& e) {
  PNRectangle2D r;
  r.SetNormalized(e.left, e.right, e.top, e.bottom);
  return r;
}

// Reads the corners directly, not Width or Height, so the stored edges are checked as they are.
void ExpectEdges(const PNRectangle2D& r, const Edges& e) {
  EXPECT_EQ(r.topLeft.x, e.left);
  EXPECT_EQ(r.topLeft.y, e.top);
  EXPECT_EQ(r.bottomRight.x, e.right);
  EXPECT_EQ(r.bottomRight.y, e.bottom);
}

struct IntersectCase {
  const char* name;
  Edges a;
  Edges b;
  bool intersects;
};

TEST(PNRectangle2D, IntersectsOnlyOnStrictOverlap) {
  const Edges square{0, 10, 10, 0};
  // Sharing an edge or a corner never counts as intersecting. Two rectangles with the same left
  // and right edges don't intersect whatever their y ranges. One that shares only a single x edge
  // and overlaps does.
  const IntersectCase cases[] = {
      {"identical", square, square, false},
      {"same left and right, y range inside", square, {0, 7, 10, 3}, false},
      {"same left and right, y ranges overlapping", square, {0, 15, 10, 5}, false},
      {"sharing the right edge", square, {10, 10, 20, 0}, false},
      {"sharing the top edge", square, {0, 20, 10, 10}, false},
      {"touching at a corner", square, {10, 20, 20, 10}, false},
      {"apart", square, {20, 30, 30, 20}, false},
      {"overlapping x only", square, {5, 30, 15, 20}, false},
      {"strictly inside", square, {2, 8, 8, 2}, true},
      {"partial overlap", square, {5, 15, 15, 5}, true},
      {"same left edge, overlapping", square, {0, 8, 5, 2}, true},
      {"same right edge, overlapping", square, {-5, 8, 10, 2}, true},
      {"crossing: wider and lower", square, {-5, 7, 15, 3}, true},
  };
  for (const IntersectCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Both orders are checked, so Intersects must be symmetric.
    EXPECT_EQ(Make(c.a).Intersects(Make(c.b)), c.intersects);
    EXPECT_EQ(Make(c.b).Intersects(Make(c.a)), c.intersects);
  }
}

TEST(PNRectangle2D, ContainsIncludesEveryBorder) {
  const PNRectangle2D r = Make({1, 4, 3, 2});
  struct Case {
    PNPoint2D p;
    bool inside;
  };
  // Contains is closed: corners and edge midpoints all count, but 0.001 past any edge does not.
  const Case cases[] = {
      {{2, 3}, true},      {{1, 4}, true},      {{3, 2}, true},      {{1, 2}, true}, {{3, 4}, true},
      {{1, 3}, true},      {{3, 3}, true},      {{2, 4}, true},      {{2, 2}, true}, {{0.999, 3}, false},
      {{3.001, 3}, false}, {{2, 4.001}, false}, {{2, 1.999}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.p.x << ", " << c.p.y << ")");
    EXPECT_EQ(r.Contains(c.p), c.inside);
  }
}

TEST(PNRectangle2D, CornersAreReadWhateverTheEmptyFlagSays) {
  // A default rectangle is flagged empty, yet Contains still reads its corners, both at the
  // origin, so (0, 0) is inside.
  const PNRectangle2D blank;
  EXPECT_TRUE(blank.empty);
  EXPECT_TRUE(blank.Contains(PNPoint2D(0, 0)));
  EXPECT_FALSE(blank.Contains(PNPoint2D(0, 1)));
  EXPECT_EQ(blank.Width(), 0.0);
  EXPECT_EQ(blank.Height(), 0.0);
}

TEST(PNRectangle2D, SetRunsDownwardsWithANegativeHeight) {
  PNRectangle2D r;
  // A negative height runs downward from the top-left, giving top 10 and bottom 7. Width and
  // Height still come out positive.
  r.Set(PNPoint2D(1, 10), 4, -3);
  EXPECT_FALSE(r.empty);
  ExpectEdges(r, {1, 10, 5, 7});
  EXPECT_EQ(r.Width(), 4.0);
  EXPECT_EQ(r.Height(), 3.0);
  EXPECT_EQ(r.GetTopLeft().x, 1.0);
  EXPECT_EQ(r.GetTopLeft().y, 10.0);

  const PNRectangle2D constructed(PNPoint2D(1, 10), 4, -3);
  EXPECT_FALSE(constructed.empty);
  ExpectEdges(constructed, {1, 10, 5, 7});
}

TEST(PNRectangle2D, SetNormalizedOrdersTheEdges) {
  PNRectangle2D r;
  // With SetNormalized(5, 1, 2, 8), left and right swap to 1 and 5, and the larger y, 8, becomes
  // the top.
  r.SetNormalized(5, 1, 2, 8);
  EXPECT_FALSE(r.empty);
  ExpectEdges(r, {1, 8, 5, 2});
}

TEST(PNRectangle2D, UniteWithPointsStartsFromTheFirstPointOfAnEmptyRectangle) {
  PNRectangle2D r;
  // The first point into an empty rectangle sets both corners to it. Later points only push edges
  // outward.
  r.Unite(3, 4);
  EXPECT_FALSE(r.empty);
  ExpectEdges(r, {3, 4, 3, 4});

  r.Unite(1, 6);
  ExpectEdges(r, {1, 6, 3, 4});

  r.Unite(2, 5);  // inside: nothing moves
  ExpectEdges(r, {1, 6, 3, 4});

  r.Unite(9, -2);
  ExpectEdges(r, {1, 6, 9, -2});
}

TEST(PNRectangle2D, UniteWithAnEmptyRectangleTakesItsCornersAnyway) {
  PNRectangle2D r = Make({2, 8, 5, 3});
  // Uniting with an empty default rectangle still takes its origin corners, stretching left and
  // bottom out to 0.
  r.Unite(PNRectangle2D());
  EXPECT_FALSE(r.empty);
  ExpectEdges(r, {0, 8, 5, 0});
}

TEST(PNRectangle2D, UniteIntoAnEmptyRectangleCopiesTheOther) {
  PNRectangle2D r;
  r.Unite(Make({1, 5, 4, 2}));
  EXPECT_FALSE(r.empty);
  ExpectEdges(r, {1, 5, 4, 2});
}

TEST(PNRectangle2D, UniteWithItselfKeepsBothCorners) {
  // A rectangle whose flag still says empty but whose corners are set: uniting it with
  // itself must not lose the bottom-right corner to the first step of the union.
  PNRectangle2D r = Make({1, 5, 4, 2});
  r.empty = true;
  r.Unite(r);
  EXPECT_FALSE(r.empty);
  ExpectEdges(r, {1, 5, 4, 2});
}

TEST(PNRectangle2D, AssignmentCopiesTheEmptyFlag) {
  PNRectangle2D target = Make({1, 5, 4, 2});
  // Assignment copies the flag as well as the corners, so an empty source leaves every edge at 0.
  target = PNRectangle2D();
  EXPECT_TRUE(target.empty);
  ExpectEdges(target, {0, 0, 0, 0});

  const PNRectangle2D source = Make({1, 5, 4, 2});
  target = source;
  EXPECT_FALSE(target.empty);
  ExpectEdges(target, {1, 5, 4, 2});
}

}  // namespace
