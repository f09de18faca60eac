// The seed of the test script's random texts across routine calls: a new one from the
// clock plus the kept one, the kept one again, or none.

#include <gtest/gtest.h>

#include <cstdint>

#include "PNFC/Tools/Clock.h"
#include "Source/PLSExporter/TestScriptSeed.h"

namespace {

using PLSExporter::TakeTestScriptSeed;

int64_t gSeconds = 0;

PNFC::Tools::SClockTime PinnedClock() {
  PNFC::Tools::SClockTime time;
  time.secondsSince1970 = gSeconds;
  return time;
}

class TestScriptSeedTest : public ::testing::Test {
 protected:
  void SetUp() override { saved_ = PNFC::Tools::SetClock(&PinnedClock); }
  void TearDown() override { PNFC::Tools::SetClock(saved_); }

 private:
  PNFC::Tools::ClockFunction saved_ = nullptr;
};

TEST_F(TestScriptSeedTest, ANewSeedAddsTheClockToTheKeptSeedAndKeepsIt) {
  gSeconds = 1772546737;
  int32_t kept = 0;
  EXPECT_EQ(TakeTestScriptSeed(2, &kept), 1772546737u);
  EXPECT_EQ(kept, 1772546737);
  // Within the same second the next seed still differs: it includes the one before.
  EXPECT_EQ(TakeTestScriptSeed(2, &kept), 3545093474u);
  EXPECT_EQ(kept, static_cast<int32_t>(3545093474u));
  // Round 32 bits.
  EXPECT_EQ(TakeTestScriptSeed(2, &kept), 1022672915u);
  EXPECT_EQ(kept, 1022672915);
}

// A time past 2038 counts by its low 32 bits.
TEST_F(TestScriptSeedTest, OnlyTheLow32BitsOfTheTimeCount) {
  gSeconds = (int64_t{1} << 32) + 5;
  int32_t kept = 10;
  EXPECT_EQ(TakeTestScriptSeed(2, &kept), 15u);
  EXPECT_EQ(kept, 15);
}

TEST_F(TestScriptSeedTest, ReplayTakesTheKeptSeedOtherArgumentsNone) {
  gSeconds = 99;
  int32_t kept = -5;
  EXPECT_EQ(TakeTestScriptSeed(3, &kept), static_cast<uint32_t>(-5));
  // A fresh block replays no random texts.
  int32_t fresh = 0;
  EXPECT_EQ(TakeTestScriptSeed(3, &fresh), 0u);
  for (const int32_t argument : {0, 1, 4, -2, 32767}) {
    EXPECT_EQ(TakeTestScriptSeed(argument, &kept), 0u) << argument;
    EXPECT_EQ(kept, -5) << argument;
  }
  // Without a kept block there is nothing to add to or replay.
  EXPECT_EQ(TakeTestScriptSeed(2, nullptr), 0u);
  EXPECT_EQ(TakeTestScriptSeed(3, nullptr), 0u);
}

}  // namespace
