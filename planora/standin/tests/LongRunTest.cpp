// What a long run keeps: a host keeps nothing per call. Services and module calls are
// recorded only while a test asks for it, and interface objects handed out per query
// are freed some time after their last release.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "PNFC/Host/HostInterfaces.h"
#include "planora/contract/Services.h"
#include "planora/standin/Host.h"
#include "planora/standin/tests/FrameworkFixture.h"
#include "planora/standin/tests/ProbeFixture.h"

namespace {

namespace Svc = Planora::Services;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(LongRun, ServicesAreRecordedOnlyWhileATestRecords) {
  standin::Host host;
  const auto allocate = reinterpret_cast<Svc::AllocateMemory::Fn>(host.LookupService(Svc::AllocateMemory::kNumber));
  const auto release = reinterpret_cast<Svc::FreeMemory::Fn>(host.LookupService(Svc::FreeMemory::kNumber));

  release(allocate(8));
  EXPECT_FALSE(host.Recorder().IsRecording());
  // Reading what was never recorded is a test's mistake, not an empty record.
  EXPECT_THROW(host.Recorder().Calls(), std::logic_error);

  host.Recorder().Start();
  void* block = allocate(16);
  host.Recorder().Stop();
  release(block);
  ASSERT_EQ(host.Recorder().Calls().size(), 1u) << "the free came after the recording stopped";
  EXPECT_EQ(standin::Describe(host.Recorder().Calls()[0]), "service 503(16)");
  EXPECT_THAT(host.LedgerProblems(), IsEmpty()) << "recorded or not, every service runs";
}

using LongRunProbeTest = ProbeTest;

TEST_F(LongRunProbeTest, ModuleCallsAreLoggedOnlyWhileTheRecorderRecords) {
  host_.Recorder().Stop();
  ASSERT_EQ(CallProbe(probe::kActionInitialise), probe::kAnswerDone);
  EXPECT_THAT(host_.Modules().CallLog(), IsEmpty());

  host_.Recorder().Start();
  ASSERT_EQ(CallProbe(probe::kActionTerminate), probe::kAnswerDone);
  ASSERT_EQ(host_.Modules().CallLog().size(), 1u);
  EXPECT_EQ(host_.Modules().CallLog()[0].action, probe::kActionTerminate);
  EXPECT_EQ(host_.Modules().CallLog()[0].answer, probe::kAnswerDone);
}

using LongRunInterfacesTest = FrameworkTest;

TEST_F(LongRunInterfacesTest, ReleasedInterfaceObjectsAreFreedAfterAWhile) {
  standin::InterfaceRegistry& interfaces = host_.Interfaces();
  const std::size_t before = interfaces.ObjectsKept();
  for (std::size_t i = 0; i < 3 * standin::kReleasedObjectsKept; ++i) {
    Planora::IHostServices* services = nullptr;
    ASSERT_EQ(QueryHostInterface(&Planora::IID_IHostServices, reinterpret_cast<void**>(&services)), 0);
    ReleaseHostInterface(services);
  }
  EXPECT_LE(interfaces.ObjectsKept(), before + standin::kReleasedObjectsKept);
  EXPECT_EQ(interfaces.LiveReferences(standin::InterfaceKind::kServices), 0);
  EXPECT_THAT(interfaces.Errors(), IsEmpty());
}

TEST_F(LongRunInterfacesTest, AnObjectUsedSoonAfterItsLastReleaseIsStillCaught) {
  Planora::IHostServices* services = nullptr;
  ASSERT_EQ(QueryHostInterface(&Planora::IID_IHostServices, reinterpret_cast<void**>(&services)), 0);
  const int32_t liveBefore = host_.Interfaces().LiveReferences(standin::InterfaceKind::kServices);
  EXPECT_EQ(services->ops->release(services), 0);
  // Taken again after its last release: a fault of the module, recorded; the object
  // counts as held again until it is released once more.
  EXPECT_EQ(services->ops->addRef(services), 1);
  EXPECT_EQ(host_.Interfaces().LiveReferences(standin::InterfaceKind::kServices), liveBefore);
  EXPECT_EQ(services->ops->release(services), 0);
  EXPECT_EQ(services->ops->release(services), 0);
  EXPECT_THAT(host_.Interfaces().Errors(), ElementsAre("IHostServices: operation 1 on an object that no one holds",
                                                       "IHostServices: released with no reference left"));
}

}  // namespace
