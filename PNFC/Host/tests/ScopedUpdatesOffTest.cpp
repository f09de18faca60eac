// The updates guard: off for its scope, on again however the scope ends, and on exactly
// once when the work turned them back on before the end.

#include <gtest/gtest.h>

#include <stdexcept>

#include "PNFC/Host/ScopedUpdatesOff.h"
#include "planora/standin/Host.h"

namespace {

using PNFC::Host::ScopedUpdatesOff;

class ScopedUpdatesOffTest : public ::testing::Test {
 protected:
  void SetUp() override { gHostCallback = host_.Callback(); }
  void TearDown() override { gHostCallback = nullptr; }
  standin::Host host_;
};

TEST_F(ScopedUpdatesOffTest, UpdatesAreOffInsideAndOnAfterAnExceptionLeavesTheScope) {
  EXPECT_THROW(
      {
        const ScopedUpdatesOff updatesOff;
        EXPECT_FALSE(host_.Drawing().UpdatesEnabled());
        throw std::runtime_error("cut short");
      },
      std::runtime_error);
  EXPECT_TRUE(host_.Drawing().UpdatesEnabled());
  EXPECT_TRUE(host_.LedgerProblems().empty());
}

TEST_F(ScopedUpdatesOffTest, TurnedBackOnEarlyTheyAreSwitchedOnOnlyOnce) {
  {
    ScopedUpdatesOff updatesOff;
    updatesOff.TurnBackOn();
    EXPECT_TRUE(host_.Drawing().UpdatesEnabled());
    updatesOff.TurnBackOn();
  }
  EXPECT_TRUE(host_.Drawing().UpdatesEnabled());
  EXPECT_TRUE(host_.LedgerProblems().empty());
}

TEST_F(ScopedUpdatesOffTest, NestedGuardsLeaveUpdatesOffUntilTheOuterOneEnds) {
  {
    const ScopedUpdatesOff outer;
    { const ScopedUpdatesOff inner; }
    EXPECT_FALSE(host_.Drawing().UpdatesEnabled());
  }
  EXPECT_TRUE(host_.Drawing().UpdatesEnabled());
}

}  // namespace
