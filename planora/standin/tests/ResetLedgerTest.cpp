// A reset hands Planora an object to regenerate. Planora would be handed a dead handle
// for an object already deleted: the stand-in records such a reset as a fault in its
// ledger, so that every check of the ledgers (expect-balanced, the fuzz targets) fails.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PNFC/Host/HostServices.h"
#include "planora/standin/Host.h"
#include "planora/standin/tests/CountedText.h"

namespace {

using Planora::HostHandle;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ResetLedgerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host_.Drawing().SetRegenerator([this](HostHandle object) { regenerated_.push_back(object); });
  }
  void TearDown() override { gHostCallback = nullptr; }

  HostHandle NewControl() {
    const std::vector<unsigned char> kind = Counted("FormwrightControl");
    const Planora::HostPoint2D location{0, 0};
    return HostCreateParametric(host_.Callback(), kind.data(), &location, 0);
  }

  standin::Host host_;
  std::vector<HostHandle> regenerated_;
};

TEST_F(ResetLedgerTest, AResetOfAnObjectOfTheDrawingRegeneratesItAndIsNoFault) {
  const HostHandle control = NewControl();
  regenerated_.clear();
  HostResetObject(host_.Callback(), control);
  EXPECT_THAT(regenerated_, ElementsAre(control));
  EXPECT_THAT(host_.LedgerProblems(), IsEmpty());
}

TEST_F(ResetLedgerTest, AResetOfAnObjectAlreadyDeletedIsAFaultAndRegeneratesNothing) {
  const HostHandle kept = NewControl();
  const HostHandle deleted = NewControl();
  HostDeleteObject(host_.Callback(), deleted, 1);
  regenerated_.clear();
  HostResetObject(host_.Callback(), deleted);
  HostResetObject(host_.Callback(), kept);
  EXPECT_THAT(regenerated_, ElementsAre(kept));
  EXPECT_THAT(host_.LedgerProblems(),
              ElementsAre("drawing: a module reset an object the drawing does not hold (deleted, or never made)"));
}

}  // namespace
