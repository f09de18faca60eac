// Searching, taking parts, comparing and upper-casing, under a single-byte and a double-byte code page.

#include <functional>
#include <ostream>
#include <string>

#include "PNFC/Strings/CodePage.h"
#include "PNFC/Strings/TXString.h"
#include "PNFC/Strings/tests/StringsTestHost.h"

namespace {

// One row: a text, a search run on it, and the index expected, which is -1 when nothing is found.
struct SearchCase {
  const char* name;
  const char* text;
  std::function<int32_t(const TXString&)> search;
  int32_t expected;
};

void PrintTo(const SearchCase& c, std::ostream* out) { *out << c.name; }

class SearchTest : public StringsTest, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(SearchTest, AnswersTheIndex) {
  const SearchCase& c = GetParam();
  const TXString s(c.text);
  EXPECT_EQ(c.search(s), c.expected);
}

std::string SearchCaseName(const ::testing::TestParamInfo<SearchCase>& info) { return info.param.name; }

// A negative start answers -1 rather than being clamped to 0, and a start at the length finds
// nothing. Case is kept unless the third argument is true. FindLastNotOf on the six-byte text
// ending in a space and a tab answers 3, the index of 'b'.
INSTANTIATE_TEST_SUITE_P(
    Strings, SearchTest,
    ::testing::Values(
        SearchCase{"CharFirst", "abcb", [](const TXString& s) { return s.Find('b'); }, 1},
        SearchCase{"CharFromStart", "abcb", [](const TXString& s) { return s.Find('b', 2); }, 3},
        SearchCase{"CharMissing", "abc", [](const TXString& s) { return s.Find('z'); }, -1},
        SearchCase{"CharNegativeStart", "abc", [](const TXString& s) { return s.Find('a', -1); }, -1},
        SearchCase{"SubFirst", "abcbc", [](const TXString& s) { return s.Find("bc"); }, 1},
        SearchCase{"SubFromStart", "abcbc", [](const TXString& s) { return s.Find("bc", 2); }, 3},
        SearchCase{"SubRunningOffTheEnd", "abcb", [](const TXString& s) { return s.Find("bcd"); }, -1},
        SearchCase{"SubKeepsCase", "aBc", [](const TXString& s) { return s.Find("b"); }, -1},
        SearchCase{"SubIgnoringCase", "abc", [](const TXString& s) { return s.Find("B", 0, true); }, 1},
        SearchCase{"SubIgnoringCaseFromStart", "xAxa", [](const TXString& s) { return s.Find("a", 2, true); }, 3},
        SearchCase{"SubInEmptyString", "", [](const TXString& s) { return s.Find("a"); }, -1},
        SearchCase{"SubStartAtLength", "abc", [](const TXString& s) { return s.Find("c", 3); }, -1},
        SearchCase{"SubNegativeStart", "abc", [](const TXString& s) { return s.Find("a", -1); }, -1},
        SearchCase{"FirstNotOfBlanks", " \t a ", [](const TXString& s) { return s.FindFirstNotOf(" \t"); }, 3},
        SearchCase{"FirstNotOfWhenAllAre", "  ", [](const TXString& s) { return s.FindFirstNotOf(" "); }, -1},
        SearchCase{"FirstNotOfStringSet", "aab", [](const TXString& s) { return s.FindFirstNotOf(TXString("a")); }, 2},
        SearchCase{"LastNotOfBlanks", " a b \t", [](const TXString& s) { return s.FindLastNotOf(" \t"); }, 3},
        SearchCase{"LastNotOfWhenAllAre", "\t\t", [](const TXString& s) { return s.FindLastNotOf(" \t"); }, -1}),
    SearchCaseName);

// Mid answers an empty string for a start at or past the length, a negative start or a zero count.
// It cuts a count that runs past the end, so Mid(1, 10) of 'abc' gives 'bc'.
TEST_F(StringsTest, MidCutsAtTheEnd) {
  const TXString s("abc");
  EXPECT_STREQ(s.Mid(5, 10).GetText(), "");
  EXPECT_STREQ(s.Mid(3, 1).GetText(), "");
  EXPECT_STREQ(s.Mid(1, 10).GetText(), "bc");
  EXPECT_STREQ(s.Mid(0, 2).GetText(), "ab");
  EXPECT_STREQ(s.Mid(1).GetText(), "bc");
  EXPECT_STREQ(s.Mid(-1, 2).GetText(), "");
  EXPECT_STREQ(s.Mid(1, 0).GetText(), "");
}

TEST_F(StringsTest, CompareNoCaseFoldsAsciiLettersOnly) {
  const TXString s("Hello");
  EXPECT_EQ(s.CompareNoCase("hELLO"), 0);
  // operator== with a text compares without case, since 'Hello' is expected to equal 'HELLO'.
  EXPECT_TRUE(s == "HELLO");
  EXPECT_FALSE(s == "Hell");
  EXPECT_LT(TXString("abc").CompareNoCase("ABD"), 0);
  EXPECT_GT(TXString("b").CompareNoCase("A"), 0);
  // A shorter text that matches the start sorts first, so 'ab' is greater than 'A'.
  EXPECT_GT(TXString("ab").CompareNoCase("A"), 0);
  // A null text compares equal to an empty string.
  EXPECT_EQ(TXString("").CompareNoCase(nullptr), 0);
  // Letters beyond ASCII are not folded, whatever the locale says.
  EXPECT_NE(TXString("\xe9").CompareNoCase("\xc9"), 0);
}

// A test code page in which 0x81 to 0x9F start a double-byte character.
bool IsTestLeadByte(unsigned char byte) { return byte >= 0x81 && byte <= 0x9F; }

class DoubleByteTest : public StringsTest {
 protected:
  // SetLeadByteTest answers the test it replaced. Keeping that test lets the destructor put it
  // back, so later tests do not run under this code page.
  DoubleByteTest() : previous_(PNFC::Strings::SetLeadByteTest(&IsTestLeadByte)) {}
  ~DoubleByteTest() override { PNFC::Strings::SetLeadByteTest(previous_); }

 private:
  PNFC::Strings::LeadByteTest previous_;
};

// "\x81" "a" is one double-byte character whose trail byte has the code of 'a'.
const char* const kMixed =
    "\x81"
    "ab"
    "ab";

// kMixed is lead byte 0x81 with trail 'a', then 'b', then 'a' and 'b' at indices 3 and 4.
TEST_F(DoubleByteTest, MakeUpperLeavesTrailBytes) {
  TXString s(kMixed);
  s.MakeUpper();
  // The trail 'a' stays lower case while the single-byte letters are upper-cased.
  EXPECT_STREQ(s.GetText(),
               "\x81"
               "aB"
               "AB");
}

TEST_F(DoubleByteTest, CharacterSearchSkipsTrailBytes) {
  const TXString s(kMixed);
  EXPECT_EQ(s.Find('a'), 3);
  // A start of 1 lands on the trail byte, which is still skipped, so the answer is 3.
  EXPECT_EQ(s.Find('a', 1), 3);
  // Only the set's single-byte characters count: its 'a' is the trail of a pair.
  EXPECT_EQ(TXString("a").FindFirstNotOf(TXString("\x81"
                                                  "a")),
            0);
}

TEST_F(DoubleByteTest, SubstringSearchNeverStartsOnATrailByte) {
  const TXString s(kMixed);
  EXPECT_EQ(s.Find("ab"), 3);
  // Starting the search on a trail byte does not make it a character of its own.
  EXPECT_EQ(s.Find("ab", 1), 3);
  EXPECT_EQ(s.Find("\x81"
                   "a"),
            0);
  // Ignoring case does not make the trail 'a' at index 1 a match either.
  EXPECT_EQ(s.Find("AB", 0, true), 3);
}

TEST_F(DoubleByteTest, ReplaceLeavesTrailBytesAlone) {
  TXString s(kMixed);
  // Only the 'ab' at index 3 is replaced, because the 'a' at index 1 is a trail byte.
  s.Replace("ab", "-", false);
  EXPECT_STREQ(s.GetText(),
               "\x81"
               "ab"
               "-");
  // An occurrence that takes in a whole double-byte character keeps the walk in step.
  TXString t(
      "\x81"
      "a"
      "\x81"
      "a");
  // Each match covers a whole lead-and-trail pair, so the walk resumes on a lead byte and both
  // pairs become 'x'.
  t.Replace(
      "\x81"
      "a",
      "x", true);
  EXPECT_STREQ(t.GetText(), "xx");
}

TEST_F(StringsTest, SingleByteCodePageTreatsEveryByteAlike) {
  // This fixture installs no lead-byte test, so 0x81 is a character of its own, and 'a' is found
  // at 1 and upper-cased.
  TXString s(kMixed);
  EXPECT_EQ(s.Find('a'), 1);
  EXPECT_EQ(s.Find("ab"), 1);
  s.MakeUpper();
  EXPECT_STREQ(s.GetText(),
               "\x81"
               "AB"
               "AB");
}

}  // namespace
