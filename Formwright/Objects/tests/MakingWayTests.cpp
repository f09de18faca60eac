// Where the controls a renumbering does not number end, swept at once: each one a
// numbered ID meets moves on with every one after it, and the sweep answers nothing
// where it could not be sure to match the regenerations step by step. The match itself
// is tried against FormwrightControl's regenerations in Source/tests/MakingWayTest.cpp.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Formwright/Objects/MakingWay.h"

namespace {

struct SweepCase {
  const char* title;
  // In the order they are regenerated.
  std::vector<int32_t> numbered;
  std::vector<int32_t> others;
  std::optional<std::vector<int32_t>> after;
};

void PrintTo(const SweepCase& c, std::ostream* out) { *out << c.title; }

class MakingWaySweepTest : public ::testing::TestWithParam<SweepCase> {};

TEST_P(MakingWaySweepTest, EachControlMetMovesOnWithTheRestAfterIt) {
  EXPECT_EQ(Formwright::IDsAfterMakingWay(GetParam().numbered, GetParam().others), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, MakingWaySweepTest,
    ::testing::Values(
        // Met at 6, it is met again at each ID after, and ends past the chain.
        SweepCase{"MetByAChain", {4, 5, 6, 7, 8}, {6}, std::vector<int32_t>{9}},
        // Met at 5, it lands in the gap at 6 and stays; the one at 8 moved with it once.
        SweepCase{"LandsInAGap", {4, 5, 7}, {5, 8}, std::vector<int32_t>{6, 9}},
        // Every one after the one met moves with it, however far above the numbered IDs.
        SweepCase{"TheRestMoveWithIt", {10, 11}, {40, 10, 12}, std::vector<int32_t>{42, 12, 14}},
        // Below the first numbered ID, negative, 0 and past the ceiling: never moved.
        SweepCase{"OutOfReach", {4, 5}, {-2, 0, 3, 4, 32768}, std::vector<int32_t>{-2, 0, 3, 6, 32768}},
        SweepCase{"NothingNumbered", {}, {6, 6}, std::vector<int32_t>{6, 6}},
        // Where the steps would take the first free ID from 4 or give one ID twice: no answer.
        SweepCase{"AnOtherMovedPastTheCeiling", {32766, 32767}, {32766}, std::nullopt},
        SweepCase{"ANumberedOneRaisedAtTheCeiling", {10, 32767}, {10}, std::nullopt},
        SweepCase{"OneIDGivenTwice", {4, 5, 5}, {9}, std::nullopt},
        SweepCase{"ANumberedIDBelowFour", {3, 4}, {9}, std::nullopt},
        SweepCase{"OthersSharingAnIDTheNumberingReaches", {4, 5}, {5, 5}, std::nullopt},
        // Sharing one out of reach is theirs to keep.
        SweepCase{"OthersSharingAnIDOutOfReach", {4, 5}, {0, 0, 6}, std::vector<int32_t>{0, 0, 6}}),
    [](const ::testing::TestParamInfo<SweepCase>& info) { return std::string(info.param.title); });

}  // namespace
