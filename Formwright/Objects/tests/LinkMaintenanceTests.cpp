// The links of a control, maintained at every regeneration of the control as the
// control object module regenerates it: load among the siblings, update the links,
// save. After each step the drawing the stand-in saves must hold exactly the link
// objects the step calls for, on the layer, with their parameters and end points.
//
// The layer: A at (0, 0), B at (100, 0), C at (0, -60); each drawn 40 wide and 20 high
// (downwards), so A's links start at its right anchor (40, -10).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "Formwright/ControlData/ControlParameters.h"
#include "Formwright/Objects/CFWControlObj.h"
#include "Formwright/Objects/LinkObject.h"
#include "Formwright/Objects/tests/LayerOfControlsFixture.h"
#include "PNFC/Objects/ObjectFunctions.h"
#include "PNFC/Objects/PNObject.h"
#include "planora/contract/Services.h"
#include "planora/standin/DrawingFile.h"

namespace objects_test {
namespace {

using namespace Formwright;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace Svc = Planora::Services;

// Each link object that lies directly on a layer of the saved drawing, as
// "points x1 y1 x2 y2 | source | target | kind".
std::vector<std::string> LinksOnLayers(const std::string& drawing) {
  std::vector<std::string> links;
  std::istringstream lines(drawing);
  std::string line;
  std::vector<std::string> block;
  bool inObject = false;
  while (std::getline(lines, line)) {
    // Objects directly on a layer are indented by two blanks, and so is their "end".
    if (!inObject && line.rfind("  parametric ", 0) == 0) {
      inObject = true;
      block.clear();
      continue;
    }
    if (!inObject) continue;
    if (line == "  end") {
      inObject = false;
      if (std::find(block.begin(), block.end(), "record \"Formwright Link\"") == block.end()) continue;
      std::string link;
      for (const std::string& statement : block) {
        if (statement.rfind("points ", 0) == 0) link = statement;
      }
      for (const std::string& statement : block) {
        if (statement.rfind("text \"__SourceUUID\" ", 0) == 0) link += " | " + statement.substr(20);
        if (statement.rfind("text \"__TargetUUID\" ", 0) == 0) link += " | " + statement.substr(20);
        if (statement.rfind("integer \"__LinkKind\" ", 0) == 0) link += " | " + statement.substr(21);
      }
      links.push_back(link);
      continue;
    }
    block.push_back(line.substr(line.find_first_not_of(' ')));
  }
  return links;
}

std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t count = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
  return count;
}

class LinkMaintenanceTest : public LayerOfControlsTest {
 protected:
  void SetUp() override {
    LayerOfControlsTest::SetUp();
    // What the control object module will do when Planora regenerates a control.
    host_.Drawing().SetRegenerator([](Planora::HostHandle object) {
      if (!PNFC::PNObjects::PNParametricObj::IsParametricObject(object, kControlObjectKind)) return;
      CFWControlObj control(object);
      control.Load();
      control.UpdateLinks();
      control.Save();
    });
    a_ = PlaceControl({"A", 4, "{A}", 0, 0});
    b_ = PlaceControl({"B", 5, "{B}", 100, 0});
    Regenerate(a_);
    Regenerate(b_);
  }

  static void Regenerate(Planora::HostHandle control) { PNFC::PNObjects::PNObject(control).ResetObject(); }

  // The user drags the end point of a link to a point given relative to the control.
  void DragEnd(Planora::HostHandle control, int32_t xIndex, double x, double y) {
    SetParameter(control, xIndex, x);
    SetParameter(control, xIndex + 1, y);
  }

  // The links of the saved drawing; also fails when a link lies anywhere but on a layer.
  std::vector<std::string> SavedLinks() {
    const standin::SavedDrawing saved = standin::SaveDrawing(host_.Drawing().Content());
    EXPECT_EQ(saved.error, "");
    std::vector<std::string> links = LinksOnLayers(saved.text);
    EXPECT_EQ(Count(saved.text, "record \"Formwright Link\""), links.size()) << "a link lies inside another object";
    return links;
  }

  std::string RightUUIDOf(Planora::HostHandle control) { return TextOf(control, kParamRightUUID); }
  std::string BottomUUIDOf(Planora::HostHandle control) { return TextOf(control, kParamBottomUUID); }
  std::vector<double> RightEndOf(Planora::HostHandle control) {
    return {RealOf(control, kParamRightLinkX), RealOf(control, kParamRightLinkY), RealOf(control, kParamPrevRightLinkX),
            RealOf(control, kParamPrevRightLinkY)};
  }
  std::vector<double> BottomEndOf(Planora::HostHandle control) {
    return {RealOf(control, kParamBottomLinkX), RealOf(control, kParamBottomLinkY),
            RealOf(control, kParamPrevBottomLinkX), RealOf(control, kParamPrevBottomLinkY)};
  }

  Planora::HostHandle a_ = nullptr;
  Planora::HostHandle b_ = nullptr;
};

TEST_F(LinkMaintenanceTest, AControlWithoutNeighboursHasNoLinksAndDefaultEnds) {
  EXPECT_THAT(SavedLinks(), IsEmpty());
  EXPECT_EQ(RightUUIDOf(a_), "");
  // The right end at half the height, the bottom end at half the width, both just off the edge.
  EXPECT_EQ(RightEndOf(a_), (std::vector<double>{40, -10, 40, -10}));
  EXPECT_EQ(BottomEndOf(a_), (std::vector<double>{20, -20, 20, -20}));
}

TEST_F(LinkMaintenanceTest, NeighboursAddedMovedRenamedAndRemoved) {
  // Dragged onto B: one right link, ending at B's left edge at half its height.
  DragEnd(a_, kParamRightLinkX, 110, -5);
  Regenerate(a_);
  EXPECT_THAT(SavedLinks(), ElementsAre("points 40 -10 100 -10 | \"{A}\" | \"{B}\" | 0"));
  EXPECT_EQ(RightUUIDOf(a_), "{B}");
  EXPECT_EQ(RightEndOf(a_), (std::vector<double>{100, -10, 100, -10}));

  // Regenerated again with nothing changed: still exactly one.
  Regenerate(a_);
  Regenerate(b_);
  EXPECT_THAT(SavedLinks(), ElementsAre("points 40 -10 100 -10 | \"{A}\" | \"{B}\" | 0"));

  // B moves: A's end point follows at A's next regeneration; drawing the link along is
  // the link object's own business, so the object keeps its points.
  PNFC::PNObjects::PNObject(b_).MoveObject(50, 30);
  Regenerate(a_);
  EXPECT_EQ(RightEndOf(a_), (std::vector<double>{150, 20, 150, 20}));
  EXPECT_EQ(RightUUIDOf(a_), "{B}");
  EXPECT_THAT(SavedLinks(), ElementsAre("points 40 -10 100 -10 | \"{A}\" | \"{B}\" | 0"));

  // B renamed: links go by UUID, so nothing changes.
  SetParameter(b_, kParamCtrlName, model_test::Text("Renamed"));
  Regenerate(b_);
  Regenerate(a_);
  EXPECT_THAT(SavedLinks(), ElementsAre("points 40 -10 100 -10 | \"{A}\" | \"{B}\" | 0"));
  EXPECT_EQ(RightUUIDOf(a_), "{B}");

  // C added below A, and A's bottom end dragged onto it: a bottom link, from A's right
  // anchor to the middle of C's top edge.
  const Planora::HostHandle c = PlaceControl({"C", 6, "{C}", 0, -60});
  Regenerate(c);
  DragEnd(a_, kParamBottomLinkX, 10, -65);
  Regenerate(a_);
  EXPECT_THAT(SavedLinks(), ElementsAre("points 40 -10 100 -10 | \"{A}\" | \"{B}\" | 0",
                                        "points 40 -10 20 -60 | \"{A}\" | \"{C}\" | 1"));
  EXPECT_EQ(BottomUUIDOf(a_), "{C}");

  // The right end dragged onto empty space: the right link goes, the end snaps back.
  DragEnd(a_, kParamRightLinkX, 300, 300);
  Regenerate(a_);
  EXPECT_THAT(SavedLinks(), ElementsAre("points 40 -10 20 -60 | \"{A}\" | \"{C}\" | 1"));
  EXPECT_EQ(RightUUIDOf(a_), "");
  EXPECT_EQ(RightEndOf(a_), (std::vector<double>{40, -10, 40, -10}));

  // C deleted: at A's next regeneration its bottom link goes too.
  PNFC::PNObjects::DeleteObjectHandle(c, 0);
  Regenerate(a_);
  EXPECT_THAT(SavedLinks(), IsEmpty());
  EXPECT_EQ(BottomUUIDOf(a_), "");
  EXPECT_EQ(BottomEndOf(a_), (std::vector<double>{20, -20, 20, -20}));
}

TEST_F(LinkMaintenanceTest, ANewLinkIsRelatedToItsControlTwice) {
  host_.Recorder().Clear();
  host_.Relations().Clear();
  DragEnd(a_, kParamRightLinkX, 110, -5);
  Regenerate(a_);

  CFWControlObj reloaded(a_);
  reloaded.Load();
  ASSERT_EQ(reloaded.GetRightLinks().size(), 1u);
  const Planora::HostHandle link = reloaded.GetRightLinks().front();
  EXPECT_THAT(host_.Relations().Requests(),
              ElementsAre(standin::RelationRequest{20, a_, 4, link}, standin::RelationRequest{19, a_, 4, link}));

  // After the link is on the layer: request 20, a reset, request 19, a reset, deselected.
  std::vector<std::string> calls;
  bool onLayer = false;
  for (const standin::RecordedCall& call : host_.Recorder().Calls()) {
    if (call.number == Svc::MoveObjectToLayer::kNumber) onLayer = true;
    if (!onLayer) continue;
    if (call.number == Svc::CallService::kNumber)
      calls.push_back("request " + std::to_string(std::get<int64_t>(call.arguments[0])));
    if (call.number == Svc::ResetObject::kNumber && std::get<const void*>(call.arguments[0]) == link)
      calls.push_back("reset");
    if (call.number == Svc::SetObjectSelected::kNumber)
      calls.push_back("select " + std::to_string(std::get<int64_t>(call.arguments[1])));
  }
  EXPECT_THAT(calls, ElementsAre("request 3463", "reset", "request 3463", "reset", "select 0"));
}

// Whether both ends were dropped on B or both name it, one update leaves the right
// relation alone, with its one link, and the bottom end where it ends without a
// neighbour: the next update finds nothing to do.
TEST_F(LinkMaintenanceTest, OneNeighbourBothRightAndBelowKeepsOnlyTheRightRelationInOneUpdate) {
  for (const bool dragged : {true, false}) {
    SCOPED_TRACE(dragged ? "both ends dragged onto B" : "B named as both neighbours");
    if (dragged) {
      DragEnd(a_, kParamRightLinkX, 110, -5);
      DragEnd(a_, kParamBottomLinkX, 120, -15);
    } else {
      SetParameter(a_, kParamRightUUID, model_test::Text("{B}"));
      SetParameter(a_, kParamBottomUUID, model_test::Text("{B}"));
    }
    Regenerate(a_);
    EXPECT_EQ(RightUUIDOf(a_), "{B}");
    EXPECT_EQ(BottomUUIDOf(a_), "");
    EXPECT_THAT(SavedLinks(), ElementsAre("points 40 -10 100 -10 | \"{A}\" | \"{B}\" | 0"));
    EXPECT_EQ(BottomEndOf(a_), (std::vector<double>{20, -20, 20, -20}));

    const std::string once = standin::SaveDrawing(host_.Drawing().Content()).text;
    Regenerate(a_);
    EXPECT_EQ(standin::SaveDrawing(host_.Drawing().Content()).text, once);

    // Back to no relation for the next way round.
    SetParameter(a_, kParamRightUUID, model_test::Text(""));
    Regenerate(a_);
  }
}

TEST_F(LinkMaintenanceTest, AnOverlappingSiblingIsNeverANeighbourByPosition) {
  // D spans x 20 to 60 against A's 0 to 40: it overlaps A.
  const Planora::HostHandle d = PlaceControl({"D", 6, "{D}", 20, -5});
  Regenerate(d);
  DragEnd(a_, kParamRightLinkX, 50, -10);
  Regenerate(a_);
  EXPECT_EQ(RightUUIDOf(a_), "");
  EXPECT_THAT(SavedLinks(), IsEmpty());
}

TEST_F(LinkMaintenanceTest, FindNeighboursByPositionAndByUUID) {
  const Planora::HostHandle c = PlaceControl({"C", 6, "{C}", 0, -60});
  SetParameter(a_, kParamRightLinkX, 139.0);
  SetParameter(a_, kParamRightLinkY, -20.0);  // B's bottom right corner: borders count
  SetParameter(a_, kParamBottomLinkX, 40.0);
  SetParameter(a_, kParamBottomLinkY, -60.0);  // C's top right corner
  SetParameter(a_, kParamRightUUID, model_test::Text("{c}"));
  SetParameter(a_, kParamBottomUUID, model_test::Text("{b}"));

  CFWControlObj object(a_);
  object.Load();
  EXPECT_EQ(object.FindNeighbourAtEnd(ELinkKind::kRight), b_);
  EXPECT_EQ(object.FindNeighbourAtEnd(ELinkKind::kBottom), c);
  EXPECT_EQ(object.FindNamedNeighbour(ELinkKind::kRight), c);
  EXPECT_EQ(object.FindNamedNeighbour(ELinkKind::kBottom), b_);
}

}  // namespace
}  // namespace objects_test
