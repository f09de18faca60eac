// The order of controls by where they lie: rows cut where y grows by at least the
// height of all the controls together per control, each row from left to right, the
// rows by how far their first control lies from the top-left corner of them all.

#include "modules/renumber/PositionOrder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Placed {
  int32_t label;  // stands for the control in the expected order
  double x;
  double y;
  double height = 20;
  double width = 40;
};

struct OrderCase {
  const char* title;
  std::vector<Placed> controls;
  std::vector<int32_t> order;
};

void PrintTo(const OrderCase& c, std::ostream* out) { *out << c.title; }

class PositionOrderTest : public ::testing::TestWithParam<OrderCase> {};

TEST_P(PositionOrderTest, OrdersTheControls) {
  std::vector<PickedControl> controls;
  for (const Placed& placed : GetParam().controls) {
    PickedControl control;
    control.id = placed.label;
    control.location.Set(placed.x, placed.y);
    control.bounds.Set(control.location, placed.width, -placed.height);
    controls.push_back(control);
  }
  OrderByPosition(controls);
  std::vector<int32_t> order;
  for (const PickedControl& control : controls) order.push_back(control.id);
  EXPECT_EQ(order, GetParam().order);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, PositionOrderTest,
    ::testing::Values(
        OrderCase{"Nothing", {}, {}},
        // Two rows of two, the second control of each a little off its row's y.
        OrderCase{"RowsFromLeftToRight", {{4, 50, -31}, {1, 0, 0}, {3, 0, -30}, {2, 50, 2}}, {1, 2, 3, 4}},
        // All together 60 high for 3 controls: a new row where y grows by 20 or more.
        // From -40 to -5 is a new row; from -5 to 0 (5) is not.
        OrderCase{"ARowIsCutWhereYGrowsByTheHeightPerControl", {{3, 0, -40}, {2, 100, 0}, {1, 10, -5}}, {1, 2, 3}},
        // Exactly the height per control (20 of 40 for 2): a new row, and the upper row lies
        // nearer the corner. In one row the left control would come first.
        OrderCase{"AGrowthOfExactlyTheStepCuts", {{2, 0, -20}, {1, 10, 0}}, {1, 2}},
        // Rows by the distance of their first control from the top-left corner, not by
        // their height: the lower row starts at the left edge, 40 from the corner; the
        // upper row starts 200 to the right.
        OrderCase{"RowsByTheDistanceOfTheirFirstControl",
                  {{3, 200, 0}, {4, 260, 0}, {1, 0, -40}, {2, 60, -40}},
                  {1, 2, 3, 4}},
        // Controls that lie alike keep the order they came in.
        OrderCase{"TiesKeepTheirOrder", {{7, 10, 10}, {5, 10, 10}, {6, 10, 10}}, {7, 5, 6}}),
    [](const ::testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.title); });

}  // namespace
