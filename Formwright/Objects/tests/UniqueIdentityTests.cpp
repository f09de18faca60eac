// A control object among its siblings: what its load collects from the layer, and the
// name, ID and UUID its normalising makes unique there.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "Formwright/ControlData/CControlData.h"
#include "Formwright/ControlData/ControlParameters.h"
#include "Formwright/Objects/CFWControlObj.h"
#include "Formwright/Objects/LinkObject.h"
#include "Formwright/Objects/tests/LayerOfControlsFixture.h"
#include "PNFC/Objects/PNLine2DObj.h"
#include "PNFC/Objects/PNParametricObj.h"
#include "planora/contract/Services.h"
#include "planora/standin/DrawingServices.h"

namespace objects_test {
namespace {

using namespace Formwright;
using model_test::Str;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

struct IdentityCase {
  const char* title;
  std::vector<SPlacedControl> siblings;
  SPlacedControl control;
  std::string name;
  int32_t id;
  std::vector<int32_t> siblingIDs;
  std::string uuid;
};

void PrintTo(const IdentityCase& c, std::ostream* out) { *out << c.title; }

class UniqueIdentityTest : public LayerOfControlsTest, public ::testing::WithParamInterface<IdentityCase> {
 protected:
  // Places the case's siblings and control, with settings or as a control of a type no
  // class serves, then loads and saves the control.
  void ExpectMadeUnique(const IdentityCase& c, bool withSettings) {
    std::vector<Planora::HostHandle> siblings;
    for (const SPlacedControl& sibling : c.siblings) siblings.push_back(PlaceControl(sibling));
    SPlacedControl placed = c.control;
    if (!withSettings) placed.type = "kNoSuchType";
    const Planora::HostHandle control = PlaceControl(placed);
    SetParameter(control, kParamLabel, model_test::Text("As read"));

    CFWControlObj object(control);
    ASSERT_TRUE(object.Load());
    ASSERT_EQ(object.GetControlData() != nullptr, withSettings);
    object.Save();

    EXPECT_EQ(TextOf(control, kParamCtrlName), c.name);
    EXPECT_EQ(IntegerOf(control, kParamCtrlID), c.id);
    EXPECT_EQ(TextOf(control, kParamUUID), c.uuid);
    EXPECT_EQ(TextOf(control, kParamType), placed.type);
    EXPECT_EQ(TextOf(control, kParamLabel), "As read");
    std::vector<int32_t> siblingIDs;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
      siblingIDs.push_back(IntegerOf(siblings[i], kParamCtrlID));
      EXPECT_EQ(TextOf(siblings[i], kParamCtrlName), c.siblings[i].name) << "a sibling's name never changes";
      EXPECT_EQ(TextOf(siblings[i], kParamUUID), c.siblings[i].uuid) << "a sibling's UUID never changes";
    }
    EXPECT_EQ(siblingIDs, c.siblingIDs);
  }
};

TEST_P(UniqueIdentityTest, LoadMakesTheControlUniqueAndSaveStoresIt) { ExpectMadeUnique(GetParam(), true); }

// A control of a type no class serves has no settings, and is made unique all the same,
// by the same rules, through its record; nothing else of its record changes.
class UnknownTypeIdentityTest : public UniqueIdentityTest {};

TEST_P(UnknownTypeIdentityTest, LoadMakesTheControlUniqueAndSaveStoresIt) { ExpectMadeUnique(GetParam(), false); }

// The unique rules, with and without settings.
std::vector<IdentityCase> IdentityCases() {
  return {
      IdentityCase{"NameFree", {{"Other", 4, "{B}"}}, {"Btn", 5, "{A}"}, "Btn", 5, {4}, "{A}"},
      // Btn1, taken ignoring case, comes before Btn: each new name is checked against every sibling again.
      IdentityCase{
          "NameTakenTwice", {{"btn1", 4, "{B}"}, {"Btn", 5, "{C}"}}, {"Btn", 6, "{A}"}, "Btn2", 6, {4, 5}, "{A}"},
      IdentityCase{"NameTakenInOtherCaseKeepsOwnCase", {{"OK", 4, "{B}"}}, {"ok", 5, "{A}"}, "ok1", 5, {4}, "{A}"},
      // A name is never a format: "%s" and "%n" stay plain text.
      IdentityCase{"PercentSIsPlainText", {{"%s", 4, "{B}"}}, {"%s", 5, "{A}"}, "%s1", 5, {4}, "{A}"},
      IdentityCase{"PercentNIsPlainText",
                   {{"%n%s", 4, "{B}"}, {"%N%S1", 5, "{C}"}},
                   {"%n%s", 6, "{A}"},
                   "%n%s2",
                   6,
                   {4, 5},
                   "{A}"},
      IdentityCase{"NewIDFollowsLargest", {{"a", 4, "{B}"}, {"b", 7, "{C}"}}, {"c", 0, "{A}"}, "c", 8, {4, 7}, "{A}"},
      IdentityCase{"NewIDAlone", {}, {"c", 0, "{A}"}, "c", 4, {}, "{A}"},
      // The largest in signed order: a negative ID is not.
      IdentityCase{
          "NewIDFollowsTheLargestSigned", {{"a", -5, "{B}"}, {"b", 7, "{C}"}}, {"c", 0, "{A}"}, "c", 8, {-5, 7}, "{A}"},
      // No ID follows the largest there is: the first free one instead.
      IdentityCase{"NewIDBesideTheLargestThereIs",
                   {{"a", 4, "{B}"}, {"b", 2147483647, "{C}"}},
                   {"c", 0, "{A}"},
                   "c",
                   5,
                   {4, 2147483647},
                   "{A}"},
      IdentityCase{"NewIDNeverBelow4", {{"a", 1, "{B}"}, {"b", 2, "{C}"}}, {"c", 0, "{A}"}, "c", 4, {1, 2}, "{A}"},
      // The control keeps a taken ID; every sibling from it on moves up by one.
      IdentityCase{"TakenIDMovesSiblingsUp",
                   {{"a", 3, "{B}"}, {"b", 5, "{C}"}, {"d", 6, "{D}"}},
                   {"c", 5, "{A}"},
                   "c",
                   5,
                   {3, 6, 7},
                   "{A}"},
      // IDs are signed: a negative one lies below, and is not moved by a control taking 5.
      IdentityCase{"NegativeIDLiesBelowTheMovedOnes",
                   {{"a", -5, "{B}"}, {"b", 5, "{C}"}},
                   {"c", 5, "{A}"},
                   "c",
                   5,
                   {-5, 6},
                   "{A}"},
      // A new control never follows the largest ID past 32767: the first free ID instead.
      IdentityCase{"NewIDBesideTheLastAControlCanTake",
                   {{"a", 4, "{B}"}, {"b", 32767, "{C}"}},
                   {"c", 0, "{A}"},
                   "c",
                   5,
                   {4, 32767},
                   "{A}"},
      IdentityCase{"NewIDBesideOnePastTheLast",
                   {{"a", 4, "{B}"}, {"b", 40000, "{C}"}},
                   {"c", 0, "{A}"},
                   "c",
                   5,
                   {4, 40000},
                   "{A}"},
      // No ID moves past 32767, the last a control can take: one that would takes the
      // first free ID from 4 (beside the control's own, which it keeps), and IDs
      // already past it stay where they are.
      IdentityCase{"TheIDAtTheLastTakesTheFirstFreeID",
                   {{"a", 4, "{B}"}, {"b", 32766, "{C}"}, {"d", 32767, "{D}"}},
                   {"c", 32766, "{A}"},
                   "c",
                   32766,
                   {4, 32767, 5},
                   "{A}"},
      IdentityCase{"IDsPastTheLastStay",
                   {{"a", 5, "{B}"}, {"b", 32767, "{C}"}, {"d", 40000, "{D}"}},
                   {"c", 5, "{A}"},
                   "c",
                   5,
                   {6, 4, 40000},
                   "{A}"},
      // The free ID is looked for once the others moved up: not 6, where b lands.
      IdentityCase{"TheFreeIDIsOneNoneMovesOnto",
                   {{"t", 32767, "{B}"}, {"a", 4, "{C}"}, {"b", 5, "{D}"}},
                   {"c", 5, "{A}"},
                   "c",
                   5,
                   {7, 4, 6},
                   "{A}"},
      IdentityCase{"SeveralAtTheLastTakeFreeIDsInLayerOrder",
                   {{"a", 32767, "{B}"}, {"b", 32767, "{C}"}, {"d", 4, "{D}"}},
                   {"c", 32767, "{A}"},
                   "c",
                   32767,
                   {5, 6, 4},
                   "{A}"},
      // Past 32767 a clash moves no ID further past it: the sibling that shares the
      // control's ID takes the first free one, and the others stay.
      IdentityCase{"PastTheLastOnlyTheSiblingSharingTheIDMakesWay",
                   {{"a", 4, "{B}"}, {"b", 2147483646, "{C}"}, {"d", 2147483647, "{D}"}},
                   {"c", 2147483646, "{A}"},
                   "c",
                   2147483646,
                   {4, 5, 2147483647},
                   "{A}"},
      // A clash among negative IDs moves the negative ones alone, from that ID up to -1;
      // one that would reach 0, the mark of a new control, takes the first free ID from 4.
      IdentityCase{"NegativeClashMovesNoPositiveID",
                   {{"a", 4, "{B}"}, {"b", 5, "{C}"}, {"d", 6, "{D}"}, {"e", -1, "{E}"}},
                   {"c", -1, "{A}"},
                   "c",
                   -1,
                   {4, 5, 6, 7},
                   "{A}"},
      IdentityCase{"NegativeClashMovesTheNegativeIDsUpToMinusOne",
                   {{"a", -3, "{B}"}, {"b", -2, "{C}"}, {"d", -1, "{D}"}, {"e", 4, "{E}"}, {"f", 10, "{F}"}},
                   {"c", -3, "{A}"},
                   "c",
                   -3,
                   {-2, -1, 5, 4, 10},
                   "{A}"},
      // Each in the layer's order takes the first ID that no control holds by then.
      IdentityCase{"IDsThatWouldReachZeroTakeFreeIDsInLayerOrder",
                   {{"a", -1, "{B}"}, {"b", 4, "{C}"}, {"d", -1, "{D}"}, {"e", 6, "{E}"}},
                   {"c", -1, "{A}"},
                   "c",
                   -1,
                   {5, 4, 7, 6},
                   "{A}"},
      // Below the clash nothing moves, and neither does a stored ID of 0 to 3, which its
      // own control raises.
      IdentityCase{"NegativeClashLeavesLowerAndSmallIDs",
                   {{"a", -5, "{B}"}, {"b", 2, "{C}"}, {"d", -2, "{D}"}},
                   {"c", -2, "{A}"},
                   "c",
                   -2,
                   {-5, 2, -1},
                   "{A}"},
      IdentityCase{"ClashOnTheSmallestID",
                   {{"a", INT32_MIN, "{B}"}, {"b", -1, "{C}"}},
                   {"c", INT32_MIN, "{A}"},
                   "c",
                   INT32_MIN,
                   {INT32_MIN + 1, 4},
                   "{A}"},
      IdentityCase{
          "FreeIDLeavesSiblings", {{"a", 3, "{B}"}, {"b", 10, "{C}"}}, {"c", 9, "{A}"}, "c", 9, {3, 10}, "{A}"},
      // 1 to 3 stand for the dialog's own items: raised to 4, which is then made free.
      IdentityCase{
          "SmallIDIsRaisedToFour", {{"a", 4, "{B}"}, {"b", 9, "{C}"}}, {"c", 2, "{A}"}, "c", 4, {5, 10}, "{A}"},
      IdentityCase{
          "UUIDTakenIgnoringCaseIsRenewed", {{"a", 4, "{ab-CD}"}}, {"c", 5, "{AB-cd}"}, "c", 5, {4}, NewUUID(1)},
      IdentityCase{"EmptyUUIDIsFilled", {{"a", 4, "{B}"}}, {"c", 5, ""}, "c", 5, {4}, NewUUID(1)}};
}

INSTANTIATE_TEST_SUITE_P(Cases, UniqueIdentityTest, ::testing::ValuesIn(IdentityCases()),
                         [](const ::testing::TestParamInfo<IdentityCase>& info) {
                           return std::string(info.param.title);
                         });

INSTANTIATE_TEST_SUITE_P(Cases, UnknownTypeIdentityTest, ::testing::ValuesIn(IdentityCases()),
                         [](const ::testing::TestParamInfo<IdentityCase>& info) {
                           return std::string(info.param.title);
                         });

// Made unique, a control without settings writes nothing but what changed: a control
// already unique on the layer keeps its record byte for byte, its placement off whole
// units included.
TEST_F(UniqueIdentityTest, AnUnknownTypeAlreadyUniqueWritesNothing) {
  PlaceControl({"a", 4, "{B}"});
  const Planora::HostHandle control = PlaceControl({"odd", 5, "{A}", 10.5, -3.25, 40, 20, "kNoSuchType"});
  host_.Recorder().Clear();

  CFWControlObj object(control);
  EXPECT_THAT(WritesOf(control,
                       [&] {
                         object.Load();
                         object.Save();
                       }),
              IsEmpty());
  EXPECT_THAT(CallsOf(Planora::Services::SetEntityMatrix::kNumber), IsEmpty());
  EXPECT_DOUBLE_EQ(host_.Drawing().Content().Find(control)->matrix.offset[0], 10.5);
}

TEST_F(UniqueIdentityTest, OfTwoCopiesTheOneLoadedFirstGetsANewUUID) {
  const Planora::HostHandle original = PlaceControl({"a", 4, "{COPY}"});
  const Planora::HostHandle copy = PlaceControl({"b", 5, "{copy}"});

  CFWControlObj first(copy);
  first.Load();
  first.Save();
  CFWControlObj second(original);
  second.Load();
  second.Save();

  EXPECT_EQ(TextOf(copy, kParamUUID), NewUUID(1));
  EXPECT_EQ(TextOf(original, kParamUUID), "{COPY}");
}

// Layers drawn at random, with positive IDs of their own and negative ones that clash
// often. Each control normalised once, in the layer's order, as an import regenerates
// what it made: then no two controls share an ID, none holds 0 to 3, and every
// positive ID is where it was.
TEST_F(UniqueIdentityTest, NegativeClashesLeaveEveryIDItsOwnAndThePositiveOnesWhereTheyWere) {
  const int32_t negativeIDs[] = {INT32_MIN, INT32_MIN + 1, -3, -2, -1, -1};
  for (unsigned seed = 1; seed <= 30; ++seed) {
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    standin::ResetDrawing(host_);
    std::mt19937 random(seed);
    std::vector<int32_t> positiveIDs = {4, 5, 6, 9, 2147483647};
    std::shuffle(positiveIDs.begin(), positiveIDs.end(), random);
    const std::size_t count = 4 + random() % 8;
    std::vector<std::string> names;
    std::vector<int32_t> stored;
    for (std::size_t i = 0; i < count; ++i) {
      names.push_back("c" + std::to_string(i));
      const bool positive = !positiveIDs.empty() && random() % 3 == 0;
      stored.push_back(positive ? positiveIDs.back() : negativeIDs[random() % std::size(negativeIDs)]);
      if (positive) positiveIDs.pop_back();
    }
    std::vector<Planora::HostHandle> controls;
    for (std::size_t i = 0; i < count; ++i) controls.push_back(PlaceControl({names[i].c_str(), stored[i], ""}));

    for (const Planora::HostHandle control : controls) {
      CFWControlObj object(control);
      ASSERT_TRUE(object.Load());
      object.Save();
    }

    std::set<int32_t> IDs;
    for (std::size_t i = 0; i < count; ++i) {
      const int32_t ID = IntegerOf(controls[i], kParamCtrlID);
      EXPECT_TRUE(IDs.insert(ID).second) << names[i] << " shares ID " << ID;
      EXPECT_FALSE(ID >= 0 && ID < 4) << names[i] << " holds " << ID;
      if (stored[i] > 0) {
        EXPECT_EQ(ID, stored[i]) << names[i] << " held a positive ID";
      }
    }
  }
}

// A layer whose controls are each normalised once, in the layer's order, as an import
// regenerates what it made: the IDs they end with.
struct LayerOrderCase {
  const char* title;
  std::vector<int32_t> stored;
  std::vector<int32_t> normalised;
};

void PrintTo(const LayerOrderCase& c, std::ostream* out) { *out << c.title; }

class NormalisedInLayerOrderTest : public LayerOfControlsTest, public ::testing::WithParamInterface<LayerOrderCase> {};

TEST_P(NormalisedInLayerOrderTest, EachControlEndsWithItsID) {
  std::vector<Planora::HostHandle> controls;
  for (std::size_t i = 0; i < GetParam().stored.size(); ++i) {
    const std::string name = "c" + std::to_string(i);
    const std::string uuid = "{" + name + "}";
    controls.push_back(PlaceControl({name.c_str(), GetParam().stored[i], uuid.c_str()}));
  }
  for (const Planora::HostHandle control : controls) {
    CFWControlObj object(control);
    ASSERT_TRUE(object.Load());
    object.Save();
  }
  std::vector<int32_t> IDs;
  for (const Planora::HostHandle control : controls) IDs.push_back(IntegerOf(control, kParamCtrlID));
  EXPECT_EQ(IDs, GetParam().normalised);
}

INSTANTIATE_TEST_SUITE_P(
    Layers, NormalisedInLayerOrderTest,
    ::testing::Values(
        // The clash among the negative IDs moves -2 up to -1, and no further: the new
        // control's 0 stays, so it takes the ID after the largest, and 4 and 5 stay.
        LayerOrderCase{"ANegativeClashLeavesANewControlsZero", {-2, -2, 0, 4, 5}, {-2, -1, 6, 4, 5}},
        // The same with 4 free: the new control takes the ID after the largest, not the
        // first free one.
        LayerOrderCase{"ANewControlBesideANegativeClashFollowsTheLargest", {-2, -2, 0, 5, 6}, {-2, -1, 7, 5, 6}}),
    [](const ::testing::TestParamInfo<LayerOrderCase>& info) { return std::string(info.param.title); });

// A link object as a fixture lays it down.
Planora::HostHandle PlaceLink(const char* source, const char* target, int32_t kind) {
  PNFC::PNObjects::PNParametricObj link(TXString(kLinkObjectKind), PNFC::Math::PNPoint2D(0, 0), 0);
  link.SetParameterString(kLinkParamSourceUUID, TXString(source));
  link.SetParameterString(kLinkParamTargetUUID, TXString(target));
  link.SetParameterLong(kLinkParamKind, kind);
  return link.GetHandle();
}

TEST_F(UniqueIdentityTest, LoadCollectsSiblingsAndLinksInLayerOrder) {
  const Planora::HostHandle first = PlaceControl({"a", 4, "{A}"});
  const Planora::HostHandle rightLink = PlaceLink("{me}", "{A}", 0);
  const Planora::HostHandle self = PlaceControl({"self", 5, "{ME}"});
  const Planora::HostHandle line = PNFC::PNObjects::PNLine2DObj(0, 0, 10, 10).GetHandle();
  const Planora::HostHandle bottomLink = PlaceLink("{Me}", "{B}", 1);
  const Planora::HostHandle oddKindLink = PlaceLink("{ME}", "{B}", 7);
  const Planora::HostHandle incoming = PlaceLink("{A}", "{mE}", 0);
  const Planora::HostHandle loop = PlaceLink("{ME}", "{ME}", 0);
  PlaceLink("{A}", "{B}", 0);
  PlaceLink("", "", 0);
  const Planora::HostHandle second = PlaceControl({"b", 6, "{B}"});
  ASSERT_NE(line, nullptr);

  CFWControlObj object(self);
  object.Load();

  EXPECT_THAT(object.GetSiblings(), ElementsAre(first, second));
  EXPECT_THAT(object.GetRightLinks(), ElementsAre(rightLink, loop));
  EXPECT_THAT(object.GetBottomLinks(), ElementsAre(bottomLink, oddKindLink));
  EXPECT_THAT(object.GetIncomingLinks(), ElementsAre(incoming));
}

TEST_F(UniqueIdentityTest, AControlWithoutUUIDOwnsNoLinkWithoutOne) {
  const Planora::HostHandle self = PlaceControl({"self", 5, ""});
  PlaceLink("", "", 0);
  PlaceLink("", "", 1);

  CFWControlObj object(self);
  object.Load();

  EXPECT_THAT(object.GetRightLinks(), IsEmpty());
  EXPECT_THAT(object.GetBottomLinks(), IsEmpty());
  EXPECT_THAT(object.GetIncomingLinks(), IsEmpty());
}

TEST_F(UniqueIdentityTest, AControlOnNoLayerHasNoSiblingsAndKeepsItsLinksAlone) {
  PlaceControl({"Btn", 4, "{B}"});
  const Planora::HostHandle loose = PlaceControl({"Btn", 0, "{A}"});
  SetParameter(loose, kParamRightLinkX, 500.0);
  host_.Drawing().Content().Detach(loose);

  CFWControlObj object(loose);
  ASSERT_TRUE(object.Load());
  object.UpdateLinks();

  EXPECT_THAT(object.GetSiblings(), IsEmpty());
  EXPECT_EQ(Str(object.GetControlData()->name), "Btn") << "no sibling to be unique among";
  EXPECT_EQ(object.GetControlData()->ID, 4u);
  EXPECT_EQ(object.GetControlData()->rightLinkEnd.x, 500.0) << "links are not maintained off a layer";
}

// Loading a control snaps every sibling, as loading the sibling's own settings would;
// one already unrotated on whole units at z 0 is left unwritten, and a control without
// settings snaps none.
TEST_F(UniqueIdentityTest, LoadingSnapsTheSiblingsAndWritesOnlyThoseOffTheGrid) {
  const Planora::HostHandle offGrid = PlaceControl({"a", 4, "{A}"});
  const Planora::HostHandle onGrid = PlaceControl({"b", 5, "{B}", 30, -40});
  const Planora::HostHandle raised = PlaceControl({"c", 6, "{C}", 60, -80});
  const Planora::HostHandle typeless = PlaceControl({"d", 7, "{D}"});
  SetParameter(typeless, kParamType, model_test::Text("kNoSuchType"));
  const Planora::HostHandle self = PlaceControl({"self", 8, "{ME}"});
  Planora::HostMatrix& turned = host_.Drawing().Content().Find(offGrid)->matrix;
  turned = Planora::HostMatrix{{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}, {10.7, -3.2, 2}};
  // A placement as a snap leaves it; the stand-in places a new object with a -0 in its
  // turn, which a snap writes as +0.
  host_.Drawing().Content().Find(onGrid)->matrix = Planora::HostMatrix{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {30, -40, 0}};
  host_.Drawing().Content().Find(raised)->matrix =
      Planora::HostMatrix{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {60, -80, -0.0}};

  CFWControlObj typelessControl(typeless);
  typelessControl.Load();
  EXPECT_DOUBLE_EQ(host_.Drawing().Content().Find(offGrid)->matrix.offset[0], 10.7) << "no settings, no snapping";

  host_.Recorder().Clear();
  CFWControlObj object(self);
  object.Load();

  const Planora::HostMatrix snapped{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {10, -3, 0}};
  EXPECT_EQ(std::memcmp(&host_.Drawing().Content().Find(offGrid)->matrix, &snapped, sizeof snapped), 0);
  // Snapping writes a z of +0, so a -0 counts as off the grid.
  EXPECT_FALSE(std::signbit(host_.Drawing().Content().Find(raised)->matrix.offset[2]));
  std::vector<Planora::HostHandle> written;
  for (const standin::RecordedCall& call : CallsOf(Planora::Services::SetEntityMatrix::kNumber))
    written.push_back(const_cast<Planora::HostHandle>(std::get<const void*>(call.arguments.at(0))));
  EXPECT_THAT(written, ::testing::UnorderedElementsAre(offGrid, raised, typeless, self))
      << "the control itself is snapped by its own load; " << onGrid << " lay on the grid already";
}

TEST_F(UniqueIdentityTest, AnUnknownTypeLoadsWithoutSettings) {
  const Planora::HostHandle control = PlaceControl({"Btn", 4, "{A}"});
  SetParameter(control, kParamType, model_test::Text("kNoSuchType"));

  CFWControlObj object(control);
  EXPECT_TRUE(object.Load());
  EXPECT_EQ(object.GetControlData(), nullptr);
  EXPECT_FALSE(object.IsGroup());
  EXPECT_FALSE(object.Save());
  object.UpdateLinks();
  EXPECT_EQ(TextOf(control, kParamUUID), "{A}");
}

}  // namespace
}  // namespace objects_test
