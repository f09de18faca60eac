// The operations that change a string's text, including those whose argument lies
// in the string's own buffer.

#include <functional>
#include <ostream>
#include <string>

#include "PNFC/Strings/TXString.h"
#include "PNFC/Strings/tests/StringsTestHost.h"

namespace {

// One table row: a starting text, an edit run on the string, and the full text expected
// afterwards.
struct EditCase {
  const char* name;
  std::string initial;
  std::function<void(TXString&)> edit;
  std::string expected;
};

// gtest finds this through argument-dependent lookup, so a failing case prints its name instead of
// the raw bytes of the std::function.
void PrintTo(const EditCase& c, std::ostream* out) { *out << c.name; }

const std::string kLong(200, 'x');  // on a heap, so that growing frees the old block

// The StringsTest base gives each case the ledger host, so TearDown's leak and foreign-free checks
// run after every edit.
class EditTest : public StringsTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(EditTest, GivesTheExpectedText) {
  const EditCase& c = GetParam();
  TXString s(c.initial.c_str());
  c.edit(s);
  // The text is built from GetLength rather than from the terminator, so a wrong length or an
  // embedded zero shows as a mismatch.
  EXPECT_EQ(std::string(s.GetText(), static_cast<size_t>(s.GetLength())), c.expected);
  ExpectSound(s);
}

// gtest uses the case name as the test's suffix, so names in one instantiation must be unique and
// made only of letters, digits and underscores.
std::string EditCaseName(const ::testing::TestParamInfo<EditCase>& info) { return info.param.name; }

// SetAt and Insert accept an index equal to the length and append there, while Delete from the
// length or from a negative index changes nothing. Replace scans only the original text, so 'a' to
// 'aa' on 'aaa' gives six a's rather than looping. AppendCounted with count byte 2 followed by
// 'xyz' takes just 'xy'. MakeUpper leaves the byte above 0x7F as it is.
INSTANTIATE_TEST_SUITE_P(
    Strings, EditTest,
    ::testing::Values(
        EditCase{"TrimLeft", " \t ab ", [](TXString& s) { s.TrimLeft(); }, "ab "},
        EditCase{"TrimLeftOfBlanksEmpties", "   ", [](TXString& s) { s.TrimLeft(); }, ""},
        EditCase{"TrimRight", " ab \t ", [](TXString& s) { s.TrimRight(); }, " ab"},
        EditCase{"TrimRightOfBlanksLeavesThem", "   ", [](TXString& s) { s.TrimRight(); }, "   "},
        EditCase{"ReplaceNeverSearchesInsertedText", "aaa", [](TXString& s) { s.Replace("a", "aa", false); }, "aaaaaa"},
        EditCase{"ReplaceIgnoringCase", "aXbxc", [](TXString& s) { s.Replace("x", "--", true); }, "a--b--c"},
        EditCase{"ReplaceKeepsCase", "aXbxc", [](TXString& s) { s.Replace("x", "-", false); }, "aXb-c"},
        EditCase{"ReplaceByNothing", "abcab", [](TXString& s) { s.Replace("ab", "", false); }, "c"},
        EditCase{"ReplaceByNull", "abcab", [](TXString& s) { s.Replace("b", nullptr, false); }, "aca"},
        EditCase{"ReplaceOfEmptyFindDoesNothing", "abc", [](TXString& s) { s.Replace("", "x", false); }, "abc"},
        EditCase{"ReplaceGrowsOntoHeap", "a-b", [](TXString& s) { s.Replace("-", kLong.c_str(), false); },
                 "a" + kLong + "b"},
        EditCase{"SetAtInside", "abc", [](TXString& s) { s.SetAt(1, 'X'); }, "aXc"},
        EditCase{"SetAtLengthAppends", "abc", [](TXString& s) { s.SetAt(3, 'd'); }, "abcd"},
        EditCase{"SetAtBeyondDoesNothing", "abc", [](TXString& s) { s.SetAt(4, 'd'); }, "abc"},
        EditCase{"SetAtNegativeDoesNothing", "abc", [](TXString& s) { s.SetAt(-1, 'd'); }, "abc"},
        EditCase{"DeleteCutAtTheEnd", "abcdef", [](TXString& s) { s.Delete(2, 100); }, "ab"},
        EditCase{"DeleteInside", "abcdef", [](TXString& s) { s.Delete(1, 2); }, "adef"},
        EditCase{"DeleteFromTheEndDoesNothing", "abc", [](TXString& s) { s.Delete(3, 1); }, "abc"},
        EditCase{"DeleteFromNegativeDoesNothing", "abc", [](TXString& s) { s.Delete(-1, 2); }, "abc"},
        EditCase{"InsertAtStart", "abc", [](TXString& s) { s.Insert(0, "xy"); }, "xyabc"},
        EditCase{"InsertAtLength", "abc", [](TXString& s) { s.Insert(3, "xy"); }, "abcxy"},
        EditCase{"InsertBeyondLengthDoesNothing", "abc", [](TXString& s) { s.Insert(4, "xy"); }, "abc"},
        EditCase{"InsertOfEmptyTextDoesNothing", "abc", [](TXString& s) { s.Insert(1, ""); }, "abc"},
        EditCase{"AssignTakesCount", "old", [](TXString& s) { s.Assign("abcdef", 3); }, "abc"},
        EditCase{"AssignStopsAtTheTextsEnd", "old", [](TXString& s) { s.Assign("ab", 10); }, "ab"},
        EditCase{"AssignOfNull", "old", [](TXString& s) { s.Assign(nullptr, 3); }, ""},
        EditCase{"AssignRepeated", "old", [](TXString& s) { s.AssignRepeated('z', 4); }, "zzzz"},
        EditCase{"AppendNullDoesNothing", "ab", [](TXString& s) { s.Append(nullptr); }, "ab"},
        EditCase{"AppendChar", "ab", [](TXString& s) { s.Append('c'); }, "abc"},
        EditCase{"AppendCounted", "ab",
                 [](TXString& s) { s.AppendCounted(reinterpret_cast<const unsigned char*>("\x02xyz")); }, "abxy"},
        EditCase{"AppendCountedNullDoesNothing", "ab", [](TXString& s) { s.AppendCounted(nullptr); }, "ab"},
        EditCase{"MakeUpperFoldsAsciiOnly", "az09\xe9-m", [](TXString& s) { s.MakeUpper(); }, "AZ09\xe9-M"},
        EditCase{"AssignText", "old", [](TXString& s) { s = "new text"; }, "new text"},
        EditCase{"AssignNullText", "old", [](TXString& s) { s = static_cast<const char*>(nullptr); }, ""},
        EditCase{"ClearKeepingBuffer", "abc", [](TXString& s) { s.Clear(true); }, ""},
        EditCase{"ClearShrinking", "abc", [](TXString& s) { s.Clear(false); }, ""}),
    EditCaseName);

// An argument that points into the string itself must be read before the text moves.
class AliasingTest : public EditTest {};

// Runs the same check as EditTest under its own suite, with edits whose arguments point into the
// string's own buffer.
TEST_P(AliasingTest, KeepsTheText) {
  const EditCase& c = GetParam();
  TXString s(c.initial.c_str());
  c.edit(s);
  EXPECT_EQ(std::string(s.GetText(), static_cast<size_t>(s.GetLength())), c.expected);
  ExpectSound(s);
}

// InsertOwnTextOnGrowingHeap inserts the last 100 of the 200 characters at 0, giving
// kLong.substr(100) then kLong, 300 characters in all. ReplaceWithOwnText swaps the 'b' in 'abc'
// for the whole 'abc', giving 'aabcc'. In both GrowingHeap cases the new text no longer fits the
// buffer the argument points into.
INSTANTIATE_TEST_SUITE_P(
    Strings, AliasingTest,
    ::testing::Values(
        EditCase{"SelfAssignment", "abc",
                 [](TXString& s) {
                   // The reference names s itself, so operator= receives its own object.
                   TXString& same = s;
                   s = same;
                 },
                 "abc"},
        EditCase{"AssignOwnTail", "abcdef", [](TXString& s) { s = s.GetText() + 2; }, "cdef"},
        EditCase{"AssignOwnCounted", "abcdef", [](TXString& s) { s.Assign(s.GetText() + 1, 3); }, "bcd"},
        EditCase{"AppendOwnTextInline", "abc", [](TXString& s) { s.Append(s.GetText()); }, "abcabc"},
        EditCase{"AppendOwnTextOnGrowingHeap", kLong, [](TXString& s) { s.Append(s.GetText()); }, kLong + kLong},
        EditCase{"AppendOwnCountedView", "abc", [](TXString& s) { s.AppendCounted(s.GetCountedString()); }, "abcabc"},
        EditCase{"InsertOwnText", "abc", [](TXString& s) { s.Insert(1, s.GetText()); }, "aabcbc"},
        EditCase{"InsertOwnTextOnGrowingHeap", kLong, [](TXString& s) { s.Insert(0, s.GetText() + 100); },
                 kLong.substr(100) + kLong},
        EditCase{"ReplaceFindingOwnText", "abc", [](TXString& s) { s.Replace(s.GetText(), "x", false); }, "x"},
        EditCase{"ReplaceWithOwnText", "abc", [](TXString& s) { s.Replace("b", s.GetText(), false); }, "aabcc"},
        EditCase{"FormatOwnTextInline", "abc", [](TXString& s) { s.Format("%s!%s", s.GetText(), s.GetText()); },
                 "abc!abc"},
        EditCase{"FormatOwnTextOnHeap", kLong, [](TXString& s) { s.Format("<%s>", s.GetText()); }, "<" + kLong + ">"}),
    EditCaseName);

// Each overload keeps the left operand first. A null right text adds nothing, and left + left
// passes one object as both operands.
TEST_F(StringsTest, PlusJoinsLeftThenRight) {
  const TXString left("ab");
  const TXString right("cd");
  EXPECT_STREQ((left + right).GetText(), "abcd");
  EXPECT_STREQ((left + "xy").GetText(), "abxy");
  EXPECT_STREQ(("xy" + right).GetText(), "xycd");
  EXPECT_STREQ((left + static_cast<const char*>(nullptr)).GetText(), "ab");
  EXPECT_STREQ((left + left).GetText(), "abab");
}

TEST_F(StringsTest, CopiesAndCountedConstructionTakeTheWholeText) {
  const TXString original(std::string(300, 'q').c_str());
  // Copying a 300-character string keeps all 300 characters, past the 255 that a count byte can
  // show.
  const TXString copy(original);
  EXPECT_EQ(copy.GetLength(), 300);
  EXPECT_STREQ(copy.GetText(), original.GetText());

  // The count byte 3 takes only 'abc' of the six letters that follow. The literal is split so the
  // hex escape ends after 03, instead of taking 'abcdef' as more hex digits.
  const TXString fromCounted(
      reinterpret_cast<const unsigned char*>("\x03"
                                             "abcdef"));
  EXPECT_STREQ(fromCounted.GetText(), "abc");
  // A null counted pointer gives length 0.
  const TXString fromNullCounted(static_cast<const unsigned char*>(nullptr));
  EXPECT_EQ(fromNullCounted.GetLength(), 0);
}

}  // namespace
