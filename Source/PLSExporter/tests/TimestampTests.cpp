// The banner's time stamp and the one clock it reads.

#include <gtest/gtest.h>

#include <string>

#include "PNFC/Tools/Clock.h"
#include "Source/PLSExporter/Timestamp.h"

namespace {

using PNFC::Tools::ClockFunction;
using PNFC::Tools::SClockTime;

SClockTime gPinned;
SClockTime Pinned() { return gPinned; }

class TimestampTest : public ::testing::Test {
 protected:
  void SetUp() override { saved_ = PNFC::Tools::SetClock(&Pinned); }
  void TearDown() override { PNFC::Tools::SetClock(saved_); }
  ClockFunction saved_ = nullptr;
};

TEST_F(TimestampTest, ColonsThroughoutAndTheSecondsAlwaysZero) {
  struct Case {
    SClockTime time;
    const char* stamp;
  };
  const Case cases[] = {
      {{.year = 2026, .month = 3, .day = 3, .hour = 14, .minute = 5, .second = 37}, "2026:03:03T14:05:00"},
      {{.year = 999, .month = 12, .day = 31, .hour = 23, .minute = 59, .second = 59}, "0999:12:31T23:59:00"},
      {{.year = 2000, .month = 1, .day = 1, .hour = 0, .minute = 0, .second = 0}, "2000:01:01T00:00:00"},
  };
  for (const Case& c : cases) {
    gPinned = c.time;
    EXPECT_STREQ(PLSExporter::MakeTimestampText().GetText(), c.stamp);
  }
}

TEST_F(TimestampTest, SettingNoClockGoesBackToTheSystems) {
  EXPECT_EQ(PNFC::Tools::SetClock(nullptr), &Pinned);
  // Read around the clock installed: the system's, whatever pins it for a run.
  const SClockTime before = PNFC::Tools::SystemClock();
  const SClockTime now = PNFC::Tools::ReadClock();
  const SClockTime after = PNFC::Tools::SystemClock();
  EXPECT_GE(now.secondsSince1970, before.secondsSince1970);
  EXPECT_LE(now.secondsSince1970, after.secondsSince1970);
  EXPECT_TRUE(now.year >= before.year && now.year <= after.year) << now.year;
  EXPECT_TRUE(now.month >= 1 && now.month <= 12 && now.day >= 1 && now.day <= 31) << now.month << " " << now.day;
  EXPECT_EQ(PNFC::Tools::SetClock(&Pinned), &PNFC::Tools::SystemClock);
}

}  // namespace
