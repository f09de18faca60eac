// The text tools of the code generators: escapes for literals, identifiers, the "$"
// prefix, and the padding of names to the widest one.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "Formwright/ControlData/CControlData.h"
#include "Formwright/Objects/tests/LayerOfControlsFixture.h"
#include "PNFC/Objects/ObjectFunctions.h"
#include "Source/CLayerTraverser.h"
#include "Source/CNameMaxLenListener.h"
#include "Source/CNameTools.h"

namespace {

using namespace Formwright;

using model_test::Str;

// One row of the table: a text and what each of the four CNameTools calls must return for it; the
// title is what PrintTo prints and what names the instantiated test, so titles must be unique and
// valid in a test name.
struct NameToolsCase {
  const char* title;
  const char* text;
  const char* forPLS;
  const char* forC;
  const char* identifier;
  const char* withoutDollar;
};

// Lets gtest print a failing case by its title alone instead of as the struct's raw bytes.
void PrintTo(const NameToolsCase& c, std::ostream* out) { *out << c.title; }

class NameToolsTest : public ::testing::TestWithParam<NameToolsCase> {};

// All four tools are called on one CNameTools built over the same text, so each check also shows
// that an earlier call did not alter what a later one sees.
TEST_P(NameToolsTest, MakesTheTextSafeForItsPlace) {
  const NameToolsCase& c = GetParam();
  const TXString text(c.text);
  const CNameTools tools(text);
  EXPECT_EQ(Str(tools.EscapeForPLS()), c.forPLS);
  EXPECT_EQ(Str(tools.EscapeForC()), c.forC);
  EXPECT_EQ(Str(tools.MakeIdentifier()), c.identifier);
  EXPECT_EQ(Str(tools.StripDollarPrefix()), c.withoutDollar);
  EXPECT_EQ(Str(text), c.text) << "the text worked on stays as it was";
}

// From the table: "it's" has its apostrophe doubled for PLS but kept for C, where only double
// quotes get a backslash; MakeIdentifier keeps only letters, digits and underscore, so "a-b c_1"
// loses its dash and blank; StripDollarPrefix removes one leading "$" ("$$y" gives "$y") but
// leaves a lone "$" whole.
INSTANTIATE_TEST_SUITE_P(
    Texts, NameToolsTest,
    ::testing::Values(
        NameToolsCase{"Empty", "", "", "", "", ""}, NameToolsCase{"Apostrophe", "it's", "it''s", "it's", "its", "it's"},
        NameToolsCase{"TwoApostrophes", "''", "''''", "''", "", "''"},
        NameToolsCase{"Quotes", "say \"hi\"", "say \"hi\"", "say \\\"hi\\\"", "sayhi", "say \"hi\""},
        // Backslashes pass: users type C escapes on purpose.
        NameToolsCase{"Backslashes", "C:\\temp\\n", "C:\\temp\\n", "C:\\temp\\n", "Ctempn", "C:\\temp\\n"},
        NameToolsCase{"NonIdentifierBytes", "a-b c_1\xE4", "a-b c_1\xE4", "a-b c_1\xE4", "abc_1", "a-b c_1\xE4"},
        NameToolsCase{"DollarAlone", "$", "$", "$", "", "$"}, NameToolsCase{"DollarPrefix", "$x", "$x", "$x", "x", "x"},
        NameToolsCase{"TwoDollars", "$$y", "$$y", "$$y", "y", "$y"},
        NameToolsCase{"DollarAtEnd", "x$", "x$", "x$", "x", "x$"}),
    [](const ::testing::TestParamInfo<NameToolsCase>& info) { return std::string(info.param.title); });

// PadWithBlanks never shortens: a text at or past the length comes back whole, and a length of 0
// or below leaves an empty text empty.
TEST(PadWithBlanks, AppendsBlanksUpToTheLength) {
  EXPECT_EQ(Str(PadWithBlanks("ab", 5)), "ab   ");
  EXPECT_EQ(Str(PadWithBlanks("abcde", 5)), "abcde");
  EXPECT_EQ(Str(PadWithBlanks("abcdefg", 5)), "abcdefg");
  EXPECT_EQ(Str(PadWithBlanks("", 0)), "");
  EXPECT_EQ(Str(PadWithBlanks("", -3)), "");
}

class NameWidthTest : public objects_test::LayerOfControlsTest {};

// The names are 5 and 24 letters long, so a listener started at 20 grows to 24, while one started
// at 30 keeps 30: the starting width acts as a floor.
TEST_F(NameWidthTest, TheWidthGrowsToTheLongestNameOnly) {
  PlaceControl({"Short", 4, "{A}", 0, 0});
  PlaceControl({"ANameOfTwentyFourLetters", 5, "{B}", 100, 0});
  // One traverser serves both listeners, each filled by its own TraverseByID pass.
  CLayerTraverser traverser(PNFC::PNObjects::GetActiveLayer());

  CNameMaxLenListener wide(20);
  traverser.TraverseByID(&wide);
  EXPECT_EQ(wide.GetWidth(), 24);
  // PadName pads to the width found, so "x" takes 23 blanks to reach 24.
  EXPECT_EQ(Str(wide.PadName("x")), "x" + std::string(23, ' '));

  CNameMaxLenListener wider(30);
  traverser.TraverseByID(&wider);
  EXPECT_EQ(wider.GetWidth(), 30);
}

}  // namespace
