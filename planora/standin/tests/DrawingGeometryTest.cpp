// Placement and shapes through the services: entity matrices, moves, rotations,
// polygon vertices, arcs, lines and the two-point link object, loci.

#include <cmath>
#include <cstring>

#include "planora/standin/tests/DrawingFixture.h"

namespace drawing_test {
namespace {

using ::testing::ElementsAre;

using GeometryTest = DrawingTest;

// Compares the raw bytes of the twelve doubles, so two matrices match only if every value is
// reproduced exactly, down to the sign of a zero.
bool SameBytes(const Planora::HostMatrix& a, const Planora::HostMatrix& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

Planora::HostMatrix MatrixOf(HostHandle object) {
  Planora::HostMatrix matrix{};
  // Every byte is preset to 0xEE, so a query that writes nothing hands back that pattern, which
  // the record case below compares against.
  std::memset(&matrix, 0xEE, sizeof matrix);
  HostGetEntityMatrix(gHostCallback, object, &matrix);
  return matrix;
}

struct Ends {
  HostPoint2D start;
  HostPoint2D end;
};
Ends EndsOf(HostHandle object) {
  // 1e100 is far outside any geometry these tests draw, so an endpoint still holding it shows that
  // the query wrote nothing, as for the control at the end of the link test.
  Ends ends{{1e100, 1e100}, {1e100, 1e100}};
  HostGetLineEndpoints(gHostCallback, object, &ends.start, &ends.end);
  return ends;
}

TEST_F(GeometryTest, TheEntityMatrixStartsAsIdentityAndKeepsAllTwelveDoubles) {
  const HostHandle line = NewLine(0, 0, 1, 1);
  EXPECT_TRUE(SameBytes(MatrixOf(line), standin::IdentityMatrix()));
  // The rotation rows use a 3-4-5 triangle (0.6² + 0.8² = 1), and the offset has a non-zero z, so
  // every double differs from identity and a byte comparison catches any value the setter drops.
  const Planora::HostMatrix placed{{0.6, 0.8, 0}, {-0.8, 0.6, 0}, {0, 0, 1}, {12.25, -3.5, 7}};
  HostSetEntityMatrix(gHostCallback, line, &placed);
  EXPECT_TRUE(SameBytes(MatrixOf(line), placed));

  // A record has no placement: the output stays as preset.
  const HostHandle record = HostFindAuxObject(gHostCallback, ByName("FormwrightControl"), 48);
  Planora::HostMatrix untouched{};
  std::memset(&untouched, 0xEE, sizeof untouched);
  EXPECT_TRUE(SameBytes(MatrixOf(record), untouched));
}

TEST_F(GeometryTest, AParametricObjectIsCreatedAtItsLocationAndAngle) {
  const HostHandle control = NewControl(10, 20, 90);
  // NewControl(10, 20, 90) puts the turned x axis (cos 90, sin 90) = (0, 1) in the first row and
  // the turned y axis (-sin 90, cos 90) = (-1, 0) in the second, and its location in the offset
  // with z 0.
  const Planora::HostMatrix expected{{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}, {10, 20, 0}};
  EXPECT_TRUE(SameBytes(MatrixOf(control), expected));
}

TEST_F(GeometryTest, MovesShiftPointsAndOffsetButAControlsMembersStayLocal) {
  const HostHandle line = NewLine(1, 2, 3, 4);
  // Both points shift by (10, -1): (1, 2) goes to (11, 1) and (3, 4) goes to (13, 3). The line's
  // matrix offset takes up the same x shift of 10.
  HostMoveObject(gHostCallback, line, 10, -1);
  const Ends ends = EndsOf(line);
  EXPECT_EQ(ends.start.x, 11);
  EXPECT_EQ(ends.start.y, 1);
  EXPECT_EQ(ends.end.x, 13);
  EXPECT_EQ(ends.end.y, 3);
  EXPECT_EQ(MatrixOf(line).offset[0], 10);

  const HostHandle control = NewControl(5, 5);
  HostHandle member = nullptr;
  {
    // While the scope lives, new objects become members of the control instead of joining the
    // active layer. The scope ends at the closing brace, before the move.
    standin::DrawingModel::RegenerationScope drawing(host_.Drawing(), control);
    member = NewLine(0, 0, 1, 0);
  }
  // The offset (5, 5, 0) plus (1, 2, 3) gives (6, 7, 3). The member's own end stays at x 1,
  // because members are read through the control's matrix.
  HostMoveObject3D(gHostCallback, control, 1, 2, 3);
  const Planora::HostMatrix moved = MatrixOf(control);
  EXPECT_EQ(moved.offset[0], 6);
  EXPECT_EQ(moved.offset[1], 7);
  EXPECT_EQ(moved.offset[2], 3);
  EXPECT_EQ(EndsOf(member).end.x, 1) << "members lie in the control's own coordinates";

  standin::DrawingObject& locus = Content().NewObject(standin::ObjectType::kLocus3D);
  Content().AppendMember(HostGetActiveLayer(gHostCallback), locus.handle);
  // The locus is moved in z only, so reading -2.5 back shows that the 3D move reaches the locus
  // point itself.
  HostMoveObject3D(gHostCallback, locus.handle, 0, 0, -2.5);
  Planora::HostPoint3D point{1e100, 1e100, 1e100};
  HostGetLocus3DPoint(gHostCallback, locus.handle, &point);
  EXPECT_EQ(point.z, -2.5);
}

TEST_F(GeometryTest, AQuarterTurnIsExactAndKeepsARectangle) {
  const HostHandle layer = HostGetActiveLayer(gHostCallback);
  // A HostRect is top, left, bottom, right, with y growing upwards, so this rectangle spans x 0..4
  // and y 0..2.
  const HostHandle rectangle = NewRectangle(layer, HostRect{2, 0, 0, 4});
  HostHandle turned = rectangle;
  const HostPoint2D origin{0, 0};
  // The handle is passed by address because a rotation may replace the object. A quarter turn
  // keeps the same handle.
  HostRotateObject(gHostCallback, &turned, &origin, 90);
  EXPECT_EQ(turned, rectangle);
  HostRect bounds = InvertedPreset();
  ASSERT_TRUE(HostGetObjectBounds(gHostCallback, rectangle, &bounds));
  // A counter-clockwise quarter turn maps (x, y) to (-y, x), so x 0..4 and y 0..2 become x -2..0
  // and y 0..4. The byte comparison demands exact values, with no rounding left over from sine and
  // cosine.
  const HostRect expected{4, -2, 0, 0};
  EXPECT_EQ(std::memcmp(&bounds, &expected, sizeof bounds), 0);

  const HostHandle line = NewLine(1, 0, 2, 0);
  HostHandle same = line;
  const HostPoint2D centre{0, 1};  // y 0, x 1
  // This is a clockwise quarter turn about (1, 0). The start (1, 0) is the centre and stays put.
  // The end (2, 0) lies one unit to the right of the centre and ends one unit below it, at (1,
  // -1).
  HostRotateObject(gHostCallback, &same, &centre, -90);
  EXPECT_EQ(same, line);
  EXPECT_EQ(EndsOf(line).end.x, 1);
  EXPECT_EQ(EndsOf(line).end.y, -1);
}

TEST_F(GeometryTest, ARectangleTurnedObliquelyIsReplacedByAPolygonInItsPlace) {
  const HostHandle layer = HostGetActiveLayer(gHostCallback);
  const HostHandle before = NewLine(0, 0, 1, 1);
  // A square with corners at ±1 on both axes.
  const HostHandle rectangle = NewRectangle(layer, HostRect{1, -1, -1, 1});
  const HostHandle after = NewLine(0, 0, 2, 2);
  SetName(rectangle, "Plate");
  // The name and the data block are attached before the turn, so the test can check that both
  // carry over to the object that replaces the rectangle.
  HostNewAuxData(gHostCallback, rectangle, Planora::FourCharCode("TAGS"), 4);

  HostHandle turned = rectangle;
  const HostPoint2D origin{0, 0};
  // At 45 degrees the shape is no longer aligned with the axes, so the rectangle is deleted and a
  // polygon takes its place in the layer, between before and after.
  HostRotateObject(gHostCallback, &turned, &origin, 45);
  ASSERT_NE(turned, rectangle);
  EXPECT_EQ(TypeOf(rectangle), 0) << "the rectangle is gone";
  EXPECT_EQ(TypeOf(turned), standin::ObjectType::kPolygon);
  EXPECT_THAT(Members(layer), ElementsAre(before, turned, after));
  EXPECT_EQ(NameOf(turned), "Plate");
  EXPECT_NE(HostFindAuxData(gHostCallback, turned, Planora::FourCharCode("TAGS")), nullptr);
  ASSERT_EQ(HostGetVertexCount(gHostCallback, turned), 4);
  HostPoint2D corner{1e100, 1e100};
  int32_t kind = -1;
  double radius = -1;
  // The top-left corner (-1, 1), turned counter-clockwise, points straight left.
  HostGetVertex(gHostCallback, turned, 1, &corner, &kind, &radius);
  EXPECT_NEAR(corner.x, -std::sqrt(2.0), 1e-12);
  EXPECT_NEAR(corner.y, 0, 1e-12);
  EXPECT_EQ(kind, 0);
}

TEST_F(GeometryTest, VerticesCountFromOneAndOutsideThePolygonNothingIsWritten) {
  const HostHandle polygon = HostCreatePolygon(gHostCallback);
  const HostPoint2D a{1, 2};  // y 1, x 2
  const HostPoint2D b{3, 4};
  HostAddVertex(gHostCallback, polygon, &a, 0, 0, 0);
  // The third and fourth arguments become the vertex's kind and radius, and they are read back at
  // index 2 below.
  HostAddVertex(gHostCallback, polygon, &b, 3, 1.5, 0);
  EXPECT_EQ(HostGetVertexCount(gHostCallback, polygon), 2);

  HostPoint2D point{1e100, 1e100};
  int32_t kind = -1;
  double radius = -1;
  HostGetVertex(gHostCallback, polygon, 2, &point, &kind, &radius);
  EXPECT_EQ(point.y, 3);
  EXPECT_EQ(point.x, 4);
  EXPECT_EQ(kind, 3);
  EXPECT_EQ(radius, 1.5);

  // Index 0, one past the count, and a negative index all lie outside the 1-based range. The get
  // leaves all three outputs at their presets, and the set adds no vertex.
  for (const int32_t outside : {0, 3, -1}) {
    HostPoint2D preset{1e100, 1e100};
    int32_t presetKind = -1;
    double presetRadius = -1;
    HostGetVertex(gHostCallback, polygon, outside, &preset, &presetKind, &presetRadius);
    EXPECT_EQ(preset.x, 1e100) << outside;
    EXPECT_EQ(presetKind, -1) << outside;
    EXPECT_EQ(presetRadius, -1) << outside;
    HostSetVertex(gHostCallback, polygon, outside, &a, 1, 0, 0);
  }
  EXPECT_EQ(HostGetVertexCount(gHostCallback, polygon), 2);

  // A set inside the range overwrites vertex 1 in place, replacing both its point and its kind.
  HostSetVertex(gHostCallback, polygon, 1, &b, 1, 0, 0);
  HostGetVertex(gHostCallback, polygon, 1, &point, &kind, &radius);
  EXPECT_EQ(point.x, 4);
  EXPECT_EQ(kind, 1);
  HostSetPolygonClosed(gHostCallback, polygon, true);
  EXPECT_TRUE(Content().Find(polygon)->closed);
  // A line is no polygon.
  EXPECT_EQ(HostGetVertexCount(gHostCallback, NewLine(0, 0, 1, 1)), 0);
}

TEST_F(GeometryTest, AnArcIsACircleOfItsBoxWithItsAngles) {
  const HostRect box{7, 1, 3, 5};  // centre (3, 5), radius 2
  const HostHandle arc = HostCreateArc(gHostCallback, &box, 0, 360);
  ASSERT_NE(arc, nullptr);
  EXPECT_EQ(TypeOf(arc), standin::ObjectType::kArc);
  // The angles are replaced after creation and read back unchanged. The square box gives equal
  // horizontal and vertical radii.
  HostSetArcAngles(gHostCallback, arc, 30, 90);
  double start = 0, sweep = 0, horizontal = 0, vertical = 0;
  HostPoint2D centre{1e100, 1e100};
  HostGetArcData(gHostCallback, arc, &start, &sweep, &centre, &horizontal, &vertical);
  EXPECT_EQ(start, 30);
  EXPECT_EQ(sweep, 90);
  EXPECT_EQ(centre.x, 3);
  EXPECT_EQ(centre.y, 5);
  EXPECT_EQ(horizontal, 2);
  EXPECT_EQ(vertical, 2);
}

// The metric: 6 units a character, 10 high, the insertion point at the bottom left.
TEST_F(GeometryTest, ATextIsMeasuredByItsCharactersFromItsInsertionPointAndMovesWithIt) {
  // Counted gives the text in the counted form that the creation service reads.
  const std::vector<unsigned char> label = Counted("Cancel");
  const HostPoint2D at{-4, 2};  // y -4, x 2
  const HostHandle text = HostCreateText(gHostCallback, label.data(), &at, 0, 0.0);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(TypeOf(text), standin::ObjectType::kText);
  EXPECT_EQ(Content().Find(text)->container, HostGetActiveLayer(gHostCallback));

  HostRect bounds{};
  ASSERT_TRUE(HostGetObjectBounds(gHostCallback, text, &bounds));
  // Six characters at 6 units each are 36 wide, so from x 2 the right edge is 38. The height of 10
  // from y -4 puts the top at 6.
  EXPECT_EQ(bounds.left, 2);
  EXPECT_EQ(bounds.right, 38);
  EXPECT_EQ(bounds.bottom, -4);
  EXPECT_EQ(bounds.top, 6);

  // The box moves with the text: left is 2 + 1.5 = 3.5 and top is 6 - 1 = 5.
  HostMoveObject(gHostCallback, text, 1.5, -1);
  ASSERT_TRUE(HostGetObjectBounds(gHostCallback, text, &bounds));
  EXPECT_EQ(bounds.left, 3.5);
  EXPECT_EQ(bounds.top, 5);
}

TEST_F(GeometryTest, AnEmptyTextHasNoBoundsAndATextMadeInARegenerationLiesInTheObject) {
  const HostHandle control = NewControl(10, 20);
  const std::vector<unsigned char> empty = Counted("");
  const HostPoint2D origin{0, 0};
  HostHandle text = nullptr;
  {
    standin::DrawingModel::RegenerationScope drawing(host_.Drawing(), control);
    text = HostCreateText(gHostCallback, empty.data(), &origin, 0, 0.0);
  }
  ASSERT_NE(text, nullptr);
  // Because the text was created inside the regeneration scope, it belongs to the control and not
  // to the layer.
  EXPECT_EQ(Content().Find(text)->container, control);
  // The preset is deliberately non-empty. An empty text reports no bounds and leaves these values
  // as they were.
  HostRect bounds{1, -1, -1, 1};
  EXPECT_FALSE(HostGetObjectBounds(gHostCallback, text, &bounds));
  EXPECT_EQ(bounds.top, 1);
  EXPECT_EQ(bounds.left, -1);
}

TEST_F(GeometryTest, ALinkIsPlacedByItsTwoPointsWhichFollowItsMatrix) {
  const std::vector<unsigned char> kind = Counted("Formwright Link");
  const HostPoint2D origin{0, 0};
  const HostHandle link = HostCreateParametric(gHostCallback, kind.data(), &origin, 0);
  ASSERT_NE(link, nullptr);
  const HostPoint2D start{2, 1};  // y 2, x 1
  const HostPoint2D end{2, 9};
  // Points are y then x, so the link runs from (1, 2) to (9, 2). Setting the endpoints moves the
  // link's matrix offset to the start point.
  HostSetLineEndpoints(gHostCallback, link, &start, &end);
  EXPECT_EQ(EndsOf(link).end.x, 9);
  EXPECT_EQ(MatrixOf(link).offset[0], 1) << "located at its start";
  EXPECT_EQ(MatrixOf(link).offset[1], 2);

  Planora::HostMatrix moved = MatrixOf(link);
  moved.offset[0] += 10;
  // Shifting the offset by 10 in x moves both endpoints with it, 1 to 11 and 9 to 19, so the
  // points are kept relative to the matrix.
  HostSetEntityMatrix(gHostCallback, link, &moved);
  EXPECT_EQ(EndsOf(link).start.x, 11);
  EXPECT_EQ(EndsOf(link).end.x, 19);

  // A control is not placed by two points.
  const HostHandle control = NewControl();
  // The control ignores the set, and the get then leaves the 1e100 preset alone.
  HostSetLineEndpoints(gHostCallback, control, &start, &end);
  EXPECT_EQ(EndsOf(control).start.x, 1e100);
}

TEST_F(GeometryTest, LociAnswerTheirOwnKindOnly) {
  const HostHandle layer = HostGetActiveLayer(gHostCallback);
  // One locus of each kind is made directly through the model, and both are appended to the active
  // layer.
  standin::DrawingObject& flat = Content().NewObject(standin::ObjectType::kLocus2D);
  Content().AppendMember(layer, flat.handle);
  standin::DrawingObject& solid = Content().NewObject(standin::ObjectType::kLocus3D);
  Content().AppendMember(layer, solid.handle);

  const HostPoint2D point{4, 3};
  // Points are y then x, so this is x 3, y 4.
  HostSetLocusPoint(gHostCallback, flat.handle, &point);
  HostPoint2D read{1e100, 1e100};
  HostGetLocusPoint(gHostCallback, flat.handle, &read);
  EXPECT_EQ(read.x, 3);
  EXPECT_EQ(read.y, 4);

  const Planora::HostPoint3D space{1, 2, 3};
  HostSetLocus3DPoint(gHostCallback, solid.handle, &space);
  Planora::HostPoint3D readSpace{1e100, 1e100, 1e100};
  HostGetLocus3DPoint(gHostCallback, solid.handle, &readSpace);
  EXPECT_EQ(readSpace.z, 3);

  HostPoint2D untouched{1e100, 1e100};
  // The 2D query on a 3D locus writes nothing.
  HostGetLocusPoint(gHostCallback, solid.handle, &untouched);
  EXPECT_EQ(untouched.x, 1e100);
}

}  // namespace
}  // namespace drawing_test
