// Typed wrappers check the Planora type of the handle they are built on, and the
// creating constructors raise when Planora makes no object.

#include <cstring>
#include <functional>
#include <set>

#include "PNFC/Objects/PNArcObj.h"
#include "PNFC/Objects/PNBadObjectTypeException.h"
#include "PNFC/Objects/PNCannotCreateObjectException.h"
#include "PNFC/Objects/PNGroupObj.h"
#include "PNFC/Objects/PNLayerObj.h"
#include "PNFC/Objects/PNLine2DObj.h"
#include "PNFC/Objects/PNLocus2DObj.h"
#include "PNFC/Objects/PNLocus3DObj.h"
#include "PNFC/Objects/PNParametricObj.h"
#include "PNFC/Objects/PNPolygon2DObj.h"
#include "PNFC/Objects/PNRecordFormatObj.h"
#include "PNFC/Objects/PNRecordObj.h"
#include "PNFC/Objects/tests/ObjectsFixture.h"
#include "planora/contract/Services.h"

namespace objects_test {
namespace {

using namespace PNFC::PNObjects;
namespace Svc = Planora::Services;

// Every type code the framework tests, and two it does not know.
const std::vector<int16_t> kTypeCodes = {1,  2,  3,  4,  5,  6,  9,  10, 11, 13, 15, 16, 17,
                                         21, 24, 25, 31, 34, 38, 40, 47, 48, 84, 86, 99};

// build constructs the wrapper on a handle and returns the handle it kept, and accepted lists the
// type codes it must take.
struct WrapperCase {
  const char* name;
  std::function<HostHandle(HostHandle)> build;
  std::set<int16_t> accepted;  // empty: every type
};

// Turns a wrapper type into a builder, so one table can drive every wrapper through the same
// calls.
template <class Wrapper>
std::function<HostHandle(HostHandle)> Builder() {
  return [](HostHandle handle) { return Wrapper(handle).GetHandle(); };
}

// Built once, the table lists for each wrapper the codes it must accept; the two with empty sets
// accept every code in kTypeCodes.
const std::vector<WrapperCase>& WrapperCases() {
  static const std::vector<WrapperCase> cases = {
      {"PNGroupObj", Builder<PNGroupObj>(), {11, 15, 16, 24, 31, 84, 86}},
      {"PNLayerObj", Builder<PNLayerObj>(), {31}},
      {"PNPolygon2DObj", Builder<PNPolygon2DObj>(), {3, 5, 21}},
      {"PNArcObj", Builder<PNArcObj>(), {6}},
      {"PNRecordFormatObj", Builder<PNRecordFormatObj>(), {47}},
      {"PNRecordObj", Builder<PNRecordObj>(), {48}},
      {"PNLocus2DObj", Builder<PNLocus2DObj>(), {17}},
      {"PNLocus3DObj", Builder<PNLocus3DObj>(), {9}},
      {"PNLine2DObj", Builder<PNLine2DObj>(), {}},
      {"PNParametricObj", Builder<PNParametricObj>(), {}},
  };
  return cases;
}

// Every wrapper meets a fresh, parentless object of every code. An accepted type must keep its
// handle unchanged, and any other must raise.
TEST_F(ObjectsTest, TypedWrappersAcceptTheirTypesAndRaiseForEveryOther) {
  for (const WrapperCase& wrapper : WrapperCases()) {
    for (const int16_t type : kTypeCodes) {
      SCOPED_TRACE(std::string(wrapper.name) + " on type " + std::to_string(type));
      const HostHandle object = NewObject(type, nullptr);
      const bool accepted = wrapper.accepted.empty() || wrapper.accepted.count(type) != 0;
      if (accepted) {
        EXPECT_EQ(wrapper.build(object), object);
        continue;
      }
      try {
        // The wrapper is built only to see whether it raises; its handle is not needed.
        wrapper.build(object);
        ADD_FAILURE() << "no exception";
      } catch (const PNBadObjectTypeException& raised) {
        // A copy keeps what it copies: the code and the very same message.
        const PNFC::PNException copy(raised);
        EXPECT_EQ(copy.GetCode(), 0);
        EXPECT_STREQ(copy.GetMessage(), "bad handle type when creating");
      }
    }
  }
}

// RequireObjectType lets a null handle pass, so every wrapper builds on null and keeps null.
TEST_F(ObjectsTest, AWrapperOfNoObjectIsBuiltWithoutRaising) {
  for (const WrapperCase& wrapper : WrapperCases()) {
    SCOPED_TRACE(wrapper.name);
    EXPECT_EQ(wrapper.build(nullptr), nullptr);
  }
}

// The default polygon, the four-coordinate line and the centre-and-radius circle are appended to
// the active layer in creation order.
TEST_F(ObjectsTest, NewShapesGoToTheActiveLayerWithTheirGeometry) {
  const PNPolygon2DObj polygon;
  const PNLine2DObj line(1, 2, 3, 4);
  const PNArcObj circle(PNFC::Math::PNPoint2D(10, 20), 5);

  EXPECT_THAT(Object(ActiveLayer()).members,
              ::testing::ElementsAre(polygon.GetHandle(), line.GetHandle(), circle.GetHandle()));
  EXPECT_EQ(Object(polygon.GetHandle()).type, standin::ObjectType::kPolygon);
  EXPECT_TRUE(Object(polygon.GetHandle()).vertices.empty());
  const standin::DrawingObject& made = Object(line.GetHandle());
  EXPECT_EQ(made.start.x, 1);
  EXPECT_EQ(made.start.y, 2);
  EXPECT_EQ(made.end.x, 3);
  EXPECT_EQ(made.end.y, 4);
  // The circle reaches Planora as one CreateArc call whose arguments 1 and 2 are a start of 0 and
  // a sweep of 360.
  ASSERT_EQ(CallsOf(Svc::CreateArc::kNumber).size(), 1u);
  const std::vector<standin::RecordedValue> arguments = CallsOf(Svc::CreateArc::kNumber)[0].arguments;
  EXPECT_EQ(std::get<double>(arguments[1]), 0.0);
  EXPECT_EQ(std::get<double>(arguments[2]), 360.0);
}

// The box the replacement CreateArc service last received.
Planora::HostRect gCircleBox{};

HostHandle PN_CDECL KeepCircleBox(const Planora::HostRect* bounds, double, double) {
  gCircleBox = *bounds;
  return standin::Host::Current().Drawing().Content().NewObject(standin::ObjectType::kArc).handle;
}

// Centre (10, 20) with radius 5 gives top 25, left 5, bottom 15 and right 15, and radius -5 must
// give the same box.
TEST_F(ObjectsTest, ACircleGoesToPlanoraAsAValidBoxWhateverTheRadiusSign) {
  host_.SetService(Svc::CreateArc::kNumber, reinterpret_cast<void*>(&KeepCircleBox));
  for (const double radius : {5.0, -5.0}) {
    SCOPED_TRACE(radius);
    // The box is cleared for each radius, so a stale box from the first pass cannot satisfy the
    // second.
    gCircleBox = {};
    PNArcObj(PNFC::Math::PNPoint2D(10, 20), radius);
    EXPECT_EQ(gCircleBox.top, 25);
    EXPECT_EQ(gCircleBox.left, 5);
    EXPECT_EQ(gCircleBox.bottom, 15);
    EXPECT_EQ(gCircleBox.right, 15);
  }
}

// Without their create services, the polygon and the arc raise PNCannotCreateObjectException with
// code 0, while the line keeps a null handle and adds nothing to the layer.
TEST_F(ObjectsTest, APolygonOrCircleThatPlanoraCannotMakeRaisesButALineDoesNot) {
  host_.RemoveService(Svc::CreatePolygon::kNumber);
  host_.RemoveService(Svc::CreateArc::kNumber);
  host_.RemoveService(Svc::CreateLine::kNumber);

  try {
    PNPolygon2DObj polygon;
    ADD_FAILURE() << "no exception for the polygon";
  } catch (const PNCannotCreateObjectException& raised) {
    EXPECT_EQ(raised.GetCode(), 0);
    EXPECT_STREQ(raised.GetMessage(), "cannot create polygon2D");
  }
  try {
    PNArcObj arc(PNFC::Math::PNPoint2D(0, 0), 1);
    ADD_FAILURE() << "no exception for the arc";
  } catch (const PNCannotCreateObjectException& raised) {
    EXPECT_EQ(raised.GetCode(), 0);
    EXPECT_STREQ(raised.GetMessage(), "cannot create arc");
  }
  const PNLine2DObj line(0, 0, 1, 1);
  EXPECT_EQ(line.GetHandle(), nullptr);
  EXPECT_TRUE(Object(ActiveLayer()).members.empty());
}

}  // namespace
}  // namespace objects_test
