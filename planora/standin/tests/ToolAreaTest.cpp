// The stand-in's tool area: which object lies under the pointer, and the mode bar as
// its services build it (icons from the tool's resources, items and groups from 1).

#include "planora/standin/tests/DrawingFixture.h"

#include "planora/contract/ToolServices.h"
#include "planora/standin/Tools.h"

namespace {

using drawing_test::DrawingTest;
using Planora::HostHandle;
using Planora::HostRect;
namespace Svc = Planora::Services;

class ToolAreaTest : public DrawingTest {};

TEST_F(ToolAreaTest, TheObjectUnderThePointerIsTheTopmostWhoseBoundsHoldIt) {
  const HostHandle layer = Content().ActiveLayer();
  // Rectangles in Planora's order: top, left, bottom, right.
  const HostHandle below = NewRectangle(layer, HostRect{10, 0, 0, 10});
  const HostHandle above = NewRectangle(layer, HostRect{15, 5, 5, 15});
  const HostHandle elsewhere = NewRectangle(Content().NewLayer("Other").handle, HostRect{100, 0, 0, 100});
  ASSERT_NE(elsewhere, nullptr);

  EXPECT_EQ(standin::ObjectAtPoint({2, 2}), below);
  EXPECT_EQ(standin::ObjectAtPoint({7, 7}), above);
  EXPECT_EQ(standin::ObjectAtPoint({15, 15}), above) << "borders belong to the object";
  EXPECT_EQ(standin::ObjectAtPoint({50, 50}), nullptr) << "only the active layer's objects are under the pointer";
}

TEST_F(ToolAreaTest, AModeGroupNeedsTheToolsIconsAndItemsCountFromOne) {
  const auto addGroup = reinterpret_cast<Svc::ModeBarAddModeGroup::Fn>(host_.LookupService(37));
  const auto addButton = reinterpret_cast<Svc::ModeBarAddButton::Fn>(host_.LookupService(35));
  const auto setState = reinterpret_cast<Svc::ModeBarSetItemState::Fn>(host_.LookupService(39));
  // No module is being served, so no icon can be found.
  EXPECT_EQ(addGroup(1, 2, 12000, 12001, 0, 0, 0, 0), 0);
  EXPECT_TRUE(host_.Tool().ModeBar().empty());

  EXPECT_EQ(addButton(13002), 1);
  EXPECT_EQ(setState(1, 0), 1);
  EXPECT_EQ(setState(2, 0), 0) << "there is no item 2";
  EXPECT_EQ(host_.Tool().DescribeModeBar(), "13002 disabled");
}

}  // namespace
