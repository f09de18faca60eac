// planora-run's tool commands: how each line reads, the lines it refuses, and the steps
// that cannot be taken (no tool selected, a module that is no tool, an item of the mode
// bar that is missing, of another kind, or disabled). The tool itself is exercised by
// the scenarios of modules/renumber/tests.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "planora/runner/Scenario.h"
#include "planora/runner/ScenarioRunner.h"
#include "planora/runner/tests/RunnerTestSupport.h"
#include "planora/standin/Host.h"

namespace {

namespace fs = std::filesystem;
using runner::CommandKind;
using runner::ParseLine;
using runner_tests::RefusedLine;
using runner_tests::RefusedLineTest;
using runner_tests::ScenarioRunTest;
using ::testing::HasSubstr;

TEST(ToolLineTest, EachCommandTakesItsWords) {
  // Coordinates are real numbers and may be negative.
  const auto click = ParseLine("click 12.5 -3", 1);
  ASSERT_TRUE(click.command.has_value()) << *click.error;
  EXPECT_EQ(click.command->kind, CommandKind::kClick);
  EXPECT_EQ(click.command->x, 12.5);
  EXPECT_EQ(click.command->y, -3);

  // choose-mode puts the item of the mode bar in number and the mode in value.
  const auto mode = ParseLine("choose-mode 1 2", 1);
  ASSERT_TRUE(mode.command.has_value()) << *mode.error;
  EXPECT_EQ(mode.command->kind, CommandKind::kChooseMode);
  EXPECT_EQ(mode.command->number, 1);
  EXPECT_EQ(mode.command->value, 2);

  // With no count given, value is 1, a single press; a second number sets the count.
  const auto button = ParseLine("press-button 5", 1);
  ASSERT_TRUE(button.command.has_value()) << *button.error;
  EXPECT_EQ(button.command->number, 5);
  EXPECT_EQ(button.command->value, 1);
  const auto presses = ParseLine("press-button 5 300", 1);
  ASSERT_TRUE(presses.command.has_value()) << *presses.error;
  EXPECT_EQ(presses.command->number, 5);
  EXPECT_EQ(presses.command->value, 300);

  const auto key = ParseLine("press-key backspace", 1);
  ASSERT_TRUE(key.command.has_value()) << *key.error;
  EXPECT_EQ(key.command->key, "backspace");

  // The expected text is kept without its quotes, and an empty quoted string is an accepted
  // expectation.
  const auto bar = ParseLine("expect-mode-bar \"mode 1/2, 13002 disabled\"", 1);
  ASSERT_TRUE(bar.command.has_value()) << *bar.error;
  EXPECT_EQ(bar.command->expected, "mode 1/2, 13002 disabled");

  const auto feedback = ParseLine("expect-feedback \"\"", 1);
  ASSERT_TRUE(feedback.command.has_value()) << *feedback.error;
  EXPECT_EQ(feedback.command->expected, "");

  // These lines only need to parse; their fields are not checked here.
  for (const char* line :
       {"load-tool FormwrightRenum", "select-tool FormwrightRenum", "put-down-tool", "terminate-tool FormwrightRenum",
        "move-pointer 0 0", "press-button 5", "expect-message \"Next ID: 4\"", "expect-cursor 154"})
    EXPECT_TRUE(ParseLine(line, 1).command.has_value()) << line;
}

// Coordinates must be whole, finite numbers, so a trailing tail or inf is refused. Only three keys
// are known. Item numbers, modes and press counts start at 1, so 0 and negatives are refused.
// press-button takes one or two numbers, and put-down-tool takes no words.
INSTANTIATE_TEST_SUITE_P(ToolLines, RefusedLineTest,
                         ::testing::Values(RefusedLine{"click 1", "expected: click <x> <y>"},
                                           RefusedLine{"click one 2", "not a coordinate: one"},
                                           RefusedLine{"move-pointer 1 2x", "not a coordinate: 2x"},
                                           RefusedLine{"move-pointer 1 inf", "not a coordinate: inf"},
                                           RefusedLine{"press-key enter",
                                                       "a key is return, escape or backspace: enter"},
                                           RefusedLine{"choose-mode 0 1", "not a number from 1: 0"},
                                           RefusedLine{"choose-mode 1 -2", "not a number from 1: -2"},
                                           RefusedLine{"press-button", "expected: press-button <item> [<times>]"},
                                           RefusedLine{"press-button 5 0", "not a number from 1: 0"},
                                           RefusedLine{"press-button 5 2 3", "expected: press-button <item> [<times>]"},
                                           RefusedLine{"put-down-tool now", "expected: put-down-tool"},
                                           RefusedLine{"expect-cursor arrow", "not a 32-bit integer: arrow"},
                                           RefusedLine{"expect-message a b", "expected: expect-message \"<text>\""}),
                         CaseNamedBy<&RefusedLine::line>());

class ToolRunTest : public ScenarioRunTest {
 protected:
  // The folder holding the probe module's file is given first, then the test's own run folder for
  // the other two folders.
  bool Run(const std::string& text) { return RunWith(text, {fs::path(STANDIN_PROBE_FILE).parent_path(), run_, run_}); }
};

// Each line runs as a scenario of its own with no tool selected, so each must fail and name the
// reason.
TEST_F(ToolRunTest, StepsNeedASelectedTool) {
  for (const char* line :
       {"click 1 2", "move-pointer 1 2", "press-key return", "choose-mode 1 1", "press-button 1", "put-down-tool"}) {
    EXPECT_FALSE(Run(std::string(line) + "\n")) << line;
    EXPECT_THAT(errors_.str(), HasSubstr("no tool is selected")) << line;
  }
}

// A module loaded with plain load is not a tool. select-tool refuses it with the same message as a
// name that was never loaded.
TEST_F(ToolRunTest, OnlyAToolCanBeSelected) {
  EXPECT_FALSE(Run("select-tool Missing\n"));
  EXPECT_THAT(errors_.str(), HasSubstr("no tool named Missing is loaded"));
  const std::string probe = fs::path(STANDIN_PROBE_FILE).stem().string();
  EXPECT_FALSE(Run("load " + probe + "\nselect-tool " + probe + "\n"));
  EXPECT_THAT(errors_.str(), HasSubstr("no tool named " + probe + " is loaded"));
}

TEST_F(ToolRunTest, TheModeBarIsUsedOnlyByItemsThatAreThereAndEnabled) {
  // A bar as a tool would have built it, with a module standing for the selected tool.
  std::string error;
  // Loading with the tool entry form and selecting it directly stands in for select-tool, so the
  // bar can be set by hand. host_ keeps this state across every Run below.
  ASSERT_TRUE(host_.Modules().Load("Tool", STANDIN_PROBE_FILE, standin::EntryForm::kTool, error)) << error;
  host_.Tool().SetSelected("Tool");
  standin::ModeBarItem group;
  group.kind = standin::ModeBarItem::Kind::kModeGroup;
  group.group = 1;
  group.icons = {12000, 12001};
  standin::ModeBarItem button;
  button.resource = 13002;
  button.enabled = false;
  // Item 1 is a mode group with two icons, so only modes 1 and 2 exist. Item 2 is a disabled
  // button. There is no item 3.
  host_.Tool().ModeBar() = {group, button};

  EXPECT_TRUE(Run("expect-mode-bar \"mode 1/2, 13002 disabled\"\n")) << errors_.str();
  // Mode 3 is past the group's two icons.
  EXPECT_FALSE(Run("choose-mode 1 3\n"));
  EXPECT_THAT(errors_.str(), HasSubstr("the mode group has no mode 3"));
  EXPECT_FALSE(Run("choose-mode 2 1\n"));
  EXPECT_THAT(errors_.str(), HasSubstr("item 2 of the mode bar is no mode group"));
  EXPECT_FALSE(Run("press-button 1\n"));
  EXPECT_THAT(errors_.str(), HasSubstr("item 1 of the mode bar is no button"));
  EXPECT_FALSE(Run("press-button 2\n"));
  EXPECT_THAT(errors_.str(), HasSubstr("item 2 of the mode bar is disabled"));
  // With a count, the failure names the press that failed, here the first of four, so no press
  // took place.
  EXPECT_FALSE(Run("press-button 2 4\n"));
  EXPECT_THAT(errors_.str(), HasSubstr("press 1: item 2 of the mode bar is disabled"));
  // An item past the bar's end is reported as no button.
  EXPECT_FALSE(Run("press-button 3\n"));
  EXPECT_THAT(errors_.str(), HasSubstr("item 3 of the mode bar is no button"));
  // No tool has written to the message line, so it is still empty.
  EXPECT_FALSE(Run("expect-message \"Next ID: 4\"\n"));
  EXPECT_THAT(errors_.str(), HasSubstr("the message line is \"\", expected \"Next ID: 4\""));
}

}  // namespace
