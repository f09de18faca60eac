// Placing objects through their entity matrices, the older placement by stored
// vertices that Planora 12.0 to 12.5.1 needs, and transforms applied to geometry by
// object type.

#include <cmath>
#include <cstring>
#include <numbers>
#include <optional>

#include "PNFC/Objects/ObjectTransformation.h"
#include "PNFC/Objects/PNLocus3DObj.h"
#include "PNFC/Objects/PNObject.h"
#include "PNFC/Objects/tests/ObjectsFixture.h"
#include "planora/contract/Services.h"
#include "planora/standin/HostService.h"

namespace objects_test {
namespace {

using namespace PNFC::PNObjects;
using Planora::HostMatrix;
using Planora::HostPoint3D;
using PNFC::Math::PNPoint2D;
using PNFC::Math::PNPoint3D;
using PNFC::Math::PNTransformMatrix;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace Svc = Planora::Services;
namespace Type = standin::ObjectType;

// Tolerance for results that pass through sine and cosine, where a 90-degree turn leaves residues
// such as cos(90°) ≈ 6e-17 instead of 0; translations of whole numbers are compared exactly
// instead.
constexpr double kNear = 1e-9;

using TransformationTest = OperationsTest;

// Types the host's drawing has no name for; its objects of them keep only what the tests give them.
constexpr int16_t kOriginShape = 10;
constexpr int16_t kFixedContainer = 16;
constexpr int16_t k3DVertexList = 25;
// Objects of type 40 carry their vertices in the raw block that NewStoredVertexObject builds.
constexpr int16_t kStoredVertexShape = 40;
// The wrapper type whose placement may pass to the inner object that the installed services name.
constexpr int16_t kWrapper = 84;

// Keeps the default linear part and sets only the offset, so Translation(1, 2) moves (0, 0) to (1,
// 2); z defaults to 0 for the tests in the plane.
PNTransformMatrix Translation(double x, double y, double z = 0) { return PNTransformMatrix(PNPoint3D(x, y, z)); }

// Turns the plane counterclockwise about the origin, then moves it.
PNTransformMatrix Rotation(double degrees, double dx = 0, double dy = 0) {
  // Entries 0, 1, 3 and 4 hold the plane's turn, and the offset from the constructor is left
  // alone; under 90 degrees they become about 0, 1, -1 and 0, and the locus test shows (1, 0)
  // going to (0, 1).
  const double radians = degrees * std::numbers::pi / 180;
  PNTransformMatrix m(PNPoint3D(dx, dy, 0));
  m.m[0] = std::cos(radians);
  m.m[1] = std::sin(radians);
  m.m[3] = -std::sin(radians);
  m.m[4] = std::cos(radians);
  return m;
}

// Sets only the three diagonal entries, so the matrix scales without turning or moving; the box
// test expects no turn from it and the arc test no angle from a factor of 3.
PNTransformMatrix Scale(double factor) {
  PNTransformMatrix m;
  m.m[0] = m.m[4] = m.m[8] = factor;
  return m;
}

// Returns the host form by value so it can be assigned into an object's matrix or compared with
// ExpectMatrixNear.
HostMatrix ToHost(const PNTransformMatrix& m) { return *m.ToHostMatrix(); }

void ExpectMatrixNear(const HostMatrix& actual, const PNTransformMatrix& expected) {
  const HostMatrix wanted = ToHost(expected);
  // Both matrices are walked as 12 consecutive doubles from u[0], so every entry is checked within
  // kNear and the message names the index that failed.
  const double* a = &actual.u[0];
  const double* b = &wanted.u[0];
  for (int i = 0; i < 12; ++i) EXPECT_NEAR(a[i], b[i], kNear) << "matrix element " << i;
}

// ---- Entity matrices --------------------------------------------------------------

// A type-40 object whose block stores its vertices as Planora 12.0 to 12.5.1 keeps
// them: a 16-bit count at byte 136, then 28-byte entries from byte 140 whose first
// 24 bytes are x, y and z. The count may say more than the block holds.
HostHandle NewStoredVertexObject(ObjectsTest& test, const std::vector<HostPoint3D>& vertices, int16_t count) {
  // Two vertices give 140 + 56 = 196 bytes; the 0xEE filler marks bytes nothing wrote, such as the
  // four after each 24-byte coordinate triple.
  std::vector<uint8_t> block(140 + 28 * vertices.size(), 0xEE);
  // The count is written independently of vertices.size(), which lets a test claim more entries
  // than exist or a negative count.
  std::memcpy(block.data() + 136, &count, sizeof count);
  for (std::size_t i = 0; i < vertices.size(); ++i) std::memcpy(block.data() + 140 + 28 * i, &vertices[i], 24);
  // The object is made from the raw bytes, then appended to the active layer so it belongs to the
  // drawing like any other member.
  const HostHandle made = test.Content().NewObjectWithBytes(kStoredVertexShape, block).handle;
  test.Content().AppendMember(test.ActiveLayer(), made);
  return made;
}

// Reads x, y and z of the first count entries straight from the block; count must not exceed the
// entries the block was built with.
std::vector<HostPoint3D> StoredVertices(ObjectsTest& test, HostHandle object, std::size_t count) {
  const std::vector<uint8_t> block = test.Content().BlockOf(object);
  std::vector<HostPoint3D> vertices(count);
  for (std::size_t i = 0; i < count; ++i) std::memcpy(&vertices[i], block.data() + 140 + 28 * i, 24);
  return vertices;
}

// Exact comparison, since the moves checked with it shift whole-number coordinates without
// rounding.
void ExpectVertex(const HostPoint3D& vertex, double x, double y, double z) {
  EXPECT_EQ(vertex.x, x);
  EXPECT_EQ(vertex.y, y);
  EXPECT_EQ(vertex.z, z);
}

TEST_F(ObjectsTest, TheVersionDecidesWhetherAType40ObjectIsMovedByItsStoredVertices) {
  struct Case {
    int16_t type;
    uint8_t major, minor, maintenance;
    bool storedVertices;
  };
  // Type 40 takes the stored-vertex path only under 12.0.0 through 12.5.1 inclusive; 12.5.2,
  // 12.6.0, 11.0.0 and 13.0.0 fall outside, and type 86 never takes it.
  const Case cases[] = {
      {40, 12, 0, 0, true},  {40, 12, 3, 1, true},  {40, 12, 5, 1, true},  {40, 12, 5, 2, false}, {40, 12, 6, 0, false},
      {40, 11, 0, 0, false}, {40, 13, 0, 0, false}, {86, 12, 0, 0, false}, {86, 12, 5, 1, false},
  };
  const PNTransformMatrix move = Translation(10, 20, 30);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " under " + std::to_string(c.major) + "." + std::to_string(c.minor) + "." +
                 std::to_string(c.maintenance));
    // Clearing after the version is reported makes the call counts below belong to this case
    // alone.
    ReportVersion(c.major, c.minor, c.maintenance);
    host_.Recorder().Clear();
    // Cases other than type 40 use a parametric object from the fixture rather than a raw block.
    const HostHandle object = c.type == 40 ? NewStoredVertexObject(*this, {{1, 2, 3}, {4, 5, 6}}, 2)
                                           : NewObject(Type::kParametric, ActiveLayer());
    PNObject placed(object);
    placed.SetEntityMatrix(move);

    EXPECT_EQ(placed.GetHandle(), object);
    if (c.storedVertices) {
      EXPECT_THAT(CallsOf(Svc::SetEntityMatrix::kNumber), IsEmpty());
      const std::vector<HostPoint3D> moved = StoredVertices(*this, object, 2);
      // Each stored vertex moves by (10, 20, 30): (1, 2, 3) becomes (11, 22, 33) and (4, 5, 6)
      // becomes (14, 25, 36), with no matrix service call.
      ExpectVertex(moved[0], 11, 22, 33);
      ExpectVertex(moved[1], 14, 25, 36);
    } else {
      // Otherwise exactly one SetEntityMatrix call places the object, and a type-40 block keeps
      // its first vertex at (1, 2, 3).
      EXPECT_EQ(CallsOf(Svc::SetEntityMatrix::kNumber).size(), 1u);
      ExpectMatrixNear(Object(object).matrix, move);
      if (c.type == 40) ExpectVertex(StoredVertices(*this, object, 1)[0], 1, 2, 3);
    }
    // The version is asked for objects of those two types alone.
    EXPECT_EQ(CallsOf(Svc::GetVersion::kNumber).size(), c.type == 40 ? 1u : 0u);
  }
}

TEST_F(ObjectsTest, StoredVerticesAreNeverReadOrWrittenBeyondTheBlock) {
  // 12.0.0 lies in the stored-vertex range, so the count in the block decides how many entries
  // move.
  ReportVersion(12, 0, 0);
  // A count of 5 claims three entries more than the two the block holds; -3 claims none.
  for (const int16_t count : {int16_t{5}, int16_t{-3}}) {
    SCOPED_TRACE(count);
    const HostHandle object = NewStoredVertexObject(*this, {{1, 1, 1}, {2, 2, 2}}, count);
    PNObject(object).SetEntityMatrix(Translation(1, 0, 0));
    const std::vector<HostPoint3D> after = StoredVertices(*this, object, 2);
    // The vertices the block holds are moved when the count claims them, and nothing else happens.
    ExpectVertex(after[0], count > 0 ? 2 : 1, 1, 1);
    // With count 5 both x values rise by 1 (1 to 2, 2 to 3); with -3 they stay 1 and 2.
    ExpectVertex(after[1], count > 0 ? 3 : 2, 2, 2);
  }
}

// Answers returned by the services installed in the wrapper test; each pass sets them before
// placing the wrapper.
HostHandle gInnerObject = nullptr;
int32_t gInnerAnswer = 0;

HostHandle PN_CDECL AnswerInner(HostHandle, int32_t) { return gInnerObject; }
int32_t PN_CDECL AnswerInnerState(HostHandle) { return gInnerAnswer; }

TEST_F(ObjectsTest, AWrapperObjectUnder1251HandsItsPlacementToItsInnerObjectWhenPlanoraLetsIt) {
  // 12.5.1 is the last version in which a type-40 object is moved by its stored vertices, so the
  // inner object below takes that path.
  ReportVersion(12, 5, 1);
  standin::InstallService<Svc::Selector344, &AnswerInner>(host_);
  standin::InstallService<Svc::Selector305, &AnswerInnerState>(host_);
  // Answer 0 lets the placement pass to the inner object; answer 1 keeps it on the wrapper.
  for (const int32_t answer : {0, 1}) {
    SCOPED_TRACE(answer);
    host_.Recorder().Clear();
    const HostHandle outer = NewObject(kWrapper, ActiveLayer());
    // The inner object is rebuilt each pass so the second pass starts from (1, 2, 3) again.
    gInnerObject = NewStoredVertexObject(*this, {{1, 2, 3}}, 1);
    gInnerAnswer = answer;

    PNObject placed(outer);
    placed.SetEntityMatrix(Translation(1, 1, 1));

    // Selector305 is asked exactly once and about the inner object, and Selector344 receives 0 as
    // its second argument.
    ASSERT_EQ(CallsOf(Svc::Selector305::kNumber).size(), 1u);
    EXPECT_EQ(std::get<const void*>(CallsOf(Svc::Selector305::kNumber)[0].arguments[0]), gInnerObject);
    EXPECT_EQ(std::get<int64_t>(CallsOf(Svc::Selector344::kNumber)[0].arguments[1]), 0);
    // Neither answer places anything through the matrix service.
    EXPECT_THAT(CallsOf(Svc::SetEntityMatrix::kNumber), IsEmpty());
    if (answer == 0) {
      // With answer 0 the wrapper's handle is swapped for the inner object, whose vertex moves by
      // (1, 1, 1) from (1, 2, 3) to (2, 3, 4).
      EXPECT_EQ(placed.GetHandle(), gInnerObject);
      ExpectVertex(StoredVertices(*this, gInnerObject, 1)[0], 2, 3, 4);
    } else {
      // With answer 1 the handle stays on the wrapper and the inner object's vertex is untouched.
      EXPECT_EQ(placed.GetHandle(), outer);
      ExpectVertex(StoredVertices(*this, gInnerObject, 1)[0], 1, 2, 3);
    }
  }
}

TEST_F(ObjectsTest, ApplyingAMatrixComposesItAfterTheCurrentPlacement) {
  struct Case {
    const char* name;
    PNTransformMatrix placement;
    PNTransformMatrix applied;
    PNTransformMatrix expected;
  };
  // The applied matrix acts after the placement: turning the offset (1, 2) by 90 degrees gives
  // (-2, 1), and adding (5, 0) to the offset of Rotation(90, 1, 2) gives (6, 2) with the turn
  // kept.
  const Case cases[] = {
      {"translation on a moved object", Translation(1, 2, 0), Translation(5, 0, 0), Translation(6, 2, 0)},
      {"translation on a turned object", Rotation(90, 1, 2), Translation(5, 0, 0), Rotation(90, 6, 2)},
      {"turn on a moved object", Translation(1, 2, 0), Rotation(90), Rotation(90, -2, 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const HostHandle object = NewObject(Type::kParametric, ActiveLayer());
    // Writing the placement straight into the object keeps the setter out of what is tested.
    Object(object).matrix = ToHost(c.placement);
    PNObject(object).ApplyEntityMatrix(c.applied);
    ExpectMatrixNear(Object(object).matrix, c.expected);
  }
}

TEST_F(ObjectsTest, TheEntityMatrixRoundTripsAndTheLocusHasNoneOfItsOwn) {
  PNObject control(NewObject(Type::kParametric, ActiveLayer()));
  control.SetEntityMatrix(Rotation(30, 4, 5));
  PNTransformMatrix read;
  control.GetEntityMatrix(read);
  // Reading back gives the same 30-degree turn and offset (4, 5) that was set.
  ExpectMatrixNear(ToHost(read), Rotation(30, 4, 5));

  PNLocus3DObj locus(NewObject(Type::kLocus3D, ActiveLayer()));
  locus.SetPoint(PNPoint3D(1, 0, 2));
  // On a locus the matrix moves the stored point: (1, 0, 2) turned by 90 degrees becomes (0, 1,
  // 2), with z unchanged.
  locus.SetEntityMatrix(Rotation(90, 0, 0));
  // Only one SetEntityMatrix call is counted across both objects.
  EXPECT_EQ(CallsOf(Svc::SetEntityMatrix::kNumber).size(), 1u);
  const PNPoint3D moved = locus.GetPoint();
  EXPECT_NEAR(moved.x, 0, kNear);
  EXPECT_NEAR(moved.y, 1, kNear);
  EXPECT_EQ(moved.z, 2);
  // Pre-filled with a translation so that GetEntityMatrix visibly overwrites it with the identity.
  PNTransformMatrix identity = Translation(7, 7, 7);
  locus.GetEntityMatrix(identity);
  ExpectMatrixNear(ToHost(identity), PNTransformMatrix());
}

// Layer elevation 100 plus the object's z of 5 gives 105 on the layer and inside a group on it; an
// object with no parent keeps 5.
TEST_F(TransformationTest, TheElevationOfTheObjectsLayerIsAddedToItsPlacement) {
  Object(ActiveLayer()).elevation = 100;
  const HostHandle onLayer = NewObject(Type::kParametric, ActiveLayer());
  Object(onLayer).matrix = ToHost(Translation(1, 2, 5));
  const HostHandle group = NewObject(Type::kGroup, ActiveLayer());
  const HostHandle inGroup = NewObject(Type::kParametric, group);
  Object(inGroup).matrix = ToHost(Translation(1, 2, 5));
  const HostHandle loose = NewObject(Type::kParametric, nullptr);
  Object(loose).matrix = ToHost(Translation(1, 2, 5));

  for (const auto& [object, z] : {std::pair{onLayer, 105.0}, std::pair{inGroup, 105.0}, std::pair{loose, 5.0}}) {
    PNTransformMatrix placement;
    PNObject(object).GetEntityMatrixWithElevation(placement);
    ExpectMatrixNear(ToHost(placement), Translation(1, 2, z));
  }
}

// ---- Transforms applied to geometry ---------------------------------------------------

TEST_F(TransformationTest, BoxShapesMoveByTheirCentreAndTurnByTheUnsignedAngle) {
  struct Case {
    const char* name;
    PNTransformMatrix m;
    std::optional<double> turn;
  };
  // Both signs of a 30-degree turn report 30; a turn of 1e-8 degrees counts as none, as do a
  // translation and a pure scale.
  const Case cases[] = {
      {"a turn of -30 degrees", Rotation(-30), 30.0},
      {"a turn of +30 degrees", Rotation(30), 30.0},
      {"a turn below the tolerance", Rotation(1e-8), std::nullopt},
      {"a translation", Translation(3, 4), std::nullopt},
      {"a scale without turn", Scale(2), std::nullopt},
  };
  for (const int16_t type : {int16_t{3}, int16_t{4}, int16_t{13}}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " on type " + std::to_string(type));
      // turns collects the turn requests the fixture records and is emptied for each case.
      turns.clear();
      const HostHandle shape = NewObject(type, ActiveLayer());
      // The braces go top, left, bottom, right, so this is a 2 by 2 box.
      Object(shape).box = Planora::HostRect{1, 9, -1, 11};  // centre (10, 0)
      TransformObjectHandle(shape, c.m);

      // The box keeps its size and only its centre follows the matrix: Translation(3, 4) puts the
      // centre at (13, 4) with left 12 and right 14, and Scale(2) puts it at (20, 0), still 2
      // wide.
      const PNPoint2D centre = c.m.TransformPoint(PNPoint2D(10, 0));
      const Planora::HostRect& box = Object(shape).box;
      EXPECT_NEAR(box.left, centre.x - 1, kNear);
      EXPECT_NEAR(box.right, centre.x + 1, kNear);
      EXPECT_NEAR(box.top, centre.y + 1, kNear);
      EXPECT_NEAR(box.bottom, centre.y - 1, kNear);
      if (!c.turn) {
        EXPECT_THAT(turns, IsEmpty());
        continue;
      }
      // A real turn is recorded once, with operation number 795, the unsigned angle and the
      // transformed centre.
      ASSERT_EQ(turns.size(), 1u);
      EXPECT_EQ(turns[0].operation, 795);
      EXPECT_EQ(turns[0].object, shape);
      EXPECT_NEAR(turns[0].angle, *c.turn, kNear);
      EXPECT_NEAR(turns[0].centre.x, centre.x, kNear);
      EXPECT_NEAR(turns[0].centre.y, centre.y, kNear);
    }
  }
}

TEST_F(TransformationTest, AMatrixScaledBeyondAnAngleTurnsNothingRatherThanByNoNumber) {
  const HostHandle arc = NewObject(Type::kArc, ActiveLayer());
  Object(arc).box = Planora::HostRect{1, -1, -1, 1};
  Object(arc).startAngle = 10;
  const HostHandle origin = NewObject(kOriginShape, ActiveLayer());
  // Every diagonal entry is 3, which no angle's cosine equals, so the arc's start angle stays 10
  // and the origin shape records no turn.
  PNTransformMatrix scaled = Scale(3);
  TransformObjectHandle(arc, scaled);
  TransformObjectHandle(origin, scaled);
  EXPECT_EQ(Object(arc).startAngle, 10);
  EXPECT_THAT(turns, IsEmpty());
}

TEST_F(TransformationTest, AnArcMovesByItsCentreAndItsStartAngleGrowsByTheTurn) {
  const HostHandle arc = NewObject(Type::kArc, ActiveLayer());
  Object(arc).box = Planora::HostRect{1, 1, -1, 3};  // centre (2, 0)
  Object(arc).startAngle = 10;
  Object(arc).sweep = 90;
  // Turning (2, 0) by 90 degrees gives (0, 2) and the offset moves it to (5, 2); the box stays 2
  // wide, startAngle goes from 10 to 100 and the sweep stays 90.
  TransformObjectHandle(arc, Rotation(90, 5, 0));
  const Planora::HostRect& box = Object(arc).box;
  EXPECT_NEAR((box.left + box.right) / 2, 5, kNear);
  EXPECT_NEAR((box.top + box.bottom) / 2, 2, kNear);
  EXPECT_NEAR(box.right - box.left, 2, kNear);
  EXPECT_NEAR(Object(arc).startAngle, 100, kNear);
  EXPECT_EQ(Object(arc).sweep, 90);
}

TEST_F(TransformationTest, AGroupTransformsEveryMemberOfItsGroupsToo) {
  const HostHandle group = NewObject(Type::kGroup, ActiveLayer());
  const HostHandle line = NewObject(Type::kLine, group);
  Object(line).end = standin::Point{1, 0};
  const HostHandle inner = NewObject(Type::kGroup, group);
  const HostHandle innerLine = NewObject(Type::kLine, inner);
  Object(innerLine).start = standin::Point{2, 2};
  const HostHandle locus = NewObject(Type::kLocus2D, inner);
  Object(locus).start = standin::Point{-1, 0};
  const HostHandle fixedContainer = NewObject(kFixedContainer, inner);
  Object(fixedContainer).matrix = ToHost(Translation(1, 1));

  // The translation reaches every depth: the line (0, 0)–(1, 0) becomes (10, 20)–(11, 20), the
  // inner line's start (2, 2) becomes (12, 22) and the locus (-1, 0) becomes (9, 20).
  PNObject(group).TransformObject(Translation(10, 20));

  EXPECT_EQ(Object(line).start.x, 10);
  EXPECT_EQ(Object(line).start.y, 20);
  EXPECT_EQ(Object(line).end.x, 11);
  EXPECT_EQ(Object(innerLine).start.x, 12);
  EXPECT_EQ(Object(innerLine).start.y, 22);
  EXPECT_EQ(Object(locus).start.x, 9);
  EXPECT_EQ(Object(locus).start.y, 20);
  // Type 16 is a container the transform leaves alone.
  ExpectMatrixNear(Object(fixedContainer).matrix, Translation(1, 1));
}

TEST_F(TransformationTest, VertexListsKeepTheirKindsAndRadii) {
  const HostHandle polygon = NewObject(Type::kPolygon, ActiveLayer());
  // Each entry is point, kind and radius; kinds 0 to 3 move by (1, 2), keeping kind and radius,
  // while the kind-7 vertex stays at (5, 5).
  Object(polygon).vertices = {{{0, 0}, 0, 0}, {{1, 0}, 1, 0}, {{1, 1}, 2, 0}, {{0, 1}, 3, 0.25}, {{5, 5}, 7, 0}};
  TransformObjectHandle(polygon, Translation(1, 2));
  const std::vector<standin::Vertex>& after = Object(polygon).vertices;
  const double expected[][4] = {{1, 2, 0, 0}, {2, 2, 1, 0}, {2, 3, 2, 0}, {1, 3, 3, 0.25}, {5, 5, 7, 0}};
  for (std::size_t i = 0; i < after.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(after[i].point.x, expected[i][0]);
    EXPECT_EQ(after[i].point.y, expected[i][1]);
    EXPECT_EQ(after[i].kind, expected[i][2]) << "a vertex of a kind no setter writes is left as it was";
    EXPECT_EQ(after[i].radius, expected[i][3]);
  }
}

TEST_F(TransformationTest, PointsOfLociOriginShapesAnd3DVertexListsAreTransformed) {
  const HostHandle locus3D = NewObject(Type::kLocus3D, ActiveLayer());
  Object(locus3D).start = standin::Point{1, 0};
  Object(locus3D).z = 4;
  const HostHandle origin = NewObject(kOriginShape, ActiveLayer());
  Object(origin).start = standin::Point{2, 0};
  const HostHandle list = NewObject(k3DVertexList, ActiveLayer());
  vertices3D[list] = {{1, 0, 1}, {0, 1, 2}};

  PNTransformMatrix m = Rotation(90, 0, 0);
  // Entry 11 carries the z offset, as the results show: z values 4, 1 and 2 become 14, 11 and 12
  // while the plane turns by 90 degrees.
  m.m[11] = 10;
  for (const HostHandle object : {locus3D, origin, list}) TransformObjectHandle(object, m);

  EXPECT_NEAR(Object(locus3D).start.x, 0, kNear);
  EXPECT_NEAR(Object(locus3D).start.y, 1, kNear);
  EXPECT_EQ(Object(locus3D).z, 14);
  EXPECT_NEAR(Object(origin).start.x, 0, kNear);
  EXPECT_NEAR(Object(origin).start.y, 2, kNear);
  // Only the origin shape records a turn, with operation 870 and 90 degrees.
  ASSERT_EQ(turns.size(), 1u);
  EXPECT_EQ(turns[0].operation, 870);
  EXPECT_NEAR(turns[0].angle, 90, kNear);
  EXPECT_NEAR(vertices3D[list][0].x, 0, kNear);
  EXPECT_NEAR(vertices3D[list][0].y, 1, kNear);
  EXPECT_EQ(vertices3D[list][0].z, 11);
  EXPECT_NEAR(vertices3D[list][1].x, -1, kNear);
  EXPECT_NEAR(vertices3D[list][1].y, 0, kNear);
  EXPECT_EQ(vertices3D[list][1].z, 12);
}

TEST_F(TransformationTest, ObjectsPlacedByAMatrixGetTheTransformAfterTheirPlacementOthersNothing) {
  // These types compose the transform after their placement, so Rotation(90) followed by the
  // offset (1, 2) reads back as Rotation(90, 1, 2).
  for (const int16_t type : {15, 24, 34, 38, 86}) {
    SCOPED_TRACE(type);
    const HostHandle object = NewObject(type, ActiveLayer());
    Object(object).matrix = ToHost(Rotation(90));
    TransformObjectHandle(object, Translation(1, 2));
    ExpectMatrixNear(Object(object).matrix, Rotation(90, 1, 2));
  }
  host_.Recorder().Clear();
  // These types, made without a parent, keep the identity matrix, and with the recorder cleared
  // beforehand no service call at all is seen.
  for (const int16_t type : {16, 31, 47, 99}) {
    SCOPED_TRACE(type);
    const HostHandle object = NewObject(type, nullptr);
    TransformObjectHandle(object, Translation(1, 2));
    ExpectMatrixNear(Object(object).matrix, PNTransformMatrix());
  }
  EXPECT_THAT(ServiceNumbersCalled(), IsEmpty());
}

}  // namespace
}  // namespace objects_test
