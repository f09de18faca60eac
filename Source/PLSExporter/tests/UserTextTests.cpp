// User text never changes the structure of the generated script or Rez source. Every
// place where a user's text reaches them is tried with hostile text (quotes, braces,
// "*/", backslashes, line breaks, printf directives): either the export refuses with an
// alert that names the control and writes nothing, or the text takes its place as a
// name, a literal or a comment and every line is still one of the files' templates.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Formwright/ControlData/ControlParameters.h"
#include "Source/PLSExporter/tests/GeneratedStructure.h"
#include "Source/PLSExporter/tests/PLSExportFixture.h"

namespace pls_test {
namespace {

using namespace Formwright;
using model_test::FieldData;
using model_test::Text;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Everything that could end a literal, a comment, a statement or a line, and directives
// a formatter would act on. Its last backslash is unpaired.
const std::string kHostile = "say \"hi\" 'x' {y} (z), a;b */ %s%n%d\r\nend\\";

// The name of the file a user chooses for the export: with a quote in it where the
// system allows one in a file name (Windows does not), which its Rez literal escapes.
#ifdef _WIN32
const std::string kChosenName = "weird";
#else
const std::string kChosenName = "we\"ird";
#endif

using model_test::Str;

class UserTextTest : public PLSExportTest {
 protected:
  // A small dialog: a group holding a static text with an edit box below it, and a
  // slider to the right of the group; the edit box and the text aligned and bound.
  void LayOut(const std::vector<std::pair<int32_t, FieldData>>& textParameters,
              const std::vector<std::pair<int32_t, FieldData>>& editParameters = {}) {
    Place(
        {.type = "kStaticTextGroup", .name = "Group", .id = 4, .drawWidth = 200, .drawHeight = 100, .right = "Slider"});
    std::vector<std::pair<int32_t, FieldData>> text = {{kParamAlignGroup, Text("1")}, {kParamBindLeft, Text("kFixed")}};
    text.insert(text.end(), textParameters.begin(), textParameters.end());
    Place({.type = "kStaticText", .name = "Text", .id = 5, .x = 10, .y = -10, .below = "Edit", .parameters = text});
    std::vector<std::pair<int32_t, FieldData>> edit = {{kParamAlignGroup, Text("1")}};
    edit.insert(edit.end(), editParameters.begin(), editParameters.end());
    Place({.type = "kEditIntegerBox", .name = "Edit", .id = 6, .x = 10, .y = -40, .parameters = edit});
    Place({.type = "kSlider", .name = "Slider", .id = 7, .x = 220, .parameters = {{kParamValue, Text("5")}}});
  }

  void ExpectStructureKept(const std::string& script, const std::string& rez) {
    EXPECT_THAT(CriticalAlerts(), IsEmpty());
    EXPECT_THAT(LinesOutsidePLSTemplates(script), IsEmpty());
    EXPECT_THAT(LinesOutsideRezTemplates(rez), IsEmpty());
  }

  // The literal of the one Rez line that holds the marker.
  std::vector<std::string> LiteralsOfLine(const std::string& rez, const std::string& marker) {
    const std::vector<std::string> lines = LinesHolding(rez, marker);
    EXPECT_EQ(lines.size(), 1u) << marker;
    return lines.empty() ? std::vector<std::string>() : RezLiteralsOf(lines.front());
  }
};

// ---- Literals and comments of the Rez source -------------------------------------------

TEST_F(UserTextTest, ControlTextsAreRezLiteralsThatReadBackAsTyped) {
  LayOut({{kParamLabel, Text(kHostile.c_str())}, {kParamHelpText, Text(("help " + kHostile).c_str())}});
  const auto [script, rez] = ExportFiles();
  ExpectStructureKept(script, rez);
  // Text 5 is the label of control 5; help texts follow the largest ID, 7, from item 8.
  EXPECT_THAT(LiteralsOfLine(rez, "/* [5] */"), ElementsAre(kHostile));
  EXPECT_THAT(LiteralsOfLine(rez, "/* [12] */"), ElementsAre("help " + kHostile));
}

TEST_F(UserTextTest, DialogTextsTableTextsAndNamesAreRezLiteralsThatReadBackAsTyped) {
  LayOut({});
  CLayoutData layout;
  layout.Name = "Dlg";
  layout.Title = ("title " + kHostile).c_str();
  layout.OKText = ("ok " + kHostile).c_str();
  layout.CancelText = ("cancel " + kHostile).c_str();
  layout.OKHelpText = ("okhelp " + kHostile).c_str();
  layout.CancelHelpText = ("cancelhelp " + kHostile).c_str();
  layout.TablesAddToDlgRes = false;
  layout.SetTables(
      {{.ID = 128, .Name = ("table " + kHostile).c_str(), .Strings = {{("entry " + kHostile).c_str(), "kE"}}}});
  SaveLayout(layout);

  const auto [script, rez] = ExportFiles(kChosenName);
  ExpectStructureKept(script, rez);
  EXPECT_THAT(LiteralsOfLine(rez, "\"ok "), ElementsAre("ok " + kHostile));
  EXPECT_THAT(LiteralsOfLine(rez, "\"cancel "), ElementsAre("cancel " + kHostile));
  EXPECT_THAT(LiteralsOfLine(rez, "\"title "), ElementsAre("title " + kHostile));
  EXPECT_THAT(LiteralsOfLine(rez, "\"okhelp "), ElementsAre("okhelp " + kHostile));
  EXPECT_THAT(LiteralsOfLine(rez, "\"cancelhelp "), ElementsAre("cancelhelp " + kHostile));
  EXPECT_THAT(LiteralsOfLine(rez, "(128, "), ElementsAre("table " + kHostile));
  EXPECT_THAT(LiteralsOfLine(rez, "\"entry "), ElementsAre("entry " + kHostile));
  EXPECT_THAT(LiteralsOfLine(rez, "read 'TEXT'"), ElementsAre("Dlg", kChosenName + ".pls"));
}

TEST_F(UserTextTest, LayoutNameIsAnIdentifierInTheScriptAndALiteralInTheRezSource) {
  LayOut({});
  CLayoutData layout;
  layout.Name = ("My" + kHostile).c_str();
  layout.HelpStrsInTable = true;
  SaveLayout(layout);

  const auto [script, rez] = ExportFiles();
  ExpectStructureKept(script, rez);
  // Blanks and line breaks in the name became underscores when the settings were loaded.
  const std::string normalised = "Mysay_\"hi\"_'x'_{y}_(z),_a;b_*/_%s%n%d__end\\";
  EXPECT_THAT(LinesHolding(script, "PROCEDURE"), ElementsAre("PROCEDURE Mysay_hi_x_y_z_ab__snd__end;"));
  EXPECT_THAT(LinesHolding(script, "RUN("), ElementsAre("RUN( Mysay_hi_x_y_z_ab__snd__end );"));
  EXPECT_THAT(LiteralsOfLine(rez, "read 'TEXT'"), ElementsAre(normalised, "Dialog.pls"));
  EXPECT_THAT(LiteralsOfLine(rez, "resource 'STR#' (11000"), ElementsAre(normalised));
  EXPECT_THAT(LiteralsOfLine(rez, "_HelpStrings"), ElementsAre(normalised + "_HelpStrings"));
}

TEST_F(UserTextTest, TableNameInTheDialogsListCannotEndItsComment) {
  LayOut({});
  CLayoutData layout;
  layout.SetTables({{.ID = 128, .Name = kHostile.c_str(), .Strings = {{"a", "kA"}}}});
  SaveLayout(layout);

  const auto [script, rez] = ExportFiles();
  ExpectStructureKept(script, rez);
  EXPECT_THAT(LinesHolding(rez, "custom table"),
              ElementsAre("\t\t/* --------- custom table \"say \"hi\" 'x' {y} (z), a;b * / %s%n%d  end\\\" strings "
                          "--------- */"));
}

// ---- Names ------------------------------------------------------------------------------

TEST_F(UserTextTest, NamesKeepOnlyIdentifierCharactersWhereverTheyAreWritten) {
  LayOut({{kParamCtrlName, Text("my-text")}});
  CLayoutData layout;
  layout.ControlPrefix = "k{x}(y);";
  layout.ResizableWidth = true;
  layout.SetVariables({{"v;{", "INTEGER", "1", "2"}});
  SaveLayout(layout);

  const auto [script, rez] = ExportFiles();
  ExpectStructureKept(script, rez);
  // Declared and used under one name.
  EXPECT_THAT(LinesHolding(script, "kxymytext"),
              ElementsAre("    kxymytext               = 5;",
                          "    CreateStaticText( dialog, kxymytext, GetStr(kxymytext), -1 );",
                          "    SetFirstGroupItem( dialog, kxyGroup, kxymytext );",
                          "    SetBelowItem( dialog, kxymytext, kxyEdit, 0, 0 );",
                          "    AlignItemEdge( dialog, kxymytext, kRight, 1, kResize );",
                          "    SetEdgeBinding        ( dialog, kxymytext, TRUE, FALSE, FALSE, FALSE );"));
  EXPECT_THAT(LinesHolding(script, "    v    "),
              ElementsAre("    v    :INTEGER;", "      v    := 2;", "      v    := 1;"));
}

struct RefusedTextCase {
  const char* title;
  std::vector<std::pair<int32_t, FieldData>> text;  // parameters of the static text
  std::vector<std::pair<int32_t, FieldData>> edit;  // of the integer edit box
  const char* alerted;                              // part of the alert's text
};

void PrintTo(const RefusedTextCase& c, std::ostream* out) { *out << c.title; }

class RefusedTextTest : public UserTextTest, public ::testing::WithParamInterface<RefusedTextCase> {};

TEST_P(RefusedTextTest, AlertNamesTheControlAndNothingIsWritten) {
  LayOut(GetParam().text, GetParam().edit);
  Export(RunFolder() / "Dialog.pls");
  EXPECT_THAT(FilesWritten(), IsEmpty());
  ASSERT_EQ(CriticalAlerts().size(), 1u);
  EXPECT_THAT(CriticalAlerts().front(), HasSubstr(GetParam().alerted));
}

INSTANTIATE_TEST_SUITE_P(
    Places, RefusedTextTest,
    ::testing::Values(
        RefusedTextCase{
            "NameWithoutIdentifierCharacters", {{kParamCtrlName, Text("-{}-")}}, {}, "the name of control 5 \"-{}-\""},
        RefusedTextCase{"WidthEndingTheStatement",
                        {{kParamSizeToText, false}, {kParamCtrlWidth, Text("5); Evil(")}},
                        {},
                        "the width of control 5 \"Text\" is \"5); Evil(\""},
        RefusedTextCase{"WidthWithALineBreak",
                        {{kParamSizeToText, false}, {kParamCtrlWidth, Text("5\nEvil")}},
                        {},
                        "the width of control 5 \"Text\""},
        RefusedTextCase{
            "IntegerValueOpeningAComment", {}, {{kParamValue, Text("1 {")}}, "the value of control 6 \"Edit\""},
        RefusedTextCase{"OffsetWithAQuote", {}, {{kParamVertOffset, Text("2'")}}, "the vertical offset of control 6"},
        RefusedTextCase{
            "OffsetWithAComma", {}, {{kParamHorzOffset, Text("1,2")}}, "the horizontal offset of control 6"},
        RefusedTextCase{
            "AlignmentGroupWithABrace", {{kParamAlignGroup, Text("1}")}}, {}, "the alignment group of control 5"},
        RefusedTextCase{"IDBeyondEveryStringList", {{kParamCtrlID, int32_t{32768}}}, {}, "the ID 32768"},
        RefusedTextCase{"NegativeIDIsPrintedSigned",
                        {{kParamCtrlID, int32_t{-5}}},
                        {},
                        "control -5 \"Text\" has the ID -5, and a string list holds texts from 1 on only."}),
    [](const auto& info) { return std::string(info.param.title); });

TEST_F(UserTextTest, NumbersTheScriptDoesNotWriteAreNotLookedAt) {
  // A static text sized to its text writes -1, not its width.
  LayOut({{kParamSizeToText, true}, {kParamCtrlWidth, Text("5); Evil(")}, {kParamCtrlHeight, Text("{")}});
  const auto [script, rez] = ExportFiles();
  ExpectStructureKept(script, rez);
}

TEST_F(UserTextTest, LargestStringIndexIsAccepted) {
  LayOut({{kParamCtrlID, int32_t{32767}}});
  // Help texts in a list of their own: in the text list they would follow position 32767.
  CLayoutData layout;
  layout.HelpStrsInTable = true;
  SaveLayout(layout);
  const auto [script, rez] = ExportFiles();
  ExpectStructureKept(script, rez);
  // Its label in the text list, its (empty) help text in the help list.
  EXPECT_THAT(LinesHolding(rez, "/* [32767] */"),
              ElementsAre("\t\t/* [32767] */\t\"None\",", "\t\t/* [32767] */\t\"\","));
}

TEST_F(UserTextTest, LayoutAndVariableNamesWithoutIdentifierCharactersRefuseTheExport) {
  LayOut({});
  CLayoutData layout;
  layout.Name = "{}";
  SaveLayout(layout);
  Export(RunFolder() / "Dialog.pls");
  EXPECT_THAT(FilesWritten(), IsEmpty());
  EXPECT_THAT(CriticalAlerts(), ElementsAre(HasSubstr("its name \"{}\"")));

  model_test::ShownAlerts().clear();
  layout.Name = "Dlg";
  layout.SetVariables({{"count", "()", "0", "0"}});
  SaveLayout(layout);
  Export(RunFolder() / "Dialog.pls");
  EXPECT_THAT(FilesWritten(), IsEmpty());
  EXPECT_THAT(CriticalAlerts(), ElementsAre(HasSubstr("the type \"()\" of the layout variable \"count\"")));
}

// ---- Code by design ---------------------------------------------------------------------

TEST_F(UserTextTest, PrecodeFunctionsAndVariableValuesPassAsWritten) {
  LayOut({});
  CLayoutData layout;
  layout.Precode = "x := '{%s}'; (* */";
  layout.Functions = "FUNCTION F : INTEGER; BEGIN F := 1; END; {";
  layout.SetVariables({{"v", "STRING", "'%n\"'", "CONCAT('a', 'b')"}});
  SaveLayout(layout);
  const auto [script, rez] = ExportFiles();
  EXPECT_THAT(CriticalAlerts(), IsEmpty());
  EXPECT_THAT(LinesHolding(script, "x := "), Contains("x := '{%s}'; (* */"));
  EXPECT_THAT(LinesHolding(script, "FUNCTION F"), Contains("FUNCTION F : INTEGER; BEGIN F := 1; END; {"));
  EXPECT_THAT(LinesHolding(script, "      v    := "),
              ElementsAre("      v    := CONCAT('a', 'b');", "      v    := '%n\"';"));
}

// ---- The layout's XML --------------------------------------------------------------------

TEST_F(UserTextTest, BracesOfTheLayoutsXMLCannotEndItsComment) {
  LayOut({{kParamLabel, Text("{not} the end}")}});
  const auto [script, rez] = ExportFiles();
  ExpectStructureKept(script, rez);
  const std::string::size_type begin = script.find("{<BEGIN_XML>\n");
  const std::string::size_type end = script.find("<END_XML>}");
  ASSERT_NE(begin, std::string::npos);
  ASSERT_NE(end, std::string::npos);
  const std::string xml = script.substr(begin + 1, end - begin - 1);
  EXPECT_EQ(xml.find_first_of("{}"), std::string::npos);
  EXPECT_THAT(xml, HasSubstr("%LBnot%RB the end%RB"));
}

}  // namespace
}  // namespace pls_test

namespace pls_test {
namespace {

// The checks above could not fail if the templates matched anything: a text that broke
// out of its place must leave a line no template matches.
TEST(GeneratedStructure, LinesBrokenByTextMatchNoTemplate) {
  EXPECT_THAT(LinesOutsideRezTemplates("\t\t/* [5] */\t\"fine \\\" quote\",\n\t\t/* [6] */\t\"a\"b\",\n"),
              ElementsAre("\t\t/* [6] */\t\"a\"b\","));
  EXPECT_THAT(LinesOutsideRezTemplates("\t\t/* --------- custom table \"a */ b\" strings --------- */\n"),
              ElementsAre("\t\t/* --------- custom table \"a */ b\" strings --------- */"));
  EXPECT_THAT(LinesOutsidePLSTemplates("    CreateSeparator( dialog, kA, 5 );\n"
                                       "    CreateSeparator( dialog, kA, 5); Evil( );\n"
                                       "    kA                    = 4;\t{This is left control}\n"
                                       "stray\n"),
              ElementsAre("    CreateSeparator( dialog, kA, 5); Evil( );", "stray"));
}

}  // namespace
}  // namespace pls_test
