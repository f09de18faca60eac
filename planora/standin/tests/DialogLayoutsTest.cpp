// Reading a dialog layout resource: its words follow the rule of scenarios (a quote
// inside a text is doubled), and a line that breaks the rule is refused by number.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "planora/standin/DialogLayouts.h"

namespace {

TEST(DialogLayoutsTest, ATextHoldsADoubledQuoteHashAndBackslashAsTheyAre) {
  const auto parsed = standin::ParseDialogLayout(
      "title \"Say \"\"hi\"\"\"  # the title\n"
      "item 4 static \"#define C:\\dir\\\" hidden\n");
  ASSERT_TRUE(std::holds_alternative<standin::Dialog>(parsed)) << std::get<standin::LayoutError>(parsed).message;
  const standin::Dialog& layout = std::get<standin::Dialog>(parsed);
  EXPECT_EQ(layout.title, "Say \"hi\"");
  ASSERT_EQ(layout.items.size(), 1u);
  EXPECT_EQ(layout.items[0].text, "#define C:\\dir\\");
  EXPECT_FALSE(layout.items[0].shown);
}

TEST(DialogLayoutsTest, ALineThatBreaksTheWordRuleIsRefusedByNumber) {
  struct Case {
    std::string text;
    std::string message;
  };
  for (const Case& refused :
       {Case{"title \"A\"\nitem 4 static \"open\n", "a quote is not closed"},
        Case{"title \"A\"\nitem 4 static \"a\"b\n", "a closing quote must be followed by a blank"},
        Case{"title \"A\"\nitem 4 static a\"b\"\n", "a quote inside a word"}}) {
    const auto parsed = standin::ParseDialogLayout(refused.text);
    ASSERT_TRUE(std::holds_alternative<standin::LayoutError>(parsed)) << refused.text;
    EXPECT_EQ(std::get<standin::LayoutError>(parsed).lineNumber, 2);
    EXPECT_EQ(std::get<standin::LayoutError>(parsed).message, refused.message);
  }
}

}  // namespace
