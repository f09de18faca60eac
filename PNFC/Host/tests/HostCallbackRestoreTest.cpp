// The callback rule around the service itself: whatever a service does to gHostCallback
// while it runs (a nested plugin_main call stores its own), the caller gets its own back;
// and a callback that cannot look anything up calls nothing.

#include <gtest/gtest.h>

#include "PNFC/Host/HostServices.h"
#include "planora/contract/Services.h"
#include "planora/standin/Host.h"
#include "planora/standin/RecordingStub.h"

namespace {

namespace Svc = Planora::Services;

HostCallback gNestedCallback = nullptr;
int gServiceRuns = 0;

// Stand for a service during which Planora calls the module again with another callback.
int32_t PN_CDECL VertexCountWithNestedCall(Planora::HostHandle) {
  ++gServiceRuns;
  SetHostCallback(gNestedCallback);
  return 9;
}

void PN_CDECL DeselectAllWithNestedCall() {
  ++gServiceRuns;
  SetHostCallback(gNestedCallback);
}

TEST(HostCallbackRule, AServiceThatStoresAnotherCallbackLeavesTheCallersInPlace) {
  standin::Host host;
  gNestedCallback = host.NewCallback();
  host.SetService(Svc::GetVertexCount::kNumber, reinterpret_cast<void*>(&VertexCountWithNestedCall));
  host.SetService(Svc::DeselectAll::kNumber, reinterpret_cast<void*>(&DeselectAllWithNestedCall));

  // Before the first plugin_main call the global is still null; it must stay so.
  for (HostCallback before : {host.Callback(), HostCallback{nullptr}}) {
    gServiceRuns = 0;
    SetHostCallback(before);
    EXPECT_EQ(HostGetVertexCount(host.Callback(), nullptr), 9);
    EXPECT_EQ(gHostCallback, before);
    HostDeselectAll(host.Callback());
    EXPECT_EQ(gHostCallback, before);
    EXPECT_EQ(gServiceRuns, 2);
  }
  SetHostCallback(nullptr);
}

TEST(HostCallbackRule, ACallbackWithoutLookupCallsNothingAndAnswersZero) {
  standin::Host host;
  host.Recorder().Start();
  standin::InstallRecordingStub<Svc::GetVertexCount>(host, int32_t{9});
  Planora::HostCallbackRecord withoutLookup{nullptr};

  for (HostCallback callback : {HostCallback{nullptr}, &withoutLookup}) {
    EXPECT_EQ(HostGetVertexCount(callback, nullptr), 0);
    EXPECT_FALSE(HostCallService(callback, Planora::kServiceCodeInterfaceEntry, nullptr, nullptr));
  }
  EXPECT_TRUE(host.Recorder().Calls().empty());
}

}  // namespace
