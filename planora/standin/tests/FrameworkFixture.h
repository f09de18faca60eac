#pragma once
// The framework linked into the test itself, set up as a plugin_main call would set
// it up: callback and interface entry of a fresh host. The globals are cleared at the
// end, since they outlive the host.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PNFC/Host/HostInterfaces.h"
#include "planora/standin/Host.h"

class FrameworkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // These tests look at the services the code called.
    host_.Recorder().Start();
    SetHostCallback(host_.Callback());
    HostFetchInterfaceEntry(gHostCallback);
    ASSERT_EQ(gHostInterfaceEntry, host_.Interfaces().Entry());
  }

  void TearDown() override {
    gHostCallback = nullptr;
    gHostInterfaceEntry = nullptr;
    gHostServices = nullptr;
  }

  standin::Host host_;
};
