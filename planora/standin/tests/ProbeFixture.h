#pragma once
// A host with the probe module loaded; the ledgers must be balanced when a test ends.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "planora/contract/Records.h"
#include "planora/contract/Services.h"
#include "planora/standin/Host.h"
#include "planora/standin/tests/TestFolder.h"
#include "planora/standin/tests/plugin/ProbeProtocol.h"

class ProbeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // These tests look at the services the code called.
    host_.Recorder().Start();
    std::string error;
    ASSERT_TRUE(host_.Modules().Load(probe::kModuleName, STANDIN_PROBE_FILE, standin::EntryForm::kLibrary, error))
        << error;
  }

  void TearDown() override { EXPECT_THAT(host_.LedgerProblems(), ::testing::IsEmpty()); }

  // Calls the probe with the host's first callback unless another is given.
  int32_t CallProbe(int32_t action, Planora::LibraryParameterBlock* block = nullptr,
                    Planora::HostCallback callback = nullptr) {
    const std::optional<int32_t> answer =
        host_.Modules().CallLibrary(probe::kModuleName, action, reinterpret_cast<intptr_t>(block),
                                    callback != nullptr ? callback : host_.Callback());
    EXPECT_TRUE(answer.has_value()) << "the probe is not loaded";
    return answer.value_or(-1);
  }

  standin::Host host_;
};

// The probe with a fresh folder of module resources, one folder a module below it,
// removed when the test ends. The ledgers must be balanced then, unless the test sets
// problemExpected_ because it made a problem on purpose.
class ProbeResourcesTest : public ProbeTest {
 protected:
  void SetUp() override {
    ProbeTest::SetUp();
    folder_ = TestFolder("standin-resources");
    std::filesystem::remove_all(folder_);
    host_.Resources().SetFolder(folder_);
  }

  void TearDown() override {
    if (!problemExpected_) ProbeTest::TearDown();
    std::filesystem::remove_all(folder_);
  }

  std::filesystem::path folder_;
  bool problemExpected_ = false;
};
