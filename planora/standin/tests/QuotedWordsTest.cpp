// The one word rule of scenarios, dialog layouts and drawing files: the same line reads
// the same way in every format, except for what a format writes inside quotes.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "planora/standin/QuotedWords.h"

namespace {

using standin::LineWords;
using standin::QuoteEscapes;
using standin::SplitQuotedWords;
using standin::WordsFault;

// A word as the table writes it: a quoted word in <angle brackets>, a bare one as it is.
std::vector<std::string> Shown(const LineWords& split) {
  std::vector<std::string> shown;
  for (const standin::QuotedWord& word : split.words) shown.push_back(word.quoted ? "<" + word.text + ">" : word.text);
  return shown;
}

struct CommonCase {
  const char* name;
  std::string line;
  std::vector<std::string> words;
};

void PrintTo(const CommonCase& c, std::ostream* out) { *out << c.name; }

class CommonRuleTest : public ::testing::TestWithParam<CommonCase> {};

TEST_P(CommonRuleTest, ReadsTheSameUnderBothEscapes) {
  for (const QuoteEscapes escapes : {QuoteEscapes::kDoubledQuote, QuoteEscapes::kBackslash}) {
    const LineWords split = SplitQuotedWords(GetParam().line, escapes);
    EXPECT_EQ(split.fault, WordsFault::kNone);
    EXPECT_EQ(Shown(split), GetParam().words);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Words, CommonRuleTest,
    ::testing::Values(CommonCase{"BlanksTabsAndCarriageReturnsSeparate", " a\tb\rc \r", {"a", "b", "c"}},
                      CommonCase{"EmptyLine", "", {}},
                      CommonCase{"CommentAfterWords", "load Module # the module\t\"x", {"load", "Module"}},
                      CommonCase{"CommentEndsABareWord", "12#34", {"12"}},
                      CommonCase{"QuotedWordHoldsBlanksAndHash",
                                 "item 4 radio \"#define a\" group=1",
                                 {"item", "4", "radio", "<#define a>", "group=1"}},
                      CommonCase{"EmptyQuotedWord", "static \"\" x", {"static", "<>", "x"}},
                      CommonCase{"QuotedWordAtTheEnd", "title \"A B\"", {"title", "<A B>"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(QuotedWordsTest, EachFormatWritesAQuoteItsOwnWay) {
  // Doubled quotes, backslashes themselves: what scenarios and layouts write.
  const LineWords doubled = SplitQuotedWords(R"(expect "a ""b"" \r\n\" c)", QuoteEscapes::kDoubledQuote);
  EXPECT_EQ(doubled.fault, WordsFault::kNone);
  EXPECT_THAT(Shown(doubled), ::testing::ElementsAre("expect", R"(<a "b" \r\n\>)", "c"));

  // Backslash escapes: what the drawing file's writer writes.
  const LineWords escaped = SplitQuotedWords(R"(text "a \"b\" \\ \x41\x0d" 1)", QuoteEscapes::kBackslash);
  EXPECT_EQ(escaped.fault, WordsFault::kNone);
  EXPECT_THAT(Shown(escaped), ::testing::ElementsAre("text", "<a \"b\" \\ A\r>", "1"));
}

struct FaultCase {
  const char* name;
  std::string line;
  QuoteEscapes escapes;
  WordsFault fault;
};

void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.name; }

class FaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(FaultTest, IsNamed) { EXPECT_EQ(SplitQuotedWords(GetParam().line, GetParam().escapes).fault, GetParam().fault); }

INSTANTIATE_TEST_SUITE_P(
    Words, FaultTest,
    ::testing::Values(
        FaultCase{"NotClosed", "a \"b c", QuoteEscapes::kDoubledQuote, WordsFault::kQuoteNotClosed},
        // A doubled quote at the end is a quote of the word, not its end.
        FaultCase{"DoubledQuoteAtTheEnd", "a \"b\"\"", QuoteEscapes::kDoubledQuote, WordsFault::kQuoteNotClosed},
        // An escaped quote at the end is a quote of the word, not its end.
        FaultCase{"EscapedQuoteAtTheEnd", "a \"b\\\"", QuoteEscapes::kBackslash, WordsFault::kQuoteNotClosed},
        FaultCase{"UnknownEscape", "\"a\\q\"", QuoteEscapes::kBackslash, WordsFault::kBadEscape},
        FaultCase{"ShortHexEscape", "\"a\\x4\"", QuoteEscapes::kBackslash, WordsFault::kBadEscape},
        FaultCase{"WordAfterClosingQuote", "\"a\"b", QuoteEscapes::kDoubledQuote, WordsFault::kNoBlankAfterQuote},
        FaultCase{"CommentAfterClosingQuote", "\"a\"#b", QuoteEscapes::kBackslash, WordsFault::kNoBlankAfterQuote},
        FaultCase{"QuoteInsideABareWord", "a\"b\"", QuoteEscapes::kBackslash, WordsFault::kQuoteInsideWord}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(QuotedWordsTest, TheHandWrittenFormatsGetTheWordsOrTheFaultsMessage) {
  const standin::LineTexts good = standin::SplitWordTexts("copy-file \"a b\" c", QuoteEscapes::kDoubledQuote);
  EXPECT_EQ(good.fault, "");
  EXPECT_THAT(good.words, ::testing::ElementsAre("copy-file", "a b", "c"));

  const standin::LineTexts open = standin::SplitWordTexts("title \"x", QuoteEscapes::kDoubledQuote);
  EXPECT_EQ(open.fault, "a quote is not closed");
  EXPECT_THAT(open.words, ::testing::IsEmpty());
}

}  // namespace
