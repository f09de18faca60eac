// Updates switched off and on again nest; the ledger shows a call that left them off,
// or switched them on once too often.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PNFC/Host/HostServices.h"
#include "planora/standin/Host.h"

namespace {

// One sequence of HostEnableUpdates arguments and the ledger lines it must produce, empty when
// balanced.
struct UpdatesCase {
  const char* name;
  std::vector<bool> switches;  // the arguments of HostEnableUpdates, in order
  std::vector<std::string> problems;
};

void PrintTo(const UpdatesCase& c, std::ostream* out) { *out << c.name; }

class UpdatesLedgerTest : public ::testing::TestWithParam<UpdatesCase> {
 protected:
  // The global callback pointer is cleared after each case, so the next case starts without one.
  void TearDown() override { gHostCallback = nullptr; }
  standin::Host host_;
};

TEST_P(UpdatesLedgerTest, ShowsWhatWasNotSwitchedBack) {
  for (const bool enable : GetParam().switches) HostEnableUpdates(host_.Callback(), enable);
  EXPECT_EQ(host_.LedgerProblems(), GetParam().problems);
}

// Off twice and on twice nests, and is balanced. Off, off, on leaves the depth at 1, so one
// switch-off is reported as left undone. Off, on, on switches on while already on, which is
// reported once.
INSTANTIATE_TEST_SUITE_P(
    Sequences, UpdatesLedgerTest,
    ::testing::Values(
        UpdatesCase{"Balanced", {false, true}, {}},
        UpdatesCase{"NestedAsAnImportNestsThem", {false, false, true, true}, {}},
        UpdatesCase{"LeftOff", {false, false, true}, {"updates: switched off 1 time(s) more than switched on"}},
        UpdatesCase{"SwitchedOnTwice", {false, true, true}, {"updates: switched on 1 time(s) while they were on"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Two switch-offs need two switch-ons. After the first, the depth is still 1 and updates stay off.
TEST(UpdatesNestingTest, UpdatesAreOnOnlyWhenEverySwitchOffIsUndone) {
  standin::Host host;
  HostEnableUpdates(host.Callback(), false);
  HostEnableUpdates(host.Callback(), false);
  HostEnableUpdates(host.Callback(), true);
  EXPECT_FALSE(host.Drawing().UpdatesEnabled());
  EXPECT_EQ(host.Drawing().UpdatesOffDepth(), 1);
  HostEnableUpdates(host.Callback(), true);
  EXPECT_TRUE(host.Drawing().UpdatesEnabled());
}

}  // namespace
