#pragma once
// FormwrightLibrary loaded by a stand-in host, with a run folder of its own in a
// temporary folder, and the checks that every call must pass when it ends.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "planora/contract/Records.h"
#include "planora/standin/DrawingFile.h"
#include "planora/standin/Host.h"
#include "planora/standin/ScriptedAlerts.h"
#include "planora/standin/tests/TestFolder.h"

class FormwrightLibraryTest : public ::testing::Test {
 public:
  // The routines as Planora calls them: each by its place in the library's list.
  static constexpr int32_t kResetElements = 0;
  static constexpr int32_t kExportTestScript = 1;
  static constexpr int32_t kShowLayoutProps = 2;
  static constexpr int32_t kExportPLSScript = 3;
  static constexpr int32_t kExportCPPDialog = 4;
  static constexpr int32_t kShowCPPCtrlIDs = 5;
  static constexpr int32_t kAutomaticArrange = 6;
  static constexpr int32_t kAutomaticRenumber = 7;
  static constexpr int32_t kConvertOldFW = 8;
  static constexpr int32_t kImportLayout = 9;
  static constexpr int32_t kExportLayout = 10;

 protected:
  static constexpr const char* kModule = "FormwrightLibrary";
  static constexpr int32_t kInitialise = -1;
  static constexpr int32_t kTerminate = -2;
  static constexpr int32_t kDispatched = 4;

  void SetUp() override {
    // These tests look at the services the code called.
    host_.Recorder().Start();
    // The process and the test in the name: the temporary folder is shared with every
    // other run on the machine, and tests of one name run at the same time.
    folder_ = TestFolder("formwright-library-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(RunFolder());
    host_.SetRunFolder(RunFolder());
    host_.Resources().SetFolder(FORMWRIGHT_RESOURCES_DIR);
    std::string error;
    ASSERT_TRUE(host_.Modules().Load(kModule, FORMWRIGHT_LIBRARY_FILE, standin::EntryForm::kLibrary, error)) << error;
  }

  void TearDown() override {
    EXPECT_THAT(host_.LedgerProblems(), ::testing::IsEmpty());
    std::filesystem::remove_all(folder_);
  }

  std::filesystem::path RunFolder() const { return folder_ / "run"; }
  std::filesystem::path ScriptFolder() const { return RunFolder() / "Plug-ins"; }

  // Calls the library and checks what the end of every call must leave: no interface
  // reference, no resource handle, no open file, no bad free; and exactly the blocks
  // Planora keeps for the library between calls (its words block from the allocation
  // service, its routine's user-data block from IHostAllocator).
  int32_t Call(int32_t action, int32_t liveWordsBlocks, int32_t liveUserDataBlocks) {
    Planora::LibraryParameterBlock block{};
    const std::optional<int32_t> answer =
        host_.Modules().CallLibrary(kModule, action, reinterpret_cast<intptr_t>(&block), host_.Callback());
    EXPECT_TRUE(answer.has_value());
    ExpectOnlyKeptBlocks(liveWordsBlocks, liveUserDataBlocks);
    return answer.value_or(-1);
  }

  void ExpectOnlyKeptBlocks(int32_t liveWordsBlocks, int32_t liveUserDataBlocks) {
    EXPECT_THAT(host_.Interfaces().Problems(), ::testing::IsEmpty());
    EXPECT_THAT(host_.Resources().Problems(), ::testing::IsEmpty());
    EXPECT_THAT(host_.Files().Problems(), ::testing::IsEmpty());
    EXPECT_THAT(host_.Memory().Errors(), ::testing::IsEmpty());
    int32_t words = 0;
    int32_t userData = 0;
    for (const auto& [block, info] : host_.Memory().LiveBlocks())
      ++(info.door == standin::MemoryDoor::kAllocateService ? words : userData);
    EXPECT_EQ(words, liveWordsBlocks) << "blocks from the allocation service";
    EXPECT_EQ(userData, liveUserDataBlocks) << "blocks from IHostAllocator";
  }

  // Replaces the drawing with the one of the drawing file's text (planora/standin/DRAWING-FORMAT.md).
  void OpenDrawing(const std::string& text) {
    standin::OpenedDrawing opened = standin::OpenDrawing(text, host_.Handles(), host_.Settings().MajorVersion());
    ASSERT_EQ(opened.error, "");
    host_.Drawing().ReplaceContent(std::move(opened.content));
  }

  // Replaces the drawing with one whose active layer "Dialog" holds the objects (their
  // drawing-file text).
  void OpenActiveLayer(const std::string& objects) {
    OpenDrawing("standin-drawing 1\nlayer \"Dialog\" active\n" + objects + "end\n");
  }

  // The texts of the critical alerts shown.
  std::vector<std::string> CriticalAlerts() {
    std::vector<std::string> texts;
    for (const standin::ShownAlert& alert : host_.Alerts().Shown())
      if (alert.kind == standin::AlertKind::kCritical) texts.push_back(alert.text);
    return texts;
  }

  // The library's words block, as Planora keeps it in the library's user-data word.
  void** Words() { return reinterpret_cast<void**>(host_.Modules().Find(kModule)->userData); }

  static std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), {});
  }

  static void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }

  std::filesystem::path folder_;
  standin::Host host_;
};
