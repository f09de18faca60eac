// Planora may call a module again while one of the module's own service calls runs.
// The outer call must go on with its own callback and its own IHostServices.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "planora/standin/tests/ProbeFixture.h"

namespace {

using probe::FrameReport;
using standin::Host;
using standin::InterfaceKind;

// What the nested-call service does and sees while it runs.
struct NestedCall {
  // Callback the nested call passes to CallLibrary. SetUp makes it with host_.NewCallback(), so it
  // differs from the outer call's host_.Callback(), and the test can tell the two frames apart.
  static inline Planora::HostCallback callback = nullptr;
  // Parameter block of the nested call. After the outer call returns, its result cell holds the
  // inner FrameReport that the test reads.
  static inline Planora::LibraryParameterBlock block{};
  // What CallLibrary answered for the nested call. SetUp resets it, so if it is still empty at the
  // assertion, the service never ran.
  static inline std::optional<int32_t> answer;
  // Sampled after the inner call has returned but before this service returns to the outer module.
  // At that point only the outer call's reference should be live.
  static inline int32_t servicesReferencesInside = 0;
  static inline std::size_t depthInside = 0;

  // Installed as the nested-call service. When the probe's kActionNestedCall reaches it, it calls
  // the probe again with kActionReportFrame, using its own callback and block. It then returns 7,
  // which the module must report unchanged as nestedAnswer.
  static int32_t PN_CDECL CallProbeAgain() {
    // The service gets no host argument, so it reaches the running host through Host::Current().
    Host& host = Host::Current();
    answer = host.Modules().CallLibrary(probe::kModuleName, probe::kActionReportFrame,
                                        reinterpret_cast<intptr_t>(&block), callback);
    servicesReferencesInside = host.Interfaces().LiveReferences(InterfaceKind::kServices);
    depthInside = host.Modules().Depth();
    return 7;
  }
};

class ReentrancyTest : public ProbeTest {
 protected:
  void SetUp() override {
    ProbeTest::SetUp();
    // The NestedCall fields are static and outlive each test. SetUp refills them, so no test sees
    // a previous test's callback, block or answer.
    NestedCall::callback = host_.NewCallback();
    NestedCall::block = {};
    NestedCall::answer.reset();
    // Installed under the probe's nested-call service number, so the probe's kActionNestedCall
    // reaches CallProbeAgain.
    host_.SetService(probe::NestedCallService::kNumber, reinterpret_cast<void*>(&NestedCall::CallProbeAgain));
  }
};

TEST_F(ReentrancyTest, OuterCallKeepsItsOwnCallbackAndServicesAcrossANestedCall) {
  Planora::LibraryParameterBlock outerBlock{};
  ASSERT_EQ(CallProbe(probe::kActionNestedCall, &outerBlock), probe::kAnswerDone);
  const auto outer = probe::ReadCell<FrameReport>(outerBlock.result);
  const auto inner = probe::ReadCell<FrameReport>(NestedCall::block.result);

  // ASSERT rather than EXPECT: without an inner answer, the inner report read above is
  // meaningless.
  ASSERT_EQ(NestedCall::answer, probe::kAnswerDone);
  EXPECT_EQ(outer.nestedAnswer, 7) << "the service's answer reaches the module unchanged";

  // The outer frame must see the same callback before and after the nested call. The inner frame
  // must see only its own.
  const auto outerCallback = reinterpret_cast<uintptr_t>(host_.Callback());
  EXPECT_EQ(outer.before.callback, outerCallback);
  EXPECT_EQ(inner.before.callback, reinterpret_cast<uintptr_t>(NestedCall::callback));
  EXPECT_EQ(outer.after.callback, outerCallback);

  ASSERT_NE(outer.before.services, 0u);
  ASSERT_NE(inner.before.services, 0u);
  // Two live IHostServices at once, one per frame. If the inner call reused the outer's object,
  // this check would fail.
  EXPECT_NE(inner.before.services, outer.before.services) << "the nested call holds its own IHostServices";
  EXPECT_EQ(outer.after.services, outer.before.services);
  EXPECT_EQ(outer.after.interfaceEntry, outer.before.interfaceEntry);

  // While the nested service ran, after the inner call had returned: only the outer
  // call's reference is left, and the module stack is back to the outer module.
  EXPECT_EQ(NestedCall::servicesReferencesInside, 1);
  EXPECT_EQ(NestedCall::depthInside, 1u);
  // One services query per call: one for the outer, one for the inner.
  EXPECT_EQ(host_.Interfaces().QueriesAnswered(InterfaceKind::kServices), 2);
  // Zero once the outer call has returned, so every call pushed onto the module stack was popped.
  EXPECT_EQ(host_.Modules().Depth(), 0u);
}

// Three rounds in a row on one host. Zero live references after each round shows every round
// releases both calls' IHostServices, so nothing builds up.
TEST_F(ReentrancyTest, NestedCallsOneAfterAnotherStayBalanced) {
  for (int round = 0; round < 3; ++round) {
    Planora::LibraryParameterBlock outerBlock{};
    ASSERT_EQ(CallProbe(probe::kActionNestedCall, &outerBlock), probe::kAnswerDone);
    const auto outer = probe::ReadCell<FrameReport>(outerBlock.result);
    EXPECT_EQ(outer.after.services, outer.before.services) << "round " << round;
    EXPECT_EQ(host_.Interfaces().LiveReferences(InterfaceKind::kServices), 0) << "round " << round;
  }
}

// The plain ProbeTest fixture installs no nested-call service. The module must then get 0 for its
// nested answer and keep its callback.
TEST_F(ProbeTest, WithoutTheNestedServiceTheModuleSeesZeroAndGoesOn) {
  Planora::LibraryParameterBlock block{};
  ASSERT_EQ(CallProbe(probe::kActionNestedCall, &block), probe::kAnswerDone);
  const auto report = probe::ReadCell<FrameReport>(block.result);
  EXPECT_EQ(report.nestedAnswer, 0);
  EXPECT_EQ(report.after.callback, report.before.callback);
}

TEST_F(ProbeTest, WithoutInterfaceEntryServiceTheCallHoldsNoServices) {
  // With this service gone, the module has no way to reach the interface entry. The frame then
  // holds neither an entry nor services, and no query is ever made.
  host_.RemoveService(Planora::Services::CallService::kNumber);
  Planora::LibraryParameterBlock block{};
  ASSERT_EQ(CallProbe(probe::kActionReportFrame, &block), probe::kAnswerDone);
  const auto report = probe::ReadCell<FrameReport>(block.result);
  EXPECT_EQ(report.before.interfaceEntry, 0u);
  EXPECT_EQ(report.before.services, 0u);
  EXPECT_EQ(host_.Interfaces().QueriesAnswered(InterfaceKind::kServices), 0);
}

TEST_F(ProbeTest, RefusedServicesInterfaceLeavesItNullForTheCall) {
  // The entry still reaches the module here, but the IHostServices query is refused. The frame
  // therefore holds the host's real entry and a null services pointer.
  host_.Interfaces().Refuse(Planora::IID_IHostServices);
  Planora::LibraryParameterBlock block{};
  ASSERT_EQ(CallProbe(probe::kActionReportFrame, &block), probe::kAnswerDone);
  const auto report = probe::ReadCell<FrameReport>(block.result);
  EXPECT_EQ(report.before.interfaceEntry, reinterpret_cast<uintptr_t>(host_.Interfaces().Entry()));
  EXPECT_EQ(report.before.services, 0u);
}

}  // namespace
