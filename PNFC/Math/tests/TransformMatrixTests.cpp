// The affine transform: Planora's matrix order, composition (including a matrix with
// itself) and what each transform of a point reads.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numbers>
#include <string>

#include "PNFC/Math/PNPoint2D.h"
#include "PNFC/Math/PNPoint3D.h"
#include "PNFC/Math/PNTransformMatrix.h"

namespace {

using PNFC::Math::PNPoint2D;
using PNFC::Math::PNPoint3D;
using PNFC::Math::PNTransformMatrix;

// Writes the twelve entries into m in storage order: the u, v and w rows, then the offset.
PNTransformMatrix FromValues(const std::array<double, 12>& values) {
  PNTransformMatrix t;
  std::copy(values.begin(), values.end(), t.m);
  return t;
}

// Turns the plane counterclockwise about the z axis.
PNTransformMatrix RotationAboutZ(double radians) {
  const double c = std::cos(radians);
  const double s = std::sin(radians);
  // Row u = (c, s, 0) is the image of the x axis. At a quarter turn it is (0, 1, 0), turning +x
  // onto +y.
  return FromValues({c, s, 0, -s, c, 0, 0, 0, 1, 0, 0, 0});
}

// Uses the offset constructor, whose rotation part is the identity.
PNTransformMatrix Translation(double x, double y, double z) { return PNTransformMatrix(PNPoint3D(x, y, z)); }

// No zero entries and no symmetry, so a swapped index or a transposed product shows.
const PNTransformMatrix kGeneralA = FromValues({2, 1, 0.5, -1, 3, 0.25, 0.5, -2, 4, 7, -3, 1.5});
const PNTransformMatrix kGeneralB = FromValues({1, -2, 0.5, 0.75, 1, -1, 2, 0.5, 3, -4, 6, 2});

// The origin, each unit axis and one general point: together they pin down every row and the
// offset.
const PNPoint3D kProbes[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1.5, -2.5, 3}};

// The 1e-9 allowance absorbs rounding in products of non-integer entries.
void ExpectNear(const PNPoint3D& actual, const PNPoint3D& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-9);
  EXPECT_NEAR(actual.y, expected.y, 1e-9);
  EXPECT_NEAR(actual.z, expected.z, 1e-9);
}

// Exact entry-by-entry comparison, for cases where both sides come from the same arithmetic.
void ExpectSameMatrix(const PNTransformMatrix& actual, const PNTransformMatrix& expected) {
  for (int i = 0; i < 12; ++i) EXPECT_EQ(actual.m[i], expected.m[i]) << "m[" << i << "]";
}

TEST(PNTransformMatrix, IdentityAndOffsetConstructors) {
  const PNPoint3D p(1.5, -2.5, 3);
  ExpectNear(PNTransformMatrix().TransformPoint3D(p), p);

  const PNTransformMatrix moved = Translation(10, 20, 30);
  // The offset (10, 20, 30) added to (1.5, -2.5, 3) gives (11.5, 17.5, 33).
  ExpectNear(moved.TransformPoint3D(p), PNPoint3D(11.5, 17.5, 33));
  ExpectNear(moved.GetOffset(), PNPoint3D(10, 20, 30));

  PNTransformMatrix reset = kGeneralA;
  reset.SetIdentity();
  ExpectSameMatrix(reset, PNTransformMatrix());
}

TEST(PNTransformMatrix, CrossesToPlanoraRowByRow) {
  // HostMatrix rows u, v, w and offset sit in the same order as m, so the values 1 to 12 land in
  // m[0] to m[11].
  Planora::HostMatrix host{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}};
  const PNTransformMatrix fromHost(host);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(fromHost.m[i], i + 1.0) << "m[" << i << "]";
  ExpectNear(fromHost.GetUVector(), PNPoint3D(1, 2, 3));
  ExpectNear(fromHost.GetOffset(), PNPoint3D(10, 11, 12));

  const Planora::HostMatrix* out = kGeneralA.ToHostMatrix();
  EXPECT_EQ(out, &kGeneralA.hostCopy);
  EXPECT_EQ(out->u[0], 2.0);
  EXPECT_EQ(out->v[1], 3.0);
  EXPECT_EQ(out->w[2], 4.0);
  EXPECT_EQ(out->offset[0], 7.0);
  // memcmp against m confirms the Planora copy has exactly m's byte layout.
  EXPECT_EQ(std::memcmp(out, kGeneralA.m, sizeof(Planora::HostMatrix)), 0);
}

TEST(PNTransformMatrix, AssignmentCopiesTheMatrixButNotThePlanoraCopy) {
  PNTransformMatrix target = Translation(1, 2, 3);
  target.ToHostMatrix();
  target = kGeneralA;
  ExpectSameMatrix(target, kGeneralA);
  // hostCopy still holds the translation (1, 2, 3) refreshed earlier, with u[1] 0 from its
  // identity rotation.
  EXPECT_EQ(target.hostCopy.offset[0], 1.0);
  EXPECT_EQ(target.hostCopy.u[1], 0.0);
}

struct CompositionCase {
  std::string name;
  PNTransformMatrix first;
  PNTransformMatrix then;
};

TEST(PNTransformMatrix, ProductAppliesTheLeftFactorFirst) {
  const CompositionCase cases[] = {
      {"general by general", kGeneralA, kGeneralB},
      {"general by general, swapped", kGeneralB, kGeneralA},
      {"rotate, then move", RotationAboutZ(0.5), Translation(5, -2, 1)},
      {"move, then rotate", Translation(5, -2, 1), RotationAboutZ(0.5)},
      {"scale, then general", FromValues({2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0}), kGeneralA},
  };
  for (const CompositionCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The operator and the compound form must give the same entries. Each probe must match
    // applying first, then then.
    const PNTransformMatrix product = c.first * c.then;
    PNTransformMatrix accumulated = c.first;
    accumulated *= c.then;
    ExpectSameMatrix(accumulated, product);
    for (const PNPoint3D& p : kProbes) {
      ExpectNear(product.TransformPoint3D(p), c.then.TransformPoint3D(c.first.TransformPoint3D(p)));
    }
  }
}

TEST(PNTransformMatrix, ProductLeavesItsFactorsAlone) {
  const PNTransformMatrix a = kGeneralA;
  const PNTransformMatrix b = kGeneralB;
  (void)(a * b);
  ExpectSameMatrix(a, kGeneralA);
  ExpectSameMatrix(b, kGeneralB);
}

TEST(PNTransformMatrix, MultipliesByItself) {
  // The third matrix is itself a product with both a turn and an offset, so squaring it mixes
  // rotation into translation.
  const PNTransformMatrix matrices[] = {kGeneralA, kGeneralB, RotationAboutZ(0.3) * Translation(1, 2, 3)};
  for (const PNTransformMatrix& original : matrices) {
    PNTransformMatrix squared = original;
    // Squaring in place reads and writes the same object, so every entry must come from the old
    // values. The expected side multiplies by a separate copy instead.
    squared *= squared;
    ExpectSameMatrix(squared, original * PNTransformMatrix(original));
    for (const PNPoint3D& p : kProbes) {
      ExpectNear(squared.TransformPoint3D(p), original.TransformPoint3D(original.TransformPoint3D(p)));
    }
  }
}

TEST(PNTransformMatrix, RotationAboutAPoint) {
  // Move the centre to the origin, turn a quarter counterclockwise, move it back.
  const PNPoint2D centre(3, 2);
  // Products apply left to right: move the centre (3, 2) to the origin, turn, then move back.
  PNTransformMatrix turn = Translation(-centre.x, -centre.y, 0);
  turn *= RotationAboutZ(std::numbers::pi / 2);
  turn *= Translation(centre.x, centre.y, 0);

  struct Case {
    PNPoint2D from;
    PNPoint2D to;
  };
  // (4, 2) is 1 right of the centre, and a quarter turn puts it 1 above, at (3, 3). (5, 4) sits
  // (2, 2) from the centre and goes to (-2, 2) from it, which is (1, 4).
  const Case cases[] = {{{3, 2}, {3, 2}}, {{4, 2}, {3, 3}}, {{3, 3}, {2, 2}}, {{5, 4}, {1, 4}}};
  for (const Case& c : cases) {
    const PNPoint2D moved = turn.TransformPoint(c.from);
    SCOPED_TRACE(testing::Message() << "(" << c.from.x << ", " << c.from.y << ") went to (" << moved.x << ", "
                                    << moved.y << ")");
    // Compared with tolerant PNPoint2D equality, since the cosine of a quarter turn is not exactly
    // 0 in doubles.
    EXPECT_TRUE(moved == c.to);
  }
  ExpectNear(turn.GetUVector(), PNPoint3D(0, 1, 0));
  // The offset is where the origin goes: (-3, -2) turns to (2, -3), then moves to (5, -1).
  ExpectNear(turn.GetOffset(), PNPoint3D(5, -1, 0));
}

TEST(PNTransformMatrix, PlaneTransformIgnoresTheWRowAndTheOffsetsZ) {
  const PNPoint2D p(1.5, -2.5);
  // Only the u and v rows and the offset's x and y take part: 3 + 2.5 + 7 = 12.5 and 1.5 - 7.5 - 3
  // = -9.
  const PNPoint2D expected(1.5 * 2 + -2.5 * -1 + 7, 1.5 * 1 + -2.5 * 3 + -3);

  PNTransformMatrix t = kGeneralA;
  PNPoint2D moved = t.TransformPoint(p);
  EXPECT_EQ(moved.x, expected.x);
  EXPECT_EQ(moved.y, expected.y);

  // Overwriting the w row and the offset's z must leave the plane result unchanged.
  t.m[6] = t.m[7] = t.m[8] = 100;
  t.m[11] = 100;
  moved = t.TransformPoint(p);
  EXPECT_EQ(moved.x, expected.x);
  EXPECT_EQ(moved.y, expected.y);
}

TEST(PNTransformMatrix, SpaceTransformUsesEveryRow) {
  const PNPoint3D moved = kGeneralA.TransformPoint3D(PNPoint3D(1, 2, 3));
  // Each coordinate sums all three rows and the offset: x = 8.5, y = 1 + 6 - 6 - 3 = -2, z = 0.5 +
  // 0.5 + 12 + 1.5 = 14.5.
  EXPECT_EQ(moved.x, 1 * 2 + 2 * -1 + 3 * 0.5 + 7);
  EXPECT_EQ(moved.y, 1 * 1 + 2 * 3 + 3 * -2 + -3);
  EXPECT_EQ(moved.z, 1 * 0.5 + 2 * 0.25 + 3 * 4 + 1.5);
}

}  // namespace
