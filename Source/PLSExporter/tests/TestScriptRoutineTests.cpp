// "FW_ExportTestScript" through FormwrightLibrary, run by name as another module runs
// it (service 667): the seed of the random texts is kept in the routine's user-data
// block from one call to the next, replayed on request, and freed on terminate; a text
// the script cannot hold refuses the export and the script stays as it was.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <regex>
#include <string>
#include <vector>

#include "Source/tests/LibraryFixture.h"
#include "planora/contract/Services.h"
#include "planora/standin/DrawingFile.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr int16_t kShortArgument = 1;

class TestScriptRoutineTest : public FormwrightLibraryTest {
 protected:
  void SetUp() override {
    FormwrightLibraryTest::SetUp();
    const standin::DrawingFileResult opened =
        standin::OpenDrawingFile(host_, std::string(FORMWRIGHT_SCENARIOS_DIR) + "/test-script-dialog.drawing");
    ASSERT_TRUE(opened.Succeeded()) << opened.Message();
  }

  // Planora terminates the library at its end: the seed block goes with the words.
  void TearDown() override {
    EXPECT_EQ(Call(kTerminate, 0, 0), kDispatched);
    FormwrightLibraryTest::TearDown();
  }

  // Runs the routine by name with these shorts in the first argument cells, the other
  // cells empty, and answers the test script written.
  std::string RunByName(const std::vector<int16_t>& arguments) {
    const auto service = reinterpret_cast<Planora::Services::CallLibraryRoutine::Fn>(
        host_.LookupService(Planora::Services::CallLibraryRoutine::kNumber));
    EXPECT_NE(service, nullptr);
    if (service == nullptr) return {};
    Planora::LibraryParameterBlock block{};
    for (std::size_t i = 0; i < arguments.size(); ++i) {
      block.arguments[i].kind = kShortArgument;
      std::memcpy(block.arguments[i].value, &arguments[i], sizeof(int16_t));
    }
    const char name[] =
        "\x13"
        "FW_ExportTestScript";
    EXPECT_EQ(service(reinterpret_cast<const unsigned char*>(name), &block, -1), 1);
    // The words of the library and its routine's seed block stay between calls.
    ExpectOnlyKeptBlocks(1, 1);
    return ReadFile(ScriptFolder() / "_Formwright6Test.pls").value_or("<no test script>");
  }

  // The texts of the controls (numbers 1004 to 1007 and 2004 to 2007) in the script.
  static std::vector<std::string> ControlTexts(const std::string& script) {
    const std::regex branch("ndx = [12]00[4-7] THEN\t\tGetPlugInString := '([^']*)'");
    std::vector<std::string> texts;
    for (std::sregex_iterator it(script.begin(), script.end(), branch), end; it != end; ++it) texts.push_back((*it)[1]);
    return texts;
  }

  static bool AllRandom(const std::vector<std::string>& texts) {
    for (const std::string& text : texts)
      if (text.size() < 3 || text.find_first_not_of('a') != std::string::npos) return false;
    return texts.size() == 8;
  }
};

const std::vector<std::string> kOwnTexts = {"I agree", "", "Read me", "", "Tick to go on", "", "", ""};

TEST_F(TestScriptRoutineTest, AnEmptyArgumentTableWritesTheControlsOwnTexts) {
  const std::string script = RunByName({});
  EXPECT_EQ(ControlTexts(script), kOwnTexts);
  EXPECT_THAT(script, HasSubstr("    IF RunLayoutDialog( dialog, dialog_Handler ) = 1 then BEGIN\n"));
  EXPECT_THAT(CriticalAlerts(), IsEmpty());
}

TEST_F(TestScriptRoutineTest, TheSeedIsKeptFromOneCallToTheNext) {
  // A replay before any seed was drawn has none to replay.
  EXPECT_EQ(ControlTexts(RunByName({3})), kOwnTexts);

  const std::string first = RunByName({2});
  EXPECT_TRUE(AllRandom(ControlTexts(first))) << first;
  EXPECT_EQ(RunByName({3}), first);
  // The next new seed adds the time to the kept one, so it differs even within the second.
  const std::string second = RunByName({2});
  EXPECT_TRUE(AllRandom(ControlTexts(second)));
  EXPECT_NE(second, first);
  EXPECT_EQ(RunByName({3}), second);
  // Any other argument: the controls' own texts, and the kept seed stays.
  EXPECT_EQ(ControlTexts(RunByName({1})), kOwnTexts);
  EXPECT_EQ(RunByName({3}), second);
}

TEST_F(TestScriptRoutineTest, TerminateFreesTheKeptSeedAndANewRunStartsWithout) {
  const std::string random = RunByName({2});
  ASSERT_TRUE(AllRandom(ControlTexts(random)));
  EXPECT_EQ(Call(kTerminate, 0, 0), kDispatched);
  // Planora initialises the library again for the next routine, which has no seed to replay.
  EXPECT_EQ(ControlTexts(RunByName({3})), kOwnTexts);
}

TEST_F(TestScriptRoutineTest, ATextWithALineBreakRefusesTheExportAndTheScriptStays) {
  const std::string before = RunByName({});
  // The check box's label gets a second line.
  const standin::DrawingFileResult opened =
      standin::OpenDrawingFile(host_, std::string(FORMWRIGHT_SCENARIOS_DIR) + "/test-script-line-break.drawing");
  ASSERT_TRUE(opened.Succeeded()) << opened.Message();
  EXPECT_EQ(RunByName({}), before);
  EXPECT_THAT(CriticalAlerts(),
              ElementsAre(HasSubstr("the label of control 4 \"Agree\" is \"I\\r\\nagree\", which holds a line break")));
}

}  // namespace
