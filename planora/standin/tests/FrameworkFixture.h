#pragma once
// The framework linked into the test itself, set up as a plugin_main call would set
// it up: callback and interface entry of a fresh host. The globals are cleared at the
// end, since they outlive the host.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "PNFC/Host/HostInterfaces.h"
#include "PNFC/Records/HostVersion.h"
#include "PNFC/Strings/TXString.h"
#include "planora/standin/Host.h"

// The text of one of the framework's strings, read through its own accessors.
inline std::string Text(const TXString& text) {
  return std::string(text.GetText(), static_cast<std::size_t>(text.GetLength()));
}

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

// The end of a test whose fixture took the services interface itself: the interface is
// given back, the host's ledgers must be balanced, and the framework's globals, which
// outlive the host, are cleared.
inline void EndFrameworkTest(const standin::Host& host) {
  ReleaseHostInterface(gHostServices);
  EXPECT_THAT(host.LedgerProblems(), ::testing::IsEmpty());
  ResetHostMajorVersionForTesting();
  gHostCallback = nullptr;
  gHostInterfaceEntry = nullptr;
  gHostServices = nullptr;
}
