// The ceiling of control IDs at its edges: which IDs generated code can hold, whether a
// run of numbered controls stays below it, and the last first ID from which it does.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "Formwright/ControlData/ControlIDCeiling.h"

namespace {

using namespace Formwright;

struct RunCase {
  const char* title;
  int64_t firstID;
  std::size_t count;
  bool left;
};

void PrintTo(const RunCase& c, std::ostream* out) { *out << c.title; }

class ControlIDsLeftTest : public ::testing::TestWithParam<RunCase> {};

TEST_P(ControlIDsLeftTest, ARunStaysWithinTheCeilingUpToTheLastID) {
  EXPECT_EQ(ControlIDsLeftFor(GetParam().firstID, GetParam().count), GetParam().left);
}

INSTANTIATE_TEST_SUITE_P(Runs, ControlIDsLeftTest,
                         ::testing::Values(RunCase{"EveryIDFromFour", 4, 32764, true},
                                           RunCase{"OneMoreThanThereAreIDs", 4, 32765, false},
                                           RunCase{"TheLastAlone", 32767, 1, true},
                                           RunCase{"PastTheLast", 32768, 1, false},
                                           // Nothing to number needs no ID, wherever it would start.
                                           RunCase{"NoneFromPastTheLast", 40000, 0, true},
                                           RunCase{"NegativeIDsLieBelow", -2147483648LL, 3, true},
                                           // Counted on as a wide number: the largest ID there is never wraps round.
                                           RunCase{"FromTheLargestThereIs", 2147483647, 3, false}),
                         [](const ::testing::TestParamInfo<RunCase>& info) { return std::string(info.param.title); });

struct AdviceCase {
  std::size_t count;
  uint32_t lastFirstID;
};

void PrintTo(const AdviceCase& c, std::ostream* out) { *out << c.count << " controls"; }

class LastFirstControlIDTest : public ::testing::TestWithParam<AdviceCase> {};

TEST_P(LastFirstControlIDTest, TheLastFirstIDLeavesRoomForEveryControl) {
  EXPECT_EQ(LastFirstControlIDFor(GetParam().count), GetParam().lastFirstID);
}

// 0 when even 4 leaves too few IDs.
INSTANTIATE_TEST_SUITE_P(Counts, LastFirstControlIDTest,
                         ::testing::Values(AdviceCase{1, 32767}, AdviceCase{3, 32765}, AdviceCase{32764, 4},
                                           AdviceCase{32765, 0}),
                         [](const ::testing::TestParamInfo<AdviceCase>& info) {
                           return std::to_string(info.param.count) + "Controls";
                         });

}  // namespace
