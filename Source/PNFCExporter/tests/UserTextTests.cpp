// User text never changes the structure of the generated header and source. Every
// place where a user's text reaches them is tried with hostile text (quotes, braces,
// comment ends, backslashes, line breaks, printf directives): either the export refuses
// with an alert that names the control, the table's string or the file, and writes
// nothing; or the text takes its place as a name or a comment and every line is still
// one of the files' templates.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Formwright/ControlData/ControlParameters.h"
#include "PNFC/Strings/TXString.h"
#include "Source/PNFCExporter/tests/CPPExportFixture.h"
#include "Source/PNFCExporter/tests/CPPStructure.h"

namespace cpp_test {
namespace {

using Formwright::CLayoutData;
using model_test::FieldData;
using model_test::Text;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Everything that could end a comment, a statement or a line, or start a directive;
// its last backslash is unpaired.
const std::string kHostile = "say \"hi\" 'x' {y} (z), a;b */ /* // %s%n%d #define\r\nend\\";

using model_test::Str;

class CPPUserTextTest : public CPPExportTest {
 protected:
  // A check box to the left of a push button, and a pattern pop-up below them: a member,
  // a handler and two members of one control.
  void LayOut(const std::vector<std::pair<int32_t, FieldData>>& buttonParameters = {}) {
    Place({.type = "kCheckBox", .name = "Enable", .id = 4, .right = "Go", .below = "Fill"});
    Place({.type = "kPushButton", .name = "Go", .id = 5, .x = 60, .parameters = buttonParameters});
    Place({.type = "kPatternPopup", .name = "Fill", .id = 6, .y = -30});
  }

  void ExpectStructureKept(const SExported& files) {
    EXPECT_THAT(CriticalAlerts(), IsEmpty());
    EXPECT_THAT(LinesOutsideCPPTemplates(files.header), IsEmpty()) << files.header;
    EXPECT_THAT(LinesOutsideCPPTemplates(files.source), IsEmpty()) << files.source;
  }

  void ExpectRefused(const std::string& alerted, const std::string& fileName = "Dialog") {
    ExportCPP(RunFolder() / (fileName + ".cpp"));
    EXPECT_THAT(FilesWritten(), IsEmpty());
    EXPECT_THAT(CriticalAlerts(), ElementsAre(HasSubstr(alerted)));
  }
};

// ---- Names ------------------------------------------------------------------------------

TEST_F(CPPUserTextTest, NamesKeepOnlyIdentifierCharactersWhereverTheyAreWritten) {
  LayOut({{Formwright::kParamCtrlName, Text("go-now!")}});
  CLayoutData layout;
  layout.Name = ("My" + kHostile).c_str();
  layout.ControlPrefix = "k{x}(y);";
  SaveLayout(layout);

  const SExported files = ExportCPPFiles();
  ExpectStructureKept(files);
  // Blanks and line breaks of the layout's name became underscores when it was loaded.
  const std::string className = "CMysay_hi_x_y_z_ab____snd_define__end";
  EXPECT_THAT(LinesHolding(files.header, "class "), ElementsAre("class " + className + " : public PNDialog"));
  EXPECT_THAT(
      LinesHolding(files.source, "gonow"),
      // The filtered name padded to the column, then one blank.
      ElementsAre("#define\t\tkxygonow" + std::string(15 + 1, ' ') + "5", "ADD_DISPATCH_EVENT( kxygonow, Ongonow );",
                  "void " + className + "::Ongonow(long controlID, PNDialogEventArgs& eventArgs)"));
  EXPECT_THAT(LinesHolding(files.header, "gonow"),
              ElementsAre("\tvoid\t\t\t\tOngonow(long controlID, PNDialogEventArgs& eventArgs);"));
  EXPECT_THAT(LinesHolding(files.source, "AddDDX"),
              ElementsAre("\tthis->AddDDX_CheckButton( kxyEnable, & fEnable );",
                          "\tthis->AddDDX_PatternPopup( kxyFill, & fFillIndex, & fFillColor );"));
  EXPECT_THAT(LinesHolding(ConstantTexts().enumeration, "enum"), ElementsAre("enum E" + className.substr(1) + " {"));
}

TEST_F(CPPUserTextTest, ControlNameWithoutIdentifierCharactersRefusesTheExport) {
  LayOut({{Formwright::kParamCtrlName, Text("-{}-")}});
  ExpectRefused("the name of control 5 \"-{}-\"");
}

TEST_F(CPPUserTextTest, LayoutNameWithoutIdentifierCharactersRefusesTheExport) {
  LayOut();
  CLayoutData layout;
  layout.Name = "{}";
  SaveLayout(layout);
  ExpectRefused("its name \"{}\"");
}

// ---- Custom strings ----------------------------------------------------------------------

TEST_F(CPPUserTextTest, StringTextIsACommentThatEndsWithItsLine) {
  LayOut();
  CLayoutData layout;
  layout.ResourceConstantPrefix = "kStr_{";
  layout.SetTables(
      {{.ID = 128, .Name = kHostile.c_str(), .Strings = {{kHostile.c_str(), "k\"Say;"}, {"C:\\temp\\  ", "kTemp"}}}});
  SaveLayout(layout);

  const SExported files = ExportCPPFiles();
  ExpectStructureKept(files);
  // Line breaks became blanks; a backslash that ended the line is followed by a ".".
  EXPECT_THAT(LinesHolding(files.source, "(short)"),
              ElementsAre("#define\t\tkStr_kSay             (short)11000, (short)13\t\t// say \"hi\" 'x' {y} (z), a;b "
                          "*/ /* // %s%n%d #define  end\\.",
                          "#define\t\tkStr_kTemp            (short)11000, (short)14\t\t// C:\\temp\\."));
}

TEST_F(CPPUserTextTest, StringConstantThatNamesNothingRefusesTheExport) {
  LayOut();
  CLayoutData layout;
  layout.ResourceConstantPrefix = "";
  layout.SetTables({{.ID = 128, .Name = "Sizes", .Strings = {{"{}", ""}}}});
  SaveLayout(layout);
  ExpectRefused("the string \"{}\" of the table \"Sizes\" would be named \"\"");

  model_test::ShownAlerts().clear();
  layout.SetTables({{.ID = 128, .Name = "Sizes", .Strings = {{"9 lives", ""}}}});
  SaveLayout(layout);
  ExpectRefused("the string \"9 lives\" of the table \"Sizes\" would be named \"9lives\"");
}

// ---- The chosen file -----------------------------------------------------------------------

// An #include reads no escapes: a quote in the file's name cannot be written there.
TEST_F(CPPUserTextTest, FileNameWithAQuoteRefusesTheExport) {
  LayOut();
  ExpectRefused("the file name \"we\"ird\"", "we\"ird");
}

// A C++14 compiler reads a trigraph as another character inside the #include's quotes
// too: "Dlg??=.h" would name "Dlg#.h". ("??/", a backslash, cannot end a file's name
// here: the slash parts the folders.)
TEST_F(CPPUserTextTest, FileNameWithATrigraphRefusesTheExport) {
  LayOut();
  for (const char mark : std::string("='()!<>-")) {
    const std::string name = std::string("Dlg?\?") + mark;
    SCOPED_TRACE(name);
    ExpectRefused("the file name \"" + name + "\" cannot be written in an #include", name);
    model_test::ShownAlerts().clear();
  }
#ifndef _WIN32
  // Windows takes no question mark in a file's name at all.
  for (const std::string name : {"Dlg?\?", "Dlg?=", "Dlg?\?x"}) {
    SCOPED_TRACE(name);
    const SExported files = ExportCPPFiles(name);
    ExpectStructureKept(files);
    EXPECT_THAT(LinesHolding(files.source, "Dlg?"), ElementsAre("#include \"" + name + ".h\""));
  }
#endif
}

TEST_F(CPPUserTextTest, FileNameOfAnyOtherCharactersIsIncludedAsItIs) {
  LayOut();
#ifdef _WIN32
  // Windows takes a backslash for a folder separator: the name keeps the other characters.
  const std::string name = "it's {a} file";
#else
  const std::string name = "it's {a} file\\";
#endif
  const SExported files = ExportCPPFiles(name);
  ExpectStructureKept(files);
  EXPECT_THAT(LinesHolding(files.source, "{a}"), ElementsAre("#include \"" + name + ".h\""));
}

// ---- The writers themselves -------------------------------------------------------------------

// The checks above could not fail if the templates matched anything: a text that broke
// out of its place must leave a line no template matches.
TEST(CPPStructure, LinesBrokenByTextMatchNoTemplate) {
  EXPECT_THAT(LinesOutsideCPPTemplates("#define\t\tkA                    4\n"
                                       "#define\t\t3D                    4\n"
                                       "#define\t\tkA;int x 4\n"
                                       "\tbool                      fA{};\n"
                                       "\tbool                      fA{}; int b{};\n"
                                       "#define\t\tkS  (short)1, (short)2\t\t// fine\n"
                                       "#define\t\tkS  (short)1, (short)2\t\t// joins\\\n"
                                       "#include \"a\"b.h\"\n"
                                       "stray\n"),
              ElementsAre("#define\t\t3D                    4", "#define\t\tkA;int x 4",
                          "\tbool                      fA{}; int b{};",
                          "#define\t\tkS  (short)1, (short)2\t\t// joins\\", "#include \"a\"b.h\"", "stray"));
}

}  // namespace
}  // namespace cpp_test
