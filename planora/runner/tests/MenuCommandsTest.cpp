// planora-run's menu commands: the words each takes, and the lines it refuses.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "planora/runner/Scenario.h"

namespace {

using runner::CommandKind;
using runner::ParseLine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Each block parses one line with line number 1 and checks only the fields that command fills. The
// reason streamed after an ASSERT is only evaluated when that assertion fails, that is, when no
// command came back.
TEST(MenuCommandLineTest, EachCommandTakesItsWords) {
  const auto load = ParseLine("load-menu FormwrightMenu", 1);
  ASSERT_TRUE(load.command.has_value()) << *load.error;
  EXPECT_EQ(load.command->kind, CommandKind::kLoadMenu);
  EXPECT_EQ(load.command->module, "FormwrightMenu");

  const auto choose = ParseLine("choose FormwrightMenu 8", 1);
  ASSERT_TRUE(choose.command.has_value()) << *choose.error;
  EXPECT_EQ(choose.command->kind, CommandKind::kChoose);
  EXPECT_EQ(choose.command->number, 8);

  // A message code is packed with its first character most significant.
  const auto message = ParseLine("menu-action FormwrightMenu 6 SELC", 1);
  ASSERT_TRUE(message.command.has_value()) << *message.error;
  EXPECT_EQ(message.command->number, 6);
  EXPECT_EQ(message.command->argument, 0x53454C43);

  // A signed integer in the fourth word is taken as the argument as written, so a menu action
  // takes either a four-character code or a number there.
  const auto number = ParseLine("menu-action Uuidmint 7 -65536", 1);
  ASSERT_TRUE(number.command.has_value()) << *number.error;
  EXPECT_EQ(number.command->argument, -65536);

  // With no fourth word the argument is 0.
  const auto plain = ParseLine("menu-action Uuidmint 2", 1);
  ASSERT_TRUE(plain.command.has_value()) << *plain.error;
  EXPECT_EQ(plain.command->argument, 0);

  // A quoted word keeps its inner blank and becomes one object name without its quotes; unquoted
  // words are names of their own.
  const auto select = ParseLine("select \"control A\" frame", 1);
  ASSERT_TRUE(select.command.has_value()) << *select.error;
  EXPECT_THAT(select.command->objects, ElementsAre("control A", "frame"));

  // With no names, expect-selected is accepted and gives an empty object list rather than being
  // refused.
  const auto none = ParseLine("expect-selected", 1);
  ASSERT_TRUE(none.command.has_value()) << *none.error;
  EXPECT_EQ(none.command->kind, CommandKind::kExpectSelected);
  EXPECT_THAT(none.command->objects, IsEmpty());
}

// Each reason is matched as a substring, so only the part of the message that tells the cases
// apart is pinned. The line number 3 given to ParseLine is not checked here.
TEST(MenuCommandLineTest, MalformedLinesAreRefusedWithTheReason) {
  struct BadLine {
    const char* line;
    const char* reason;
  };
  const BadLine lines[] = {
      {"load-menu", "expected: load-menu <module>"},
      {"choose FormwrightMenu", "expected: choose <module> <item>"},
      {"choose FormwrightMenu eight", "not a 32-bit integer"},
      {"menu-action FormwrightMenu 6 SEL", "nor a four-character code"},
      {"menu-action FormwrightMenu 6 SELC 1", "expected: menu-action"},
      {"select \"\"", "a name that is not empty"},
  };
  // Every expectation streams the bad line, so a failure names the case it came from.
  for (const BadLine& bad : lines) {
    const auto parsed = ParseLine(bad.line, 3);
    EXPECT_FALSE(parsed.command.has_value()) << bad.line;
    ASSERT_TRUE(parsed.error.has_value()) << bad.line;
    EXPECT_THAT(*parsed.error, HasSubstr(bad.reason)) << bad.line;
  }
}

}  // namespace
