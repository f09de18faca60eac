// Reading scenario lines: every command in its form, and a clear error for anything else.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "planora/runner/Scenario.h"

namespace {

using runner::CommandKind;
using runner::ParseLine;

struct GoodLine {
  std::string line;
  CommandKind kind;
  std::string module;
  int32_t number;
};

class GoodLineTest : public ::testing::TestWithParam<GoodLine> {};

TEST_P(GoodLineTest, BecomesItsCommand) {
  const auto parsed = ParseLine(GetParam().line, 7);
  ASSERT_FALSE(parsed.error.has_value()) << *parsed.error;
  ASSERT_TRUE(parsed.command.has_value());
  EXPECT_EQ(parsed.command->kind, GetParam().kind);
  EXPECT_EQ(parsed.command->module, GetParam().module);
  EXPECT_EQ(parsed.command->number, GetParam().number);
  EXPECT_EQ(parsed.command->lineNumber, 7);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, GoodLineTest,
    ::testing::Values(GoodLine{"load StandinProbe", CommandKind::kLoad, "StandinProbe", 0},
                      GoodLine{"  initialise  Lib  # comment", CommandKind::kInitialise, "Lib", 0},
                      GoodLine{"call Lib 3", CommandKind::kCall, "Lib", 3},
                      GoodLine{"call Lib -5\r", CommandKind::kCall, "Lib", -5},
                      GoodLine{"\tterminate Lib", CommandKind::kTerminate, "Lib", 0},
                      GoodLine{"expect-answer 4", CommandKind::kExpectAnswer, "", 4},
                      GoodLine{"expect-balanced", CommandKind::kExpectBalanced, "", 0}));

struct BadLine {
  std::string line;
  std::string message;
};

class BadLineTest : public ::testing::TestWithParam<BadLine> {};

TEST_P(BadLineTest, IsAnErrorThatSaysWhy) {
  const auto parsed = ParseLine(GetParam().line, 1);
  EXPECT_FALSE(parsed.command.has_value());
  ASSERT_TRUE(parsed.error.has_value());
  EXPECT_EQ(*parsed.error, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Errors, BadLineTest,
    ::testing::Values(BadLine{"lod Lib", "unknown command: lod"}, BadLine{"load", "expected: load <module>"},
                      BadLine{"load A B", "expected: load <module>"}, BadLine{"call Lib", "expected: call <module> <action>"},
                      BadLine{"call Lib x", "not a 32-bit integer: x"}, BadLine{"call Lib 3x", "not a 32-bit integer: 3x"},
                      BadLine{"call Lib 2147483648", "not a 32-bit integer: 2147483648"},
                      BadLine{"expect-balanced now", "expected: expect-balanced"}));

TEST(ParseScenario, SkipsBlanksAndCommentsAndNumbersEveryLine) {
  const runner::Scenario scenario = runner::ParseScenario("# a job\n\nload Lib\n   \ncall Lib 1\nbogus\n");
  ASSERT_EQ(scenario.commands.size(), 2u);
  EXPECT_EQ(scenario.commands[0].lineNumber, 3);
  EXPECT_EQ(scenario.commands[1].lineNumber, 5);
  ASSERT_EQ(scenario.errors.size(), 1u);
  EXPECT_EQ(scenario.errors[0].lineNumber, 6);
}

}  // namespace
