// Arranging a layer's controls from their links, and numbering them in tree order:
// places, container sizes, link points and the column of unlinked controls as they
// reach the objects, and what Planora is asked to do around it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "Formwright/ControlData/ControlParameters.h"
#include "Formwright/Objects/tests/LayerOfControlsFixture.h"
#include "PNFC/Math/PNPoint3D.h"
#include "PNFC/Math/PNTransformMatrix.h"
#include "PNFC/Objects/ObjectFunctions.h"
#include "PNFC/Objects/PNObject.h"
#include "Source/CControlArranger.h"
#include "planora/contract/Services.h"
#include "planora/standin/ObjectCopies.h"

namespace {

using namespace Formwright;
using objects_test::SPlacedControl;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
namespace Svc = Planora::Services;

struct SPlace {
  double x;
  double y;
  bool operator==(const SPlace&) const = default;
};
std::ostream& operator<<(std::ostream& out, const SPlace& place) {
  return out << "(" << place.x << ", " << place.y << ")";
}

// The link points and group size a control's parameters hold: right x, y, bottom x, y, group x, y.
using LinkParameters = std::vector<double>;

standin::ServiceRecorder* gRecorder = nullptr;

// The stand-in keeps no trace of a redraw's rectangle; these keep its four values.
void PN_CDECL RecordInvalidate(Planora::HostRect* area) {
  gRecorder->Add({Svc::InvalidateRect::kNumber, {area->top, area->left, area->bottom, area->right}});
}
void PN_CDECL RecordRedraw(Planora::HostRect* area) {
  gRecorder->Add({Svc::RedrawRect::kNumber, {area->top, area->left, area->bottom, area->right}});
}

class ControlArrangerTest : public objects_test::LayerOfControlsTest {
 protected:
  void SetUp() override {
    LayerOfControlsTest::SetUp();
    gRecorder = &host_.Recorder();
    host_.SetService(Svc::InvalidateRect::kNumber, reinterpret_cast<void*>(&RecordInvalidate));
    host_.SetService(Svc::RedrawRect::kNumber, reinterpret_cast<void*>(&RecordRedraw));
  }
  void TearDown() override {
    gRecorder = nullptr;
    LayerOfControlsTest::TearDown();
  }

  // Places the controls and keeps their handles by name.
  void Place(std::initializer_list<SPlacedControl> controls) {
    for (const SPlacedControl& control : controls) handles_[control.name] = PlaceControl(control);
  }
  void SetOffsets(const char* name, const char* horz, const char* vert) {
    SetParameter(handles_.at(name), kParamHorzOffset, model_test::Text(horz));
    SetParameter(handles_.at(name), kParamVertOffset, model_test::Text(vert));
  }

  void Arrange() {
    host_.Recorder().Clear();
    CControlArranger arranger(PNFC::PNObjects::GetActiveLayer());
    arranger.Arrange();
  }
  void Renumber(int32_t firstID) {
    host_.Recorder().Clear();
    CControlArranger arranger(PNFC::PNObjects::GetActiveLayer());
    arranger.Renumber(firstID);
  }

  SPlace PlaceOf(const char* name) {
    PNFC::Math::PNTransformMatrix matrix;
    PNFC::PNObjects::PNObject(handles_.at(name)).GetEntityMatrix(matrix);
    const PNFC::Math::PNPoint3D offset = matrix.GetOffset();
    return {offset.x, offset.y};
  }
  LinkParameters LinksOf(const char* name) {
    const HostObjectHandle control = handles_.at(name);
    LinkParameters values;
    for (int32_t index : {kParamRightLinkX, kParamRightLinkY, kParamBottomLinkX, kParamBottomLinkY, kParamGroupWidth,
                          kParamGroupHeight})
      values.push_back(RealOf(control, index));
    // The previous link points are the links just drawn.
    EXPECT_EQ(RealOf(control, kParamPrevRightLinkX), values[0]) << name;
    EXPECT_EQ(RealOf(control, kParamPrevRightLinkY), values[1]) << name;
    EXPECT_EQ(RealOf(control, kParamPrevBottomLinkX), values[2]) << name;
    EXPECT_EQ(RealOf(control, kParamPrevBottomLinkY), values[3]) << name;
    return values;
  }

  std::string NameOf(const void* handle) const {
    for (const auto& [name, placed] : handles_)
      if (placed == handle) return name;
    return "?";
  }

  // Updates, regenerations and redraws, in order, as "updates 0", "reset Box", "invalidate t l b r".
  std::vector<std::string> HostSteps() {
    std::vector<std::string> steps;
    for (const standin::RecordedCall& call : host_.Recorder().Calls()) {
      const auto number = [&](std::size_t i) { return std::get<double>(call.arguments.at(i)); };
      const auto rectangle = [&] {
        std::string text;
        for (std::size_t i = 0; i < 4; ++i) text += " " + std::string(number(i) < 0 ? "-M" : "M");
        for (std::size_t i = 0; i < 4; ++i)
          if (std::abs(number(i)) != std::numeric_limits<double>::max()) text += " (not the largest double)";
        return text;
      };
      if (call.number == Svc::EnableUpdates::kNumber)
        steps.push_back("updates " + std::to_string(std::get<int64_t>(call.arguments.at(0))));
      else if (call.number == Svc::ResetObject::kNumber)
        steps.push_back("reset " + NameOf(std::get<const void*>(call.arguments.at(0))));
      else if (call.number == Svc::InvalidateRect::kNumber)
        steps.push_back("invalidate" + rectangle());
      else if (call.number == Svc::RedrawRect::kNumber)
        steps.push_back("redraw" + rectangle());
    }
    return steps;
  }

  std::map<std::string, HostObjectHandle> handles_;
};

TEST_F(ControlArrangerTest, PlacesControlsFromTheirLinksAndSizesTheContainer) {
  Place({
      {"Box", 4, "{B}", 0, 0, 200, 100, "kStaticTextGroup", "{N}"},
      {"Inner", 5, "{I}", 12, -15, 40, 16},
      {"Next", 6, "{N}", 300, 3, 40, 20},
      {"Loose", 7, "{L}", 500, -500, 30, 20},
  });
  SetParameter(handles_.at("Loose"), kParamRightLinkX, 3.0);
  Arrange();

  EXPECT_EQ(PlaceOf("Box"), (SPlace{0, 0}));
  EXPECT_EQ(PlaceOf("Inner"), (SPlace{10, -10}));
  // Right of the box at its new width of 40 + 20.
  EXPECT_EQ(PlaceOf("Next"), (SPlace{70, 0}));
  // Set aside 50 below the tree, whose lowest edge is the box's at its new height 36.
  EXPECT_EQ(PlaceOf("Loose"), (SPlace{0, -86}));

  // The box's right link ends in the middle of Next's left edge; only the box gets a
  // new group size, the others keep what they had.
  EXPECT_THAT(LinksOf("Box"), ElementsAre(70, -10, 30, -36, 60, -36));
  EXPECT_THAT(LinksOf("Inner"), ElementsAre(40, -8, 20, -16, 0, 0));
  EXPECT_THAT(LinksOf("Next"), ElementsAre(40, -10, 20, -20, 0, 0));
  // No link reaches it, so its link points stay as loaded.
  EXPECT_THAT(LinksOf("Loose"), ElementsAre(3, 0, 0, 0, 0, 0));

  EXPECT_THAT(HostSteps(), ElementsAre("updates 0", "updates 1", "reset Box", "reset Inner", "reset Next",
                                       "reset Loose", "invalidate -M M M -M", "redraw -M M M -M"));
}

TEST_F(ControlArrangerTest, ABelowLinkEndsInTheMiddleOfTheNeighboursTopEdge) {
  Place({
      {"Top", 4, "{T}", 0, 0, 40, 20, "kPushButton", "", "{U}"},
      {"Under", 5, "{U}", 0, -40, 61, 20},
  });
  Arrange();
  EXPECT_EQ(PlaceOf("Under"), (SPlace{0, -30}));
  EXPECT_THAT(LinksOf("Top"), ElementsAre(40, -10, 30, -30, 0, 0));
}

TEST_F(ControlArrangerTest, OffsetsShiftAControlAndEverythingPlacedFromIt) {
  Place({
      {"A", 4, "{A}", 0, 0, 90, 20, "kPushButton", "{B}", "{D}"},
      {"B", 5, "{B}", 100, 0, 40, 20, "kPushButton", "{C}"},
      {"C", 6, "{C}", 200, 0, 40, 20},
      {"D", 7, "{D}", 0, -50, 40, 20, "kPushButton", "", "{E}"},
      {"E", 8, "{E}", 0, -100, 40, 20},
  });
  SetOffsets("A", "7", "0");
  SetOffsets("B", "5", "0");
  SetOffsets("D", "0", "3");
  Arrange();

  // The root's own offset moves it off the origin.
  EXPECT_EQ(PlaceOf("A"), (SPlace{7, 0}));
  EXPECT_EQ(PlaceOf("B"), (SPlace{7 + 90 + 10 + 5, 0}));
  EXPECT_EQ(PlaceOf("C"), (SPlace{112 + 40 + 10, 0}));
  // A vertical offset moves down.
  EXPECT_EQ(PlaceOf("D"), (SPlace{7, -20 - 10 - 3}));
  EXPECT_EQ(PlaceOf("E"), (SPlace{7, -33 - 20 - 10}));
}

struct ContainerCase {
  const char* horzOffset;
  const char* vertOffset;
  double width;
  double height;
};

void PrintTo(const ContainerCase& c, std::ostream* out) {
  *out << "offsets \"" << c.horzOffset << "\" across, \"" << c.vertOffset << "\" down";
}

class ContainerSizeTest : public ControlArrangerTest, public ::testing::WithParamInterface<ContainerCase> {};

// Without a neighbour, a control's own offset also widens what its container must hold.
TEST_P(ContainerSizeTest, AContainerHoldsItsContentsWithAMargin) {
  const ContainerCase& sample = GetParam();
  Place({
      {"Box", 4, "{B}", 0, 0, 200, 100, "kRadioGroup"},
      {"Inner", 5, "{I}", 10, -10, 40, 16},
  });
  SetOffsets("Inner", sample.horzOffset, sample.vertOffset);
  Arrange();
  const LinkParameters links = LinksOf("Box");
  EXPECT_EQ(links[4], sample.width);
  EXPECT_EQ(links[5], -sample.height);
}

INSTANTIATE_TEST_SUITE_P(Offsets, ContainerSizeTest,
                         ::testing::Values(ContainerCase{"0", "0", 60, 36}, ContainerCase{"5", "0", 65, 36},
                                           ContainerCase{"0", "4", 60, 40},
                                           // Wider than any 32-bit size: it stops at the largest.
                                           ContainerCase{"2147483647", "0", 2147483647.0, 36}),
                         [](const ::testing::TestParamInfo<ContainerCase>& info) {
                           return std::string("Horizontal") + info.param.horzOffset + "Vertical" +
                                  info.param.vertOffset;
                         });

struct HalvesCase {
  int32_t width;
  int32_t height;
  LinkParameters links;
};

void PrintTo(const HalvesCase& c, std::ostream* out) { *out << c.width << " by " << c.height; }

class LinkHalvesTest : public ControlArrangerTest, public ::testing::WithParamInterface<HalvesCase> {};

TEST_P(LinkHalvesTest, ALoneControlsLinksStartAtWholeHalvesOfItsSize) {
  const HalvesCase& sample = GetParam();
  Place({{"Only", 4, "{O}", 35, -12, sample.width, sample.height}});
  Arrange();
  EXPECT_EQ(PlaceOf("Only"), (SPlace{0, 0}));
  const LinkParameters links = LinksOf("Only");
  EXPECT_EQ(LinkParameters(links.begin(), links.begin() + 4), sample.links);
}

INSTANTIATE_TEST_SUITE_P(Sizes, LinkHalvesTest,
                         ::testing::Values(HalvesCase{40, 15, {40, -7, 20, -15}},
                                           HalvesCase{15, 20, {15, -10, 7, -20}}),
                         [](const ::testing::TestParamInfo<HalvesCase>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST_F(ControlArrangerTest, UnlinkedControlsStandInAColumnInTheTraversersIDOrder) {
  // Equal IDs: the exchange sort puts d5 after b5 and c6 before a6.
  Place({
      {"R", 4, "{R}", 0, 0, 20, 20},
      {"a6", 6, "{A}", 100, -100, 30, 15},
      {"b5", 5, "{B}", 200, -100, 80, 30},
      {"c6", 6, "{C}", 300, -100, 50, 20},
      {"d5", 5, "{D}", 400, -100, 20, 10},
  });
  Arrange();
  EXPECT_EQ(PlaceOf("R"), (SPlace{0, 0}));
  // Below the tree (R, 20 high) at its left edge, 50 under it, 10 between each.
  EXPECT_EQ(PlaceOf("b5"), (SPlace{0, -70}));
  EXPECT_EQ(PlaceOf("d5"), (SPlace{0, -110}));
  EXPECT_EQ(PlaceOf("c6"), (SPlace{0, -130}));
  EXPECT_EQ(PlaceOf("a6"), (SPlace{0, -160}));
  EXPECT_THAT(HostSteps(), ElementsAre("updates 0", "updates 1", "reset R", "reset b5", "reset d5", "reset c6",
                                       "reset a6", "invalidate -M M M -M", "redraw -M M M -M"));
}

// A group box holding one control, a right neighbour with one below it, and a control no link reaches.
struct FirstIDCase {
  int32_t given;
  // What the tree is numbered from.
  int32_t first;
  // Loose's ID after: kept, unless the tree's new IDs reach it.
  int32_t loose = 8;
};

void PrintTo(const FirstIDCase& c, std::ostream* out) { *out << "first ID " << c.given; }

class RenumberTest : public ControlArrangerTest, public ::testing::WithParamInterface<FirstIDCase> {
 protected:
  void PlaceTree() {
    Place({
        {"Box", 20, "{T}", 0, 0, 200, 100, "kStaticTextGroup", "{N}"},
        {"Inner", 21, "{I}", 10, -10, 40, 16},
        {"Next", 9, "{N}", 300, 0, 40, 20, "kPushButton", "", "{U}"},
        {"Under", 30, "{U}", 300, -50, 40, 20},
        {"Loose", 8, "{L}", 500, -500, 40, 20},
    });
  }
  int32_t IDOf(const char* name) { return IntegerOf(handles_.at(name), kParamCtrlID); }
};

TEST_P(RenumberTest, NumbersTheTreeInWalkingOrderFromTheFirstID) {
  const int32_t first = GetParam().first;
  PlaceTree();
  Renumber(GetParam().given);
  EXPECT_EQ(IDOf("Box"), first);
  EXPECT_EQ(IDOf("Inner"), first + 1);
  EXPECT_EQ(IDOf("Next"), first + 2);
  EXPECT_EQ(IDOf("Under"), first + 3);
  // Out of the tree: kept, or where a new ID equals it moved past the tree's IDs, as the
  // regenerations' unique-ID rule would move it, written with the new IDs and settled by
  // the run.
  std::vector<std::string> steps = {"updates 0", "updates 1", "reset Box", "reset Inner", "reset Next", "reset Under"};
  if (GetParam().loose != 8) steps.push_back("reset Loose");
  steps.insert(steps.end(), {"invalidate -M M M -M", "redraw -M M M -M"});
  EXPECT_EQ(IDOf("Loose"), GetParam().loose);
  EXPECT_THAT(HostSteps(), ElementsAreArray(steps));
}

// A first ID below the first a control may take, negative ones included, numbers from 4:
// IDs below 4 would be raised one by one as the controls are regenerated. From 6 the
// tree's Next and Under take Loose's 8 and then 9. From 32764 the tree's four controls
// end at the last ID a control can take.
INSTANTIATE_TEST_SUITE_P(FirstIDs, RenumberTest,
                         ::testing::Values(FirstIDCase{4, 4}, FirstIDCase{6, 6, 10}, FirstIDCase{32764, 32764},
                                           FirstIDCase{3, 4}, FirstIDCase{0, 4}, FirstIDCase{-3, 4}),
                         [](const ::testing::TestParamInfo<FirstIDCase>& info) {
                           const int32_t given = info.param.given;
                           return given < 0 ? "minus" + std::to_string(-given) : std::to_string(given);
                         });

// With fewer IDs left from the first ID to 32767 than the tree has controls, none is
// numbered and the user is told so, and how far to lower the first ID. (That no advice
// is given when no first ID leaves room for them all is the ceiling's own rule, tried
// in the model's tests.)
struct RefusalCase {
  const char* title;
  int32_t controls;
  int32_t firstID;
  const char* advice;
};

void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.title; }

class RenumberRefusalTest : public ControlArrangerTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RenumberRefusalTest, NothingIsNumberedAndTheAdviceNamesTheLastFirstIDThatFits) {
  // A chain of controls one below the other, numbered from 4 as they stand: copies of
  // the first, each given its place, ID, UUID and lower neighbour. The host's calls go
  // unrecorded: tens of thousands of controls would make millions of them.
  host_.Recorder().Stop();
  const int32_t count = GetParam().controls;
  const auto UUIDOf = [](int32_t i) { return "{c" + std::to_string(i) + "}"; };
  std::vector<HostObjectHandle> chain = {PlaceControl({"c", 4, "{c0}"})};
  for (int32_t i = 1; i < count; ++i) {
    const HostObjectHandle copy = standin::CopyObjectTree(host_.Drawing().Content(), chain.front());
    host_.Drawing().Content().PlaceBehind(copy, chain.back());
    host_.Drawing().Content().Find(copy)->matrix.offset[1] = -30.0 * i;
    SetParameter(copy, kParamCtrlID, 4 + i);
    SetParameter(copy, kParamUUID, model_test::Text(UUIDOf(i).c_str()));
    SetParameter(chain.back(), kParamBottomUUID, model_test::Text(UUIDOf(i).c_str()));
    chain.push_back(copy);
  }
  host_.Alerts().Clear();

  Renumber(GetParam().firstID);

  for (int32_t i = 0; i < count; ++i) ASSERT_EQ(IntegerOf(chain[i], kParamCtrlID), 4 + i) << "control " << i;
  ASSERT_EQ(host_.Alerts().Shown().size(), 1u);
  EXPECT_EQ(host_.Alerts().Shown()[0].text, "The layout was not renumbered: its " + std::to_string(count) +
                                                " controls, numbered from ID " + std::to_string(GetParam().firstID) +
                                                ", would take IDs beyond 32767, the last a control can take.");
  EXPECT_EQ(host_.Alerts().Shown()[0].advice, GetParam().advice);
}

INSTANTIATE_TEST_SUITE_P(
    Layers, RenumberRefusalTest,
    ::testing::Values(RefusalCase{"OneIDShort", 3, 32766, "Renumber from ID 32765 at most."},
                      // The most that fit from ID 5 are numbered from 4 at most.
                      RefusalCase{"TheLastFirstIDThatFitsIsTheFirst", 32764, 5, "Renumber from ID 4 at most."}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.title); });

TEST_F(ControlArrangerTest, AnEmptyLayerLeavesTheDrawingAlone) {
  Arrange();
  EXPECT_THAT(HostSteps(), IsEmpty());
  Renumber(4);
  EXPECT_THAT(HostSteps(), IsEmpty());
}

}  // namespace
