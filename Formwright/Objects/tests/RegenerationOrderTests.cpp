// The order in which a routine that numbers controls has them regenerated: by ascending
// ID, each object once at its last numbering, objects of one ID in their order.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "Formwright/Objects/NumberedRegeneration.h"

namespace {

using Formwright::SNumberedObject;

// Stand-ins for objects: the order looks at nothing but the handles' identity.
int gA = 0;
int gB = 0;
int gC = 0;

struct OrderCase {
  const char* title;
  std::vector<SNumberedObject> numbered;
  std::vector<std::size_t> places;
};

void PrintTo(const OrderCase& c, std::ostream* out) { *out << c.title; }

class RegenerationOrderTest : public ::testing::TestWithParam<OrderCase> {};

TEST_P(RegenerationOrderTest, ByAscendingIDEachObjectAtItsLastNumbering) {
  EXPECT_EQ(Formwright::InRegenerationOrder(GetParam().numbered), GetParam().places);
}

INSTANTIATE_TEST_SUITE_P(
    Numberings, RegenerationOrderTest,
    ::testing::Values(OrderCase{"TreeOrderIsAscending", {{&gA, 10}, {&gB, 11}, {&gC, 12}}, {0, 1, 2}},
                      // A click with a high ID, then the next ID stepped down for the next click.
                      OrderCase{"LowerIDsFirst", {{&gA, 12}, {&gB, 4}, {&gC, 7}}, {1, 2, 0}},
                      // Clicked twice: regenerated once, with its later ID.
                      OrderCase{"AnObjectAtItsLastNumbering", {{&gA, 4}, {&gB, 5}, {&gA, 6}}, {1, 2}},
                      OrderCase{"AnObjectNumberedAgainLower", {{&gA, 9}, {&gB, 5}, {&gA, 4}}, {2, 1}},
                      // Two objects given one ID: the later regenerated last, and keeps it.
                      OrderCase{"OneIDInTheOrderGiven", {{&gB, 5}, {&gA, 5}, {&gC, 4}}, {2, 0, 1}},
                      OrderCase{"ClicksOnNothingLeftOut", {{nullptr, 4}, {&gA, 5}, {nullptr, 6}}, {1}},
                      OrderCase{"Nothing", {}, {}}),
    [](const ::testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.title); });

}  // namespace
