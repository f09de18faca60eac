// Plane and space points: Planora's point order, the tolerance of equality and the
// life of the Planora-order copy.

#include <gtest/gtest.h>

#include "PNFC/Math/HostPresets.h"
#include "PNFC/Math/PNPoint2D.h"
#include "PNFC/Math/PNPoint3D.h"

namespace {

using PNFC::Math::kUnsetCoordinate;
using PNFC::Math::PNPoint2D;
using PNFC::Math::PNPoint3D;

// Every field of a Planora copy that no ToHostPoint call has refreshed holds kUnsetCoordinate.
void ExpectUnset(const Planora::HostPoint2D& host) {
  EXPECT_EQ(host.y, kUnsetCoordinate);
  EXPECT_EQ(host.x, kUnsetCoordinate);
}

void ExpectUnset(const Planora::HostPoint3D& host) {
  EXPECT_EQ(host.x, kUnsetCoordinate);
  EXPECT_EQ(host.y, kUnsetCoordinate);
  EXPECT_EQ(host.z, kUnsetCoordinate);
}

TEST(PNPoint2D, ReadsAndWritesPlanoraOrderYFirst) {
  const Planora::HostPoint2D host{2.0, 1.0};  // y = 2, x = 1

  // Reading crosses the order: the y-first host fields become x 1, y 2.
  const PNPoint2D constructed(host);
  EXPECT_EQ(constructed.x, 1.0);
  EXPECT_EQ(constructed.y, 2.0);

  PNPoint2D assigned(7.0, 8.0);
  assigned.AssignHostPoint(host);
  EXPECT_EQ(assigned.x, 1.0);
  EXPECT_EQ(assigned.y, 2.0);

  const PNPoint2D point(3.0, 4.0);
  const Planora::HostPoint2D* out = point.ToHostPoint();
  // The answer is the address of the point's own hostCopy, so the pointer lives only as long as
  // the point.
  EXPECT_EQ(out, &point.hostCopy);
  EXPECT_EQ(out->y, 4.0);
  EXPECT_EQ(out->x, 3.0);
}

struct EqualityCase {
  const char* name;
  PNPoint2D a;
  PNPoint2D b;
  bool equal;
};

TEST(PNPoint2D, EqualityHoldsStrictlyBelowTheTolerance) {
  // Equality goes by distance, not per axis. (6e-8, 6e-8) is about 8.5e-8 away, below 1e-7. (8e-8,
  // 8e-8) is about 1.13e-7 away, above it, though each axis alone is below.
  const EqualityCase cases[] = {
      {"well below along x", {0, 0}, {1e-8, 0}, true},
      {"exactly the tolerance along x", {0, 0}, {1e-7, 0}, false},
      {"exactly the tolerance along y", {0, 0}, {0, -1e-7}, false},
      {"both axes below, distance below", {0, 0}, {6e-8, 6e-8}, true},
      {"both axes below, distance above", {0, 0}, {8e-8, 8e-8}, false},
      {"far from the origin", {1000, -1000}, {1000 + 5e-8, -1000}, true},
      {"plainly apart", {1, 2}, {2, 1}, false},
  };
  for (const EqualityCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Both orders are checked, so the equality must be symmetric.
    EXPECT_EQ(c.a == c.b, c.equal);
    EXPECT_EQ(c.b == c.a, c.equal);
  }
}

TEST(PNPoint2D, EveryConstructorStartsWithAnUnsetPlanoraCopy) {
  PNPoint2D refreshed(5.0, 6.0);
  // Only this point's copy is refreshed. The lines below check that no constructor or arithmetic
  // result carries it over.
  refreshed.ToHostPoint();

  ExpectUnset(PNPoint2D().hostCopy);
  ExpectUnset(PNPoint2D(1.0, 2.0).hostCopy);
  ExpectUnset(PNPoint2D(Planora::HostPoint2D{1.0, 2.0}).hostCopy);
  // The copy constructor takes the coordinates but not the refreshed copy.
  const PNPoint2D copy(refreshed);
  EXPECT_EQ(copy.x, 5.0);
  EXPECT_EQ(copy.y, 6.0);
  ExpectUnset(copy.hostCopy);
  // Results of arithmetic are new points too.
  ExpectUnset((refreshed + refreshed).hostCopy);
  ExpectUnset((refreshed - refreshed).hostCopy);
}

TEST(PNPoint2D, AssignmentAndSetLeaveThePlanoraCopyAlone) {
  PNPoint2D target(1.0, 2.0);
  target.ToHostPoint();

  PNPoint2D source(3.0, 4.0);
  source.ToHostPoint();
  // Assignment takes x and y only; target.hostCopy keeps the 1, 2 refreshed earlier. Code that
  // passes the copy to Planora after assigning has to call ToHostPoint again.
  target = source;
  EXPECT_EQ(target.x, 3.0);
  EXPECT_EQ(target.y, 4.0);
  EXPECT_EQ(target.hostCopy.x, 1.0);
  EXPECT_EQ(target.hostCopy.y, 2.0);

  // Set likewise moves the coordinates without touching the stale copy.
  target.Set(7.0, 8.0);
  EXPECT_EQ(target.x, 7.0);
  EXPECT_EQ(target.y, 8.0);
  EXPECT_EQ(target.hostCopy.x, 1.0);
  EXPECT_EQ(target.hostCopy.y, 2.0);
}

TEST(PNPoint2D, ArithmeticAndDistance) {
  const PNPoint2D a(4.0, 6.0);
  const PNPoint2D b(1.0, 2.0);

  const PNPoint2D sum = a + b;
  EXPECT_EQ(sum.x, 5.0);
  EXPECT_EQ(sum.y, 8.0);

  const PNPoint2D difference = a - b;
  EXPECT_EQ(difference.x, 3.0);
  EXPECT_EQ(difference.y, 4.0);

  PNPoint2D moved = a;
  moved -= b;
  EXPECT_EQ(moved.x, 3.0);
  EXPECT_EQ(moved.y, 4.0);
  EXPECT_EQ(a.x, 4.0);  // operands untouched

  // (4, 6) to (1, 2) is a 3-4-5 triangle, so the distance is exactly 5 either way.
  EXPECT_EQ(a.DistanceTo(b), 5.0);
  EXPECT_EQ(b.DistanceTo(a), 5.0);
  EXPECT_EQ(a.DistanceTo(a), 0.0);
}

TEST(PNPoint3D, ConvertsToAndFromPlanoraAndThePlane) {
  // Space points keep their order: HostPoint3D {1, 2, 3} reads as x 1, y 2, z 3.
  const PNPoint3D fromHost(Planora::HostPoint3D{1.0, 2.0, 3.0});
  EXPECT_EQ(fromHost.x, 1.0);
  EXPECT_EQ(fromHost.y, 2.0);
  EXPECT_EQ(fromHost.z, 3.0);

  const PNPoint3D point(4.0, 5.0, 6.0);
  const Planora::HostPoint3D* out = point.ToHostPoint();
  EXPECT_EQ(out, &point.hostCopy);
  EXPECT_EQ(out->x, 4.0);
  EXPECT_EQ(out->y, 5.0);
  EXPECT_EQ(out->z, 6.0);

  const PNPoint3D lifted(PNPoint2D(7.0, 8.0), 9.0);
  EXPECT_EQ(lifted.x, 7.0);
  EXPECT_EQ(lifted.y, 8.0);
  EXPECT_EQ(lifted.z, 9.0);

  // ToPoint2D drops z and keeps x and y.
  const PNPoint2D flat = lifted.ToPoint2D();
  EXPECT_EQ(flat.x, 7.0);
  EXPECT_EQ(flat.y, 8.0);

  // The dot product is 4 - 10 + 18 = 12.
  EXPECT_EQ(PNPoint3D(1, 2, 3).Dot(PNPoint3D(4, -5, 6)), 4.0 - 10.0 + 18.0);
}

TEST(PNPoint3D, CopiesTakeCoordinatesButNotThePlanoraCopy) {
  PNPoint3D refreshed(1.0, 2.0, 3.0);
  refreshed.ToHostPoint();
  ExpectUnset(PNPoint3D().hostCopy);
  ExpectUnset(PNPoint3D(Planora::HostPoint3D{1, 2, 3}).hostCopy);
  ExpectUnset(PNPoint3D(PNPoint2D(1, 2), 3).hostCopy);

  const PNPoint3D copy(refreshed);
  EXPECT_EQ(copy.z, 3.0);
  ExpectUnset(copy.hostCopy);

  PNPoint3D target(7.0, 8.0, 9.0);
  target.ToHostPoint();
  // As with plane points, assignment copies coordinates only, so hostCopy keeps the 7 and 9 from
  // the earlier refresh.
  target = refreshed;
  EXPECT_EQ(target.x, 1.0);
  EXPECT_EQ(target.z, 3.0);
  EXPECT_EQ(target.hostCopy.x, 7.0);
  EXPECT_EQ(target.hostCopy.z, 9.0);
}

}  // namespace
