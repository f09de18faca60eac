// The value of a number expression, as the script would work it out, where the reader
// can: the writers choose by it (NumberPositions.h).

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Source/CodeWriting/NumberExpression.h"

namespace code_writing_test {
namespace {

using CodeWriting::ReadNumberExpression;
using CodeWriting::SNumberReading;

struct SValueCase {
  const char* text;
  std::optional<double> value;
};

TEST(NumberExpressionValue, IsWorkedOutAsTheScriptWouldWhereItHoldsNumbersOnly) {
  const SValueCase cases[] = {
      {"12", 12},
      {" -2.5\t", -2.5},
      {"$-3", -3},
      {"$.5", 0.5},
      {"+.5", 0.5},
      {"2.5E-2 * 40", 1},
      // "*" and "/" before "+" and "-", each from the left.
      {"2 + 3*4", 14},
      {"2*3 + 4", 10},
      {"1 - 2 - 3", -4},
      {"8 / 2 / 2", 2},
      {"7/2", 3.5},
      // A sign stands for the term it begins, and a parenthesis for one factor.
      {"-(1 + 2) * 2", -6},
      {"2*(-3)", -6},
      {"-2*3 + 1", -5},
      {"((((1)) + 1) * (2))", 4},
      // A name's value is the user's code's; a division by 0 and a step beyond a double
      // have none.
      {"w", std::nullopt},
      {"$w + 1", std::nullopt},
      {"0 * w", std::nullopt},
      {"1/0", std::nullopt},
      {"1/(2 - 2)", std::nullopt},
      {"1e999", std::nullopt},
      {"1/(1e300*1e300)", std::nullopt},
  };
  for (const SValueCase& c : cases) {
    const SNumberReading reading = ReadNumberExpression(c.text);
    EXPECT_TRUE(reading.isExpression) << c.text;
    EXPECT_EQ(reading.value, c.value) << c.text;
  }
}

TEST(NumberExpressionValue, NoTextThatIsNoExpressionHasOne) {
  for (const char* text : {"", "2 3", "1;", "2*-3", "(1", "1)+(2", "$ 1", "$(1)"}) {
    const SNumberReading reading = ReadNumberExpression(text);
    EXPECT_FALSE(reading.isExpression) << text;
    EXPECT_FALSE(reading.value.has_value()) << text;
  }
}

// The parentheses are counted on a stack of the reader's own: a depth no thread's
// stack would hold reads as any other.
TEST(NumberExpressionValue, AnyDepthOfParenthesesIsRead) {
  const std::size_t depth = 1000000;
  const std::string text = std::string(depth, '(') + "-2" + std::string(depth, ')') + " * 3";
  EXPECT_EQ(ReadNumberExpression(text.c_str()).value, -6);
}

}  // namespace
}  // namespace code_writing_test
