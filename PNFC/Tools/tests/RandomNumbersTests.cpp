// The test texts' generator: the classic C run-time sequence, whatever the C library
// of the build does.

#include <gtest/gtest.h>

#include <vector>

#include "PNFC/Tools/RandomNumbers.h"

using namespace PNFC::Tools;

namespace {

std::vector<int32_t> Draw(uint32_t seed, int count) {
  SeedRandom(seed);
  std::vector<int32_t> numbers;
  for (int i = 0; i < count; ++i) numbers.push_back(NextRandom());
  return numbers;
}

TEST(RandomNumbersTest, SeedOneGivesTheClassicRunTimeSequence) {
  EXPECT_EQ(Draw(1, 10), (std::vector<int32_t>{41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464}));
}

TEST(RandomNumbersTest, TheSameSeedRepeatsTheSequenceAndAnotherChangesIt) {
  const std::vector<int32_t> first = Draw(1772546737u, 50);
  EXPECT_EQ(Draw(1772546737u, 50), first);
  EXPECT_NE(Draw(1772546738u, 50), first);
}

// A seed past 2^31 (a time plus a kept seed wraps round) and the state's own wrap-around.
TEST(RandomNumbersTest, EveryNumberLiesBetweenZeroAnd32767) {
  for (const uint32_t seed : {0u, 1u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu}) {
    SeedRandom(seed);
    int32_t largest = 0;
    for (int i = 0; i < 100000; ++i) {
      const int32_t number = NextRandom();
      ASSERT_GE(number, 0) << seed;
      ASSERT_LE(number, kRandomMax) << seed;
      largest = number > largest ? number : largest;
    }
    // The whole range is used, not just its lower part.
    EXPECT_GT(largest, 32000) << seed;
  }
}

}  // namespace
