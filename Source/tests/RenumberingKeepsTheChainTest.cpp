// "FW_AutomaticRenumber" gives the controls of the tree consecutive IDs, and each keeps
// the ID it was given where a control no chain reaches holds one of them: that control
// makes way. With FormwrightControl regenerating the controls, as Planora has it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Source/tests/ControlModulesFixture.h"
#include "Source/tests/ControlRecordText.h"

namespace {

using ::testing::ElementsAreArray;

struct ChainCase {
  const char* title;
  int16_t firstID;
  // The IDs of the controls no chain reaches, before and after.
  std::vector<int> unreached;
  std::vector<int> unreachedAfter;
};

void PrintTo(const ChainCase& c, std::ostream* out) { *out << c.title; }

class RenumberingKeepsTheChainTest : public ControlModulesTest, public ::testing::WithParamInterface<ChainCase> {};

// Title, Field and Save form a chain from left to right, 4, 5 and 6; the others stand
// apart, below them.
TEST_P(RenumberingKeepsTheChainTest, TheChainHoldsItsConsecutiveIDsAndTheOthersMakeWay) {
  std::string layer = ControlRecordText("Title", 4, 0, 0, "{Field}") + ControlRecordText("Field", 5, 60, 0, "{Save}") +
                      ControlRecordText("Save", 6, 120, 0);
  for (std::size_t i = 0; i < GetParam().unreached.size(); ++i)
    layer += ControlRecordText("Apart" + std::to_string(i), GetParam().unreached[i], 0, -100.0 - 40.0 * i);
  OpenActiveLayer(layer);

  RenumberFrom(GetParam().firstID);

  std::vector<int> IDs;
  for (const Planora::HostHandle control : Controls()) IDs.push_back(IDOf(control));
  std::vector<int> expected = {GetParam().firstID, GetParam().firstID + 1, GetParam().firstID + 2};
  expected.insert(expected.end(), GetParam().unreachedAfter.begin(), GetParam().unreachedAfter.end());
  EXPECT_THAT(IDs, ElementsAreArray(expected));
  EXPECT_THAT(Seen(Alerts()), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Layouts, RenumberingKeepsTheChainTest,
                         ::testing::Values(
                             // Field's new ID is the other's; Save's then too, once the other made way.
                             ChainCase{"ApartHoldsTheSecondID", 10, {11}, {13}},
                             ChainCase{"ApartHoldsTheFirstID", 10, {10}, {13}},
                             ChainCase{"ApartHoldsTheLastID", 10, {12}, {13}},
                             ChainCase{"TwoApartHoldTheLastTwoIDs", 10, {11, 12}, {13, 14}},
                             ChainCase{"ApartAboveTheChain", 10, {13, 40}, {13, 40}},
                             // At the top, the one that would move past 32767 takes the first free ID from 4.
                             ChainCase{"ApartHoldsTheMiddleOfTheLastIDs", 32765, {32766}, {4}},
                             ChainCase{"TwoApartAtTheTop", 32765, {32765, 32767}, {4, 5}}),
                         [](const ::testing::TestParamInfo<ChainCase>& info) { return std::string(info.param.title); });

}  // namespace
