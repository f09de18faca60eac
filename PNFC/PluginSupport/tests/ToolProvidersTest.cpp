// The tool providers against the stand-in host: the mode bar's items and modes turned
// from the framework's count (from 0) into Planora's (from 1), the default pen of
// feedback, and the path drawing that flattens curves and corner arcs into lines.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "PNFC/Host/HostInterfaces.h"
#include "PNFC/PluginSupport/CDrawProvider.h"
#include "PNFC/PluginSupport/ToolProviders.h"
#include "planora/contract/ToolServices.h"
#include "planora/standin/Host.h"
#include "planora/standin/RecordingStub.h"

namespace {

namespace Svc = Planora::Services;
using PNFC::Math::PNPoint2D;
using PNFC::PluginSupport::CDrawProvider;
using PNFC::PluginSupport::CModeBarInitProvider;
using standin::RecordedCall;

int64_t Int(const standin::RecordedValue& value) { return std::get<int64_t>(value); }

// A line the tool drew, read back from the pointers the service received while they lived.
struct DrawnLine {
  PNPoint2D start;
  PNPoint2D end;
};

std::vector<DrawnLine> gLines;

int32_t PN_CDECL KeepLine(const Planora::HostPoint2D* start, const Planora::HostPoint2D* end) {
  gLines.push_back({PNPoint2D(*start), PNPoint2D(*end)});
  return 1;
}

class ToolProvidersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host_.Recorder().Start();  // these tests look at the services the code called
    SetHostCallback(host_.Callback());
    HostFetchInterfaceEntry(gHostCallback);
    void* services = nullptr;
    ASSERT_EQ(QueryHostInterface(&Planora::IID_IHostServices, &services), 0);
    gHostServices = static_cast<Planora::IHostServices*>(services);
    gLines.clear();
  }
  void TearDown() override {
    ReleaseHostInterface(gHostServices);
    gHostCallback = nullptr;
    gHostInterfaceEntry = nullptr;
    gHostServices = nullptr;
  }
  // Lines drawn from here on are kept in gLines.
  void KeepLines() { standin::InstallService<Svc::DrawLine, &KeepLine>(host_); }
  std::vector<RecordedCall> Calls(int32_t number) { return host_.Recorder().CallsOf(number); }

  standin::Host host_;
};

TEST_F(ToolProvidersTest, ModeBarItemsAndModesCountFromOneAtPlanora) {
  CModeBarInitProvider bar;
  bar.AddButton(13002);
  bar.Selector36(7, true);
  bar.SetItemState(0, 0);
  EXPECT_FALSE(host_.Tool().ModeBar().at(0).enabled);

  ASSERT_EQ(Calls(35).size(), 1u);
  EXPECT_EQ(Int(Calls(35)[0].arguments[0]), 13002);
  ASSERT_EQ(Calls(36).size(), 1u);
  EXPECT_EQ(Int(Calls(36)[0].arguments[0]), 1) << "the flag goes first";
  EXPECT_EQ(Int(Calls(36)[0].arguments[1]), 7);
  EXPECT_EQ(Int(Calls(39)[0].arguments[0]), 1);

  bar.AddModeGroup(0, 2, 12000, 12001, 0, 0, 0, 0);
  ASSERT_EQ(Calls(37).size(), 1u);
  std::vector<int64_t> words;
  const std::vector<RecordedCall> groups = Calls(37);
  for (const auto& value : groups[0].arguments) words.push_back(Int(value));
  EXPECT_THAT(words, ::testing::ElementsAre(1, 2, 12000, 12001, 0, 0, 0, 0));

  // The framework's group 0 and mode 0 are Planora's group 1 and mode 1.
  standin::InstallRecordingStub<Svc::GetModeGroupValue>(host_, 1);
  EXPECT_EQ(bar.GetModeValue(0), 0);
  EXPECT_EQ(Int(Calls(40)[0].arguments[0]), 1);
  bar.SetModeValue(0, 1);
  EXPECT_EQ(Int(Calls(41)[0].arguments[0]), 1);
  EXPECT_EQ(Int(Calls(41)[0].arguments[1]), 2);
  host_.RemoveService(Svc::GetModeGroupValue::kNumber);
  EXPECT_EQ(bar.GetModeValue(0), -1) << "without the service Planora tells mode 0 of group 1, minus 1";

  host_.Tool().SetAnswer(1291, 17);
  EXPECT_EQ(bar.ServiceSlot1291(3), 17);
}

// Pens 0 and 1 are no feedback pen: only a pen from 2 up is set, as a short.
TEST_F(ToolProvidersTest, TheDefaultPenIsSetOnlyFromTwoUp) {
  struct Case {
    int16_t pen;
    int32_t ownPen;  // 408: whether the context has a pen of its own (403), else the document's (94)
    int32_t contextPen;
    int32_t documentPen;
    std::size_t writes;
  };
  const Case cases[] = {{0, 0, 9, 1, 0}, {0, 0, 9, 3, 1}, {0, 1, 2, 1, 1}, {1, 0, 0, 5, 0}, {4, 0, 0, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.pen) + " " + std::to_string(c.documentPen));
    host_.Recorder().Clear();
    host_.Tool().SetAnswer(408, c.ownPen);
    host_.Tool().SetAnswer(403, c.contextPen);
    host_.Tool().SetAnswer(94, c.documentPen);
    CDrawProvider().SetDrawPreference251(c.pen);
    EXPECT_EQ(Calls(291).size(), c.writes);
  }
  int16_t pen = 0;
  ASSERT_TRUE(host_.Settings().ReadPreference(251, &pen));
  EXPECT_EQ(pen, 4);
}

TEST_F(ToolProvidersTest, AnArcGoesWithTheLowerYFirst) {
  CDrawProvider draw;
  draw.DrawArc(PNFC::Math::PNArc2D(PNPoint2D(0, 0), 2, 30, 90));
  draw.DrawRect(PNFC::Math::PNRectangle2D(PNPoint2D(1, 5), 3, -2));
  EXPECT_THAT(host_.Tool().Feedback(), ::testing::ElementsAre("arc -2 -2 2 2 30 90", "rect 1 5 4 3"));
}

PNPoint2D QuadraticAt(const PNPoint2D& p0, const PNPoint2D& p1, const PNPoint2D& p2, double t) {
  const double u = 1 - t;
  return PNPoint2D(u * u * p0.x + 2 * u * t * p1.x + t * t * p2.x, u * u * p0.y + 2 * u * t * p1.y + t * t * p2.y);
}

TEST_F(ToolProvidersTest, AnOpenCurveIsDrawnInTwoHundredFiftySixPiecesThenAZeroLine) {
  KeepLines();
  CDrawProvider draw;
  const PNPoint2D p0(0, 0), p1(10, 10), p2(20, 0);
  draw.AddCornerVertex(p0);
  draw.AddCurveVertex1(p1);
  draw.AddCornerVertex(p2);
  draw.DrawPath();
  ASSERT_EQ(gLines.size(), 257u);
  PNPoint2D from = p0;
  for (int k = 1; k <= 256; ++k) {
    const PNPoint2D expected = QuadraticAt(p0, p1, p2, k / 256.0);
    EXPECT_NEAR(gLines[k - 1].start.DistanceTo(from), 0, 1e-9);
    EXPECT_NEAR(gLines[k - 1].end.DistanceTo(expected), 0, 1e-9) << "piece " << k;
    from = expected;
  }
  EXPECT_NEAR(gLines[256].start.DistanceTo(p2), 0, 1e-9);
  EXPECT_NEAR(gLines[256].end.DistanceTo(p2), 0, 1e-9);
}

TEST_F(ToolProvidersTest, AClosedPathEndingInACurveGivesUpItsFirstVertex) {
  KeepLines();
  CDrawProvider draw;
  draw.AddCornerVertex(PNPoint2D(0, 0));
  draw.AddCornerVertex(PNPoint2D(10, 0));
  draw.AddCornerVertex(PNPoint2D(10, 10));
  draw.AddCurveVertex1(PNPoint2D(0, 0));
  draw.DrawPath();
  ASSERT_EQ(draw.Vertices().size(), 3u);
  ASSERT_FALSE(gLines.empty());
  EXPECT_NEAR(gLines.front().start.DistanceTo(PNPoint2D(10, 0)), 0, 1e-9);

  gLines.clear();
  draw.DrawPath();
  EXPECT_EQ(draw.Vertices().size(), 3u);
  ASSERT_FALSE(gLines.empty());
  EXPECT_NEAR(gLines.front().start.DistanceTo(PNPoint2D(10, 0)), 0, 1e-9);
  EXPECT_NEAR(gLines.front().end.DistanceTo(PNPoint2D(10, 10)), 0, 1e-9);
}

// Corner (10, 0), arc vertex at the origin, corner (0, 4): the arc touches both legs
// 4 from the corner, so its centre is (4, 4) and its radius 4.
TEST_F(ToolProvidersTest, ACornerArcTouchesBothLegsAtTheShorterLegsLength) {
  KeepLines();
  CDrawProvider draw;
  draw.AddCornerVertex(PNPoint2D(10, 0));
  draw.AddArcVertex(PNPoint2D(0, 0), 4);
  draw.AddCornerVertex(PNPoint2D(0, 4));
  draw.DrawPath();
  // A zero line to the leg's start, the leg to the first tangent point, 255 arc points,
  // and the line that ends the path at the second tangent point.
  ASSERT_EQ(gLines.size(), 1u + 1u + 255u + 1u);
  EXPECT_NEAR(gLines[0].end.DistanceTo(PNPoint2D(10, 0)), 0, 1e-9);
  EXPECT_NEAR(gLines[1].end.DistanceTo(PNPoint2D(4, 0)), 0, 1e-9);
  for (std::size_t i = 2; i < 257; ++i) EXPECT_NEAR(gLines[i].end.DistanceTo(PNPoint2D(4, 4)), 4, 1e-9);
  EXPECT_NEAR(gLines.back().end.DistanceTo(PNPoint2D(0, 4)), 0, 1e-9);
  // The arc turns from the first tangent point towards the second: its middle point lies in the corner.
  const PNPoint2D middle = gLines[2 + 127].end;
  EXPECT_NEAR(middle.x, 4 - 4 / std::sqrt(2.0), 1e-6);
  EXPECT_NEAR(middle.y, 4 - 4 / std::sqrt(2.0), 1e-6);
}

TEST_F(ToolProvidersTest, LegsWithinATenthOfAPercentAreUsedWhole) {
  KeepLines();
  CDrawProvider draw;
  draw.AddCornerVertex(PNPoint2D(10, 0));
  draw.AddArcVertex(PNPoint2D(0, 0), 1);
  draw.AddCornerVertex(PNPoint2D(0, 10.005));
  draw.DrawPath();
  // No line to the first tangent point: it is the leg's own start.
  ASSERT_EQ(gLines.size(), 1u + 255u + 1u);
  EXPECT_NEAR(gLines[1].start.DistanceTo(PNPoint2D(10, 0)), 0, 1e-9);
}

TEST_F(ToolProvidersTest, AnArcVertexBetweenCollinearLegsDrawsNoArc) {
  KeepLines();
  CDrawProvider draw;
  draw.AddCornerVertex(PNPoint2D(0, 0));
  draw.AddArcVertex(PNPoint2D(5, 0), 2);
  draw.AddCornerVertex(PNPoint2D(10, 0));
  draw.DrawPath();
  ASSERT_EQ(gLines.size(), 2u);
  EXPECT_NEAR(gLines[1].end.DistanceTo(PNPoint2D(10, 0)), 0, 1e-9);
}

TEST_F(ToolProvidersTest, APathThroughATransformIsDrawnInSpace) {
  CDrawProvider draw;
  draw.AddCornerVertex(PNPoint2D(0, 0));
  draw.AddCornerVertex(PNPoint2D(1, 2));
  draw.DrawPathWithTransform(PNFC::Math::PNTransformMatrix(PNFC::Math::PNPoint3D(10, 20, 30)));
  EXPECT_THAT(host_.Tool().Feedback(), ::testing::ElementsAre("line3d 10 20 30 11 22 30"));
  const std::vector<RecordedCall> calls = Calls(875);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(Int(calls[0].arguments[2]), 1);
}

TEST_F(ToolProvidersTest, APathOfOneVertexDrawsNothing) {
  CDrawProvider draw;
  draw.AddCornerVertex(PNPoint2D(3, 3));
  draw.DrawPath();
  draw.ClearPath();
  draw.DrawPath();
  EXPECT_TRUE(host_.Tool().Feedback().empty());
}

}  // namespace
