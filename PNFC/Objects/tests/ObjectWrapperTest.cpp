// The wrappers' operations on objects of the host's drawing: names, bounds, moves and
// turns, the parent layer, member walks, and the typed shapes.

#include <cstring>

#include "PNFC/Math/HostPresets.h"
#include "PNFC/Objects/ObjectFunctions.h"
#include "PNFC/Objects/PNArcObj.h"
#include "PNFC/Objects/PNGroupObj.h"
#include "PNFC/Objects/PNLayerObj.h"
#include "PNFC/Objects/PNLine2DObj.h"
#include "PNFC/Objects/PNLocus2DObj.h"
#include "PNFC/Objects/PNLocus3DObj.h"
#include "PNFC/Objects/PNObject.h"
#include "PNFC/Objects/PNObjectIterator.h"
#include "PNFC/Objects/PNPolygon2DObj.h"
#include "PNFC/Objects/tests/ObjectsFixture.h"
#include "planora/contract/Services.h"

namespace objects_test {
namespace {

using namespace PNFC::PNObjects;
using PNFC::Math::PNPoint2D;
using PNFC::Math::PNPoint3D;
using PNFC::Math::PNRectangle2D;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace Svc = Planora::Services;
namespace Type = standin::ObjectType;

using PNFC::Math::kUnsetCoordinate;

// Compares a point exactly with the expected coordinates.
void ExpectPoint(const PNPoint2D& point, double x, double y) {
  EXPECT_EQ(point.x, x);
  EXPECT_EQ(point.y, y);
}

// Takes left, top, right and bottom, and checks them against topLeft and bottomRight.
void ExpectRectangle(const PNRectangle2D& r, double left, double top, double right, double bottom) {
  EXPECT_EQ(r.topLeft.x, left);
  EXPECT_EQ(r.topLeft.y, top);
  EXPECT_EQ(r.bottomRight.x, right);
  EXPECT_EQ(r.bottomRight.y, bottom);
}

// A 63-character name is set and found. A 64-character one calls neither the set nor the lookup
// service, and the object keeps its old name.
TEST_F(ObjectsTest, NamesBelowSixtyFourCharactersAreSetAndFoundLongerOnesNeverCross) {
  PNLine2DObj line(0, 0, 1, 1);
  const std::string longest(63, 'n');
  line.SetObjectName(longest.c_str());
  EXPECT_STREQ(line.GetObjectName().GetText(), longest.c_str());
  EXPECT_EQ(FindObjectByName(longest.c_str()), line.GetHandle());

  // The recorder is cleared, so only calls made for the 64-character name are counted.
  host_.Recorder().Clear();
  const std::string tooLong(64, 'x');
  line.SetObjectName(tooLong.c_str());
  EXPECT_EQ(FindObjectByName(tooLong.c_str()), nullptr);
  EXPECT_THAT(CallsOf(Svc::SetObjectName::kNumber), IsEmpty());
  EXPECT_THAT(CallsOf(Svc::GetObjectByName::kNumber), IsEmpty());
  EXPECT_EQ(Object(line.GetHandle()).name, longest);

  EXPECT_EQ(FindObjectByName("no such object"), nullptr);
}

// Writes a counted name of 200 characters.
void PN_CDECL AnswerLongName(HostHandle, unsigned char* countedOut) {
  countedOut[0] = 200;
  for (int i = 1; i <= 200; ++i) countedOut[i] = 'a';
}

// The wrapper must keep all 200 characters Planora writes.
TEST_F(ObjectsTest, ANameLongerThanPlanoraPromisesComesBackWhole) {
  host_.SetService(Svc::GetObjectName::kNumber, reinterpret_cast<void*>(&AnswerLongName));
  const PNObject object(NewObject(Type::kLine, ActiveLayer()));
  EXPECT_EQ(object.GetObjectName().GetLength(), 200);
}

// A rectangle with top 10, left 1, bottom 2 and right 8 gives topLeft (1, 10) and bottomRight (8,
// 2).
TEST_F(ObjectsTest, BoundsAreNormalizedAndAnObjectWithoutBoundsGivesTheZeroRectangleNotEmpty) {
  const PNObject rectangle(NewRectangle(ActiveLayer(), 10, 1, 2, 8));
  PNRectangle2D bounds;
  rectangle.GetObjectBounds(bounds);
  ExpectRectangle(bounds, 1, 10, 8, 2);
  EXPECT_FALSE(bounds.empty);

  // An empty group and a null handle both overwrite the preset rectangle with zeros and clear its
  // empty flag.
  for (const HostHandle none : {NewObject(Type::kGroup, ActiveLayer()), HostHandle{nullptr}}) {
    PNRectangle2D zero(PNPoint2D(5, 5), 1, 1);
    zero.empty = true;
    PNObject(none).GetObjectBounds(zero);
    ExpectRectangle(zero, 0, 0, 0, 0);
    EXPECT_FALSE(zero.empty);
  }
}

// Moves add up: (2, 3) then (10, 20) move the start from (0, 0) to (12, 23), and (1, 2, 3) then
// (1, 1, 1) move the 3D locus to (2, 3, 4).
TEST_F(ObjectsTest, MovesReachTheObjectInBothForms) {
  PNObject line(NewObject(Type::kLine, ActiveLayer()));
  Object(line.GetHandle()).end = standin::Point{1, 1};
  line.MoveObject(2, 3);
  line.MoveObject(PNPoint2D(10, 20));
  EXPECT_EQ(Object(line.GetHandle()).start.x, 12);
  EXPECT_EQ(Object(line.GetHandle()).start.y, 23);

  PNObject locus(NewObject(Type::kLocus3D, ActiveLayer()));
  locus.MoveObject3D(1, 2, 3);
  locus.MoveObject3D(PNPoint3D(1, 1, 1));
  EXPECT_EQ(Object(locus.GetHandle()).start.x, 2);
  EXPECT_EQ(Object(locus.GetHandle()).start.y, 3);
  EXPECT_EQ(Object(locus.GetHandle()).z, 4);
}

TEST_F(ObjectsTest, ARotationThatMakesPlanoraReplaceTheObjectLeavesTheWrapperOnTheNewOne) {
  const HostHandle rectangle = NewRectangle(ActiveLayer(), 2, 0, 0, 2);
  PNObject turned(rectangle);
  turned.RotateObject(PNPoint2D(1, 1), 45);
  // A rectangle turned by 45 degrees is no rectangle any more: Planora made a polygon in its place.
  ASSERT_NE(turned.GetHandle(), rectangle);
  EXPECT_EQ(Object(turned.GetHandle()).type, Type::kPolygon);
  // Only the new polygon remains on the layer; the rectangle it replaced is no member any more.
  EXPECT_THAT(Object(ActiveLayer()).members, ElementsAre(turned.GetHandle()));
}

// The parent layer is found through a group and through a record's owner. A parentless object and
// a layer itself have none.
TEST_F(ObjectsTest, TheParentLayerIsFoundThroughContainersAndRecordOwners) {
  const HostHandle layer = ActiveLayer();
  const HostHandle onLayer = NewObject(Type::kLine, layer);
  const HostHandle group = NewObject(Type::kGroup, layer);
  const HostHandle inGroup = NewObject(Type::kLine, group);
  const HostHandle record = NewRecord(onLayer, "FormwrightControl");
  const HostHandle loose = NewObject(Type::kLine, nullptr);

  EXPECT_EQ(PNObject(onLayer).GetParentLayer(), layer);
  EXPECT_EQ(PNObject(inGroup).GetParentLayer(), layer);
  EXPECT_EQ(PNObject(record).GetParentLayer(), layer);
  EXPECT_EQ(PNObject(loose).GetParentLayer(), nullptr);
  EXPECT_EQ(PNObject(layer).GetParentLayer(), nullptr);
  // The direct parent is the container itself; a record lies in no member list.
  EXPECT_EQ(PNObject(onLayer).GetParent(), layer);
  EXPECT_EQ(PNObject(inGroup).GetParent(), group);
  EXPECT_EQ(PNObject(record).GetParent(), nullptr);
  EXPECT_EQ(PNObject(loose).GetParent(), nullptr);
}

// Both ++ forms answer the object after the step: the prefix form gives second, and the postfix
// form gives third. A step past the last member answers null and leaves the current object null.
TEST_F(ObjectsTest, BothStepsOfTheIteratorAnswerTheNextObjectAndTheWalkEndsWithZero) {
  const HostHandle first = NewObject(Type::kLine, ActiveLayer());
  const HostHandle second = NewObject(Type::kLine, ActiveLayer());
  const HostHandle third = NewObject(Type::kLine, ActiveLayer());

  PNObjectIterator members = PNGroupObj(ActiveLayer()).GetMemberIterator();
  EXPECT_EQ(members.GetCurrent(), first);
  EXPECT_EQ(++members, second);
  EXPECT_EQ(members++, third);
  EXPECT_EQ(members.GetCurrent(), third);
  EXPECT_EQ(members++, nullptr);
  EXPECT_EQ(members.GetCurrent(), nullptr);

  const HostHandle emptyGroup = NewObject(Type::kGroup, ActiveLayer());
  EXPECT_EQ(PNGroupObj(emptyGroup).GetMemberIterator().GetCurrent(), nullptr);
}

// AddObject moves the line: afterwards the layer holds only the group.
TEST_F(ObjectsTest, AGroupTakesObjectsInAndALayerTellsItsElevation) {
  const HostHandle group = NewObject(Type::kGroup, ActiveLayer());
  const HostHandle line = NewObject(Type::kLine, ActiveLayer());
  PNGroupObj(group).AddObject(line);
  EXPECT_THAT(Object(group).members, ElementsAre(line));
  EXPECT_THAT(Object(ActiveLayer()).members, ElementsAre(group));

  Object(ActiveLayer()).elevation = 120.5;
  EXPECT_EQ(PNLayerObj(ActiveLayer()).GetElevation(), 120.5);
  EXPECT_TRUE(PNLayerObj::IsLayer(ActiveLayer()));
  EXPECT_FALSE(PNLayerObj::IsLayer(group));
  EXPECT_EQ(GetActiveLayer(), ActiveLayer());
}

// A box with top 10, left 0, bottom 0 and right 20 reads as corners from (0, 10) through (20, 10)
// and (20, 0) to (0, 0). Indices 5 and -1 read unset.
TEST_F(ObjectsTest, ARectangleReadsAsFourCornersAndGrowsToHoldWhatIsWrittenToIt) {
  PNPolygon2DObj rectangle(NewRectangle(ActiveLayer(), 10, 0, 0, 20));
  EXPECT_EQ(rectangle.GetVertexCount(), 4);
  ExpectPoint(rectangle.GetVertex(0), 0, 10);
  ExpectPoint(rectangle.GetVertex(1), 20, 10);
  ExpectPoint(rectangle.GetVertex(2), 20, 0);
  ExpectPoint(rectangle.GetVertex(3), 0, 0);
  ExpectPoint(rectangle.GetVertex(5), kUnsetCoordinate, kUnsetCoordinate);
  ExpectPoint(rectangle.GetVertex(-1), kUnsetCoordinate, kUnsetCoordinate);
  EXPECT_TRUE(rectangle.IsCornerVertex(2));
  EXPECT_FALSE(rectangle.IsArcVertex(2));
  EXPECT_FALSE(rectangle.IsCurveVertex1(2));

  // A corner moved to (5, 5) inside the box leaves the stored box unchanged.
  rectangle.SetCornerVertex(1, PNPoint2D(5, 5), 0);
  const Planora::HostRect unchanged{10, 0, 0, 20};
  EXPECT_EQ(std::memcmp(&Object(rectangle.GetHandle()).box, &unchanged, sizeof unchanged), 0);

  // Writing (-4, 3) and adding (25, 30) grow the box to top 30, left -4, bottom 0 and right 25.
  // The object stays a rectangle, and SetClosed calls no polygon service.
  rectangle.SetCornerVertex(0, PNPoint2D(-4, 3), 0);
  rectangle.AddVertex(25, 30, 0);
  rectangle.SetClosed(false);
  const standin::DrawingObject& grown = Object(rectangle.GetHandle());
  EXPECT_EQ(grown.type, Type::kRectangle);
  EXPECT_EQ(grown.box.top, 30);
  EXPECT_EQ(grown.box.left, -4);
  EXPECT_EQ(grown.box.bottom, 0);
  EXPECT_EQ(grown.box.right, 25);
  EXPECT_THAT(CallsOf(Svc::SetPolygonClosed::kNumber), IsEmpty());
}

// Each setter changes only the kind and point at its own index, counted from 0. The radius is
// non-zero only for the arc vertex.
TEST_F(ObjectsTest, PolygonVerticesAreWrittenAndReadByKindFromIndexZero) {
  PNPolygon2DObj polygon;
  polygon.AddVertex(0, 0, 0);
  polygon.AddVertex(1, 0, 0);
  polygon.AddVertex(1, 1, 0);
  polygon.AddVertex(0, 1, 0);
  polygon.SetCurveVertex1(1, PNPoint2D(2, 0), 0);
  polygon.SetCurveVertex2(2, PNPoint2D(2, 2), 0);
  polygon.SetArcVertex(3, PNPoint2D(0, 2), 0.5, 0);
  // Vertex 0 is written last, replacing the first added point with the corner (-1, -1).
  polygon.SetCornerVertex(0, PNPoint2D(-1, -1), 0);
  polygon.SetClosed(true);

  EXPECT_EQ(polygon.GetVertexCount(), 4);
  EXPECT_TRUE(Object(polygon.GetHandle()).closed);
  struct Expected {
    double x, y;
    bool corner, curve1, curve2, arc;
    double radius;
  };
  const Expected expected[] = {{-1, -1, true, false, false, false, 0},
                               {2, 0, false, true, false, false, 0},
                               {2, 2, false, false, true, false, 0},
                               {0, 2, false, false, false, true, 0.5}};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    ExpectPoint(polygon.GetVertex(i), expected[i].x, expected[i].y);
    EXPECT_EQ(polygon.IsCornerVertex(i), expected[i].corner);
    EXPECT_EQ(polygon.IsCurveVertex1(i), expected[i].curve1);
    EXPECT_EQ(polygon.IsCurveVertex2(i), expected[i].curve2);
    EXPECT_EQ(polygon.IsArcVertex(i), expected[i].arc);
    EXPECT_EQ(polygon.GetArcRadius(i), expected[i].radius);
  }
  // Beyond the last vertex Planora answers nothing: no point, and no kind at all.
  ExpectPoint(polygon.GetVertex(4), kUnsetCoordinate, kUnsetCoordinate);
  EXPECT_FALSE(polygon.IsCornerVertex(4));
  EXPECT_FALSE(polygon.IsArcVertex(4));
}

// Each shape reads back exactly the points and angles just written.
TEST_F(ObjectsTest, LinesArcsAndLociReadAndWriteTheirPoints) {
  PNLine2DObj line(1, 2, 3, 4);
  line.SetPoints(PNPoint2D(5, 6), PNPoint2D(7, 8));
  PNPoint2D start, end;
  line.GetPoints(start, end);
  ExpectPoint(start, 5, 6);
  ExpectPoint(end, 7, 8);

  PNArcObj arc(PNPoint2D(10, 20), 5);
  arc.SetAngles(30, 90);
  double startAngle = 0, sweep = 0;
  arc.GetAngles(startAngle, sweep);
  EXPECT_EQ(startAngle, 30);
  EXPECT_EQ(sweep, 90);
  ExpectPoint(arc.GetCenter(), 10, 20);

  PNLocus2DObj locus2D(NewObject(Type::kLocus2D, ActiveLayer()));
  locus2D.SetPoint(PNPoint2D(-3, 4));
  ExpectPoint(locus2D.GetPoint(), -3, 4);

  PNLocus3DObj locus3D(NewObject(Type::kLocus3D, ActiveLayer()));
  locus3D.SetPoint(PNPoint3D(1, 2, 3));
  const PNPoint3D point = locus3D.GetPoint();
  EXPECT_EQ(point.x, 1);
  EXPECT_EQ(point.y, 2);
  EXPECT_EQ(point.z, 3);
}

// Selection sets the flag both ways. Both the member and the free reset reach ResetObject, for two
// calls.
TEST_F(ObjectsTest, SelectionResetAndDeletionReachPlanora) {
  PNObject line(NewObject(Type::kLine, ActiveLayer()));
  line.SetSelected(true);
  EXPECT_TRUE(Object(line.GetHandle()).selected);
  line.SetSelected(false);
  EXPECT_FALSE(Object(line.GetHandle()).selected);

  line.ResetObject();
  ResetObjectHandle(line.GetHandle());
  EXPECT_EQ(CallsOf(Svc::ResetObject::kNumber).size(), 2u);

  // The second argument of DeleteObject is passed on as recorded argument 1, and the line leaves
  // the layer's members.
  DeleteObjectHandle(line.GetHandle(), 1);
  ASSERT_EQ(CallsOf(Svc::DeleteObject::kNumber).size(), 1u);
  EXPECT_EQ(std::get<int64_t>(CallsOf(Svc::DeleteObject::kNumber)[0].arguments[1]), 1);
  EXPECT_THAT(Object(ActiveLayer()).members, IsEmpty());
}

}  // namespace
}  // namespace objects_test
