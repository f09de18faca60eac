#pragma once
// The framework linked into the test, set up as a plugin_main call would set it up,
// with a fresh run folder for the files the test writes. The ledgers must be balanced
// when a test ends, unless the test sets problemExpected_ because it made a problem on purpose.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "PNFC/Host/HostInterfaces.h"
#include "planora/standin/tests/FrameworkFixture.h"
#include "planora/standin/tests/TestFolder.h"

class RunFolderTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    folder_ = TestFolder("standin-run");
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    host_.SetRunFolder(folder_);
  }

  void TearDown() override {
    if (!problemExpected_) {
      EXPECT_THAT(host_.LedgerProblems(), ::testing::IsEmpty());
    }
    std::filesystem::remove_all(folder_);
    FrameworkTest::TearDown();
  }

  template <class Face>
  Face* Query(const Planora::GUID& interfaceId) {
    void* object = nullptr;
    EXPECT_EQ(QueryHostInterface(&interfaceId, &object), 0);
    return static_cast<Face*>(object);
  }

  std::string Contents(const std::filesystem::path& relative) const {
    std::ifstream file(folder_ / relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
  }

  void Write(const std::filesystem::path& relative, const std::string& bytes) const {
    std::ofstream(folder_ / relative, std::ios::binary) << bytes;
  }

  std::filesystem::path folder_;
  bool problemExpected_ = false;
};
