#pragma once
// A host whose drawing is reached as a module reaches it: through the framework's
// service wrappers (with the host's callback) and an IHostServices reference held for
// the test. The ledgers must be balanced when a test ends.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cfloat>
#include <string>
#include <vector>

#include "PNFC/Host/HostInterfaces.h"
#include "PNFC/Host/HostServices.h"
#include "planora/contract/Interfaces.h"
#include "planora/standin/Drawing.h"
#include "planora/standin/Host.h"
#include "planora/standin/tests/CountedText.h"

namespace drawing_test {

using Planora::HostHandle;
using Planora::HostPoint2D;
using Planora::HostRect;

// The rectangle a caller presets before it asks for bounds: inverted and maximal.
inline HostRect InvertedPreset() { return HostRect{-DBL_MAX, DBL_MAX, DBL_MAX, -DBL_MAX}; }

class DrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // These tests look at the services the code called.
    host_.Recorder().Start();
    SetHostCallback(host_.Callback());
    HostFetchInterfaceEntry(gHostCallback);
    ASSERT_EQ(QueryHostInterface(&Planora::IID_IHostServices, reinterpret_cast<void**>(&gHostServices)), 0);
  }

  void TearDown() override {
    ReleaseHostInterface(gHostServices);
    EXPECT_THAT(host_.LedgerProblems(), ::testing::IsEmpty());
    gHostCallback = nullptr;
    gHostInterfaceEntry = nullptr;
    gHostServices = nullptr;
  }

 public:
  // Helpers, public so that table cases can use them.
  standin::DrawingContent& Content() { return host_.Drawing().Content(); }
  const Planora::IHostServicesOps& Ops() { return *gHostServices->ops; }

  int16_t TypeOf(HostHandle object) { return Ops().getObjectType(gHostServices, object); }

  HostHandle NewLine(double x1, double y1, double x2, double y2) {
    const HostPoint2D start{y1, x1};
    const HostPoint2D end{y2, x2};
    return HostCreateLine(gHostCallback, &start, &end);
  }

  // A layer, a rectangle or a locus, which no service creates, made in the content directly.
  HostHandle NewLayer(const std::string& name) { return Content().NewLayer(name).handle; }
  HostHandle NewRectangle(HostHandle container, HostRect box) {
    standin::DrawingObject& rectangle = Content().NewObject(standin::ObjectType::kRectangle);
    rectangle.box = box;
    Content().AppendMember(container, rectangle.handle);
    return rectangle.handle;
  }
  HostHandle NewGroup(HostHandle container) {
    const HostHandle group = Content().NewObject(standin::ObjectType::kGroup).handle;
    Content().AppendMember(container, group);
    return group;
  }

  HostHandle NewControl(double x = 0, double y = 0, double angle = 0) {
    const std::vector<unsigned char> kind = Counted("FormwrightControl");
    const HostPoint2D location{y, x};
    return HostCreateParametric(gHostCallback, kind.data(), &location, angle);
  }

  // The members of a container, walked as a module walks them.
  std::vector<HostHandle> Members(HostHandle container) {
    std::vector<HostHandle> members;
    for (HostHandle at = HostFirstMemberObject(gHostCallback, container); at != nullptr;
         at = HostNextObject(gHostCallback, at))
      members.push_back(at);
    return members;
  }

  std::string NameOf(HostHandle object) {
    unsigned char counted[256] = {0};
    HostGetObjectName(gHostCallback, object, counted);
    return std::string(reinterpret_cast<const char*>(counted + 1), counted[0]);
  }

  void SetName(HostHandle object, const std::string& name) {
    HostSetObjectName(gHostCallback, object, Counted(name).data());
  }

  HostHandle ByName(const std::string& name) { return HostGetObjectByName(gHostCallback, Counted(name).data()); }

  standin::Host host_;
};

}  // namespace drawing_test
