// User text in generated code that would change what the code means, in the test
// process: names that would begin with a digit, string-list positions and resource IDs,
// "//" in number positions, refusal alerts that quote bounded excerpts, backslashes
// before the writer's escapes, and code holding the marker of the embedded layout. (The
// same texts are tried end to end through planora-run by Source/tests/scenarios.)

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Formwright/ControlData/CControlData.h"
#include "Formwright/ControlData/ControlParameters.h"
#include "PNFC/Strings/CodePage.h"
#include "Source/AlertText.h"
#include "Source/CodeWriting/CExportRefused.h"
#include "Source/CodeWriting/NumberPositions.h"
#include "Source/PLSExporter/tests/GeneratedStructure.h"
#include "Source/PLSExporter/tests/PLSExportFixture.h"

using CodeWriting::CExportRefused;

namespace pls_test {
namespace {

using namespace Formwright;
using model_test::Text;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

using model_test::Str;

using SoundUserTextTest = OneControlExportTest;

// ---- Names that would begin with a digit ---------------------------------------------------

TEST_F(SoundUserTextTest, NamesThatWouldBeginWithADigitRefuseTheExport) {
  LayOut({{kParamCtrlName, Text("2")}});
  CLayoutData layout;
  layout.Name = "123";
  SaveLayout(layout);
  ExpectRefused("its name \"123\" begins with a digit");

  layout.Name = "Dlg";
  layout.SetVariables({{"1x", "INTEGER", "0", "0"}});
  SaveLayout(layout);
  ExpectRefused("the name \"1x\" of the layout variable \"1x\" begins with a digit");

  layout.SetVariables({{"x", "9t", "0", "0"}});
  SaveLayout(layout);
  ExpectRefused("the type \"9t\" of the layout variable \"x\" is no type PlanoScript reads");

  layout.SetVariables({});
  layout.ControlPrefix = "9k";
  SaveLayout(layout);
  ExpectRefused("its control prefix \"9k\" begins with a digit");

  // With no prefix the control's name "2" would be the constant 2.
  layout.ControlPrefix = "";
  SaveLayout(layout);
  ExpectRefused("the name of control 5 \"2\" begins with a digit");
}

TEST_F(SoundUserTextTest, AfterAPrefixANameMayBeginWithADigit) {
  LayOut({{kParamCtrlName, Text("2")}});
  const auto [script, rez] = ExportFiles();
  EXPECT_THAT(CriticalAlerts(), IsEmpty());
  EXPECT_THAT(script, HasSubstr("    k2                    = 5;"));
  EXPECT_THAT(script, HasSubstr("SetFirstLayoutItem( dialog, k2 );"));
}

// ---- String-list positions and resource IDs ------------------------------------------------

TEST_F(SoundUserTextTest, HelpTextsUpToTheLastPositionOfTheTextListAreWritten) {
  // Help texts follow the largest ID: the help of control 16383 is text 16383 + 16383.
  LayOut({{kParamCtrlID, int32_t{16383}}});
  const auto [script, rez] = ExportFiles();
  EXPECT_THAT(CriticalAlerts(), IsEmpty());
  EXPECT_THAT(rez, HasSubstr("/* [32766] */"));
  EXPECT_THAT(rez, Not(HasSubstr("/* [32767] */")));
}

TEST_F(SoundUserTextTest, HelpTextsBeyondTheLastPositionOfTheTextListRefuseTheExport) {
  LayOut({{kParamCtrlID, int32_t{16384}}});
  ExpectRefused("its texts would need position 32768 of a string list");
}

TEST_F(SoundUserTextTest, TablesAddedToTheTextListCannotRunBeyondItsLastPosition) {
  LayOut({{kParamCtrlID, int32_t{16383}}});
  CLayoutData layout;
  layout.TablesAddToDlgRes = true;
  layout.SetTables({{.ID = 300, .Name = "Two", .Strings = {{"a", "kA"}, {"b", "kB"}}}});
  SaveLayout(layout);
  ExpectRefused("its texts would need position 32768 of a string list");
}

TEST_F(SoundUserTextTest, ResourceIDsOutsideTheirRangeRefuseTheExport) {
  LayOut();
  CLayoutData layout;
  layout.StringsStartID = 70000;
  SaveLayout(layout);
  ExpectRefused("the ID 70000 of its text list is no resource ID");

  layout.StringsStartID = 11000;
  layout.HelpStrsInTable = true;
  layout.HelpStrStartID = -32769;
  SaveLayout(layout);
  ExpectRefused("the ID -32769 of its help text list is no resource ID");

  // A help list ID that is not written is not looked at.
  layout.HelpStrsInTable = false;
  layout.TablesAddToDlgRes = false;
  layout.SetTables({{.ID = 32768, .Name = "Far", .Strings = {{"a", "kA"}}}});
  SaveLayout(layout);
  ExpectRefused("the ID 32768 of its table \"Far\" is no resource ID");

  layout.SetTables({{.ID = 32767, .Name = "Near", .Strings = {{"a", "kA"}}}});
  SaveLayout(layout);
  const auto [script, rez] = ExportFiles();
  EXPECT_THAT(CriticalAlerts(), IsEmpty());
  EXPECT_THAT(rez, HasSubstr("resource 'STR#' (32767, \"Near\") {"));
}

// ---- "//" in a number position -------------------------------------------------------------

TEST_F(SoundUserTextTest, ANumberHoldingACommentOpeningIsRefused) {
  LayOut({{kParamSizeToText, false}, {kParamCtrlWidth, Text("5 // wide")}});
  ExpectRefused("the width of control 5 \"Text\" is \"5 // wide\"");
  // A division is the script's own arithmetic, and passes as typed; a comment is not.
  CControlData data;
  EXPECT_EQ(Str(CodeWriting::NumberText(data, CodeWriting::ENumberPosition::kWidth, "$w / 2")), "w / 2");
  EXPECT_THROW(CodeWriting::NumberText(data, CodeWriting::ENumberPosition::kWidth, "$w // 2"),
               CodeWriting::CExportRefused);
}

// ---- Refusal alerts quote bounded excerpts -------------------------------------------------

TEST(QuotedExcerpt, IsBoundedAndShowsLineBreaks) {
  EXPECT_EQ(Str(QuotedExcerpt("plain")), "\"plain\"");
  EXPECT_EQ(Str(QuotedExcerpt("a\r\nb\tc\x01")), "\"a\\r\\nb\\tc\\x01\"");
  EXPECT_EQ(Str(QuotedExcerpt(std::string(300, 'x').c_str())), "\"" + std::string(40, 'x') + "...\"");
  // A shown escape goes whole or not at all.
  EXPECT_EQ(Str(QuotedExcerpt((std::string(39, 'x') + "\nz").c_str())), "\"" + std::string(39, 'x') + "...\"");
  EXPECT_EQ(Str(QuotedExcerpt(std::string(40, 'x').c_str())), "\"" + std::string(40, 'x') + "\"");
}

TEST(QuotedExcerpt, NeverCutsADoubleByteCharacter) {
  const PNFC::Strings::LeadByteTest saved =
      PNFC::Strings::SetLeadByteTest([](unsigned char byte) { return byte >= 0x81 && byte <= 0x9F; });
  // 39 single bytes, then a double-byte character that would end at byte 41.
  EXPECT_EQ(Str(QuotedExcerpt((std::string(39, 'x') + "\x82\xA0").c_str())), "\"" + std::string(39, 'x') + "...\"");
  EXPECT_EQ(Str(QuotedExcerpt("ab\x82\xA0")), "\"ab\x82\xA0\"");
  // A lead byte the text ends on is no character.
  EXPECT_EQ(Str(QuotedExcerpt("ab\x82")), "\"ab...\"");
  PNFC::Strings::SetLeadByteTest(saved);
}

// ---- Code holding the marker of the embedded layout ----------------------------------------

TEST_F(SoundUserTextTest, CodeHoldingTheBeginMarkerRefusesTheExportAndTheEndMarkerDoesNot) {
  LayOut();
  CLayoutData layout;
  layout.Precode = "{ <BEGIN_XML> }";
  SaveLayout(layout);
  ExpectRefused("the marker <BEGIN_XML>, where the layout inside the script begins, stands in its precode");

  layout.Precode = "";
  layout.SetVariables({{"v", "STRING", "'<BEGIN_XML>'", "''"}});
  SaveLayout(layout);
  ExpectRefused("stands in the value of the layout variable \"v\"");

  layout.SetVariables({});
  layout.Functions = "{ <END_XML> }";
  SaveLayout(layout);
  const auto [script, rez] = ExportFiles();
  EXPECT_THAT(CriticalAlerts(), IsEmpty());
  EXPECT_THAT(script, HasSubstr("{<BEGIN_XML>"));
}

}  // namespace
}  // namespace pls_test
