// The C++ class and the constants shown for copying are whole whatever the layout holds,
// or the export refuses with the alert the script export gives and writes nothing:
// resource IDs no 'short' holds, string lists of one ID, a custom string whose text
// ends in the trigraph of a backslash.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "PNFC/Strings/TXString.h"
#include "Source/CodeWriting/CExportRefused.h"
#include "Source/CodeWriting/UserTextInCode.h"
#include "Source/PNFCExporter/tests/CPPExportFixture.h"
#include "Source/PNFCExporter/tests/CPPStructure.h"

using CodeWriting::CppLineComment;

namespace cpp_test {
namespace {

using Formwright::CLayoutData;
using model_test::Str;
using pls_test::SLayoutCase;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

class CPPSoundExportTest : public CPPExportTest {
 protected:
  void LayOut() { Place({.type = "kCheckBox", .name = "Enable", .id = 4}); }

  // The export and the constants shown for copying alike refuse with the one alert.
  void ExpectRefused(const std::string& alerted) {
    ExportCPP(RunFolder() / "Dialog.cpp");
    EXPECT_THAT(FilesWritten(), IsEmpty());
    EXPECT_THAT(CriticalAlerts(), ElementsAre(HasSubstr(alerted)));
    model_test::ShownAlerts().clear();

    std::optional<std::string> refusal;
    try {
      ConstantTexts();
    } catch (const CodeWriting::CExportRefused& refused) {
      refusal = Str(refused.Text());
    }
    ASSERT_TRUE(refusal.has_value()) << "the constants were shown";
    EXPECT_THAT(*refusal, HasSubstr(alerted));
  }
};

// The IDs the script export refuses, with its alerts: the dialog's own (the text list's),
// the help list's when written, a table's kept apart, and any two lists of one ID.
TEST_F(CPPSoundExportTest, StringListIDsAreCheckedAsTheScriptExportChecksThem) {
  std::vector<SLayoutCase> cases = {
      {"the dialog's ID", [](CLayoutData& layout) { layout.StringsStartID = 70000; },
       "the ID 70000 of its text list is no resource ID"},
      {"a table's ID",
       [](CLayoutData& layout) {
         layout.SetTables({{.ID = 70000, .Name = "Far", .Strings = {{"a", "kA"}}}});
       },
       "the ID 70000 of its table \"Far\" is no resource ID"},
      {"the help list's ID",
       [](CLayoutData& layout) {
         layout.HelpStrsInTable = true;
         layout.HelpStrStartID = -40000;
         layout.TablesAddToDlgRes = true;
         layout.SetTables({{.ID = 300, .Name = "Near", .Strings = {{"a", "kA"}}}});
       },
       "the ID -40000 of its help text list is no resource ID"},
  };
  for (SLayoutCase& clash : pls_test::StringListsOfOneIDCases()) cases.push_back(std::move(clash));
  LayOut();
  ExpectEachRefused(cases, [this](const std::string& alerted) { ExpectRefused(alerted); });

  // The IDs at the ends of the range are written.
  CLayoutData layout;
  layout.StringsStartID = -32768;
  layout.TablesAddToDlgRes = false;
  layout.SetTables({{.ID = 32767, .Name = "Near", .Strings = {{"a", "kA"}}}});
  SaveLayout(layout);
  const SExported files = ExportCPPFiles();
  EXPECT_THAT(CriticalAlerts(), IsEmpty());
  EXPECT_THAT(LinesHolding(files.source, "#define\t\tkDialogID"), ElementsAre(HasSubstr("-32768")));
  EXPECT_THAT(LinesHolding(files.source, "(short)"), ElementsAre(HasSubstr("(short)32767, (short)1")));
}

// ---- A custom string's text at the end of its line -----------------------------------

TEST(CppLineComment, ATrigraphBackslashCannotJoinTheNextLine) {
  struct Case {
    const char* typed;
    const char* comment;
  };
  const Case cases[] = {
      {"what?\?/", "what?\?/."}, {"what?\?/ \t", "what?\?/."},
      {"?\?/", "?\?/."},         {"a?\?/b", "a?\?/b"},  // inside the text it joins nothing
      {"what?/", "what?/"},                             // no trigraph
      {"what??", "what??"},
  };
  for (const Case& c : cases) EXPECT_EQ(Str(CodeWriting::CppLineComment(c.typed)), c.comment) << c.typed;
}

TEST_F(CPPSoundExportTest, AStringEndingInATrigraphBackslashKeepsTheNextDefine) {
  LayOut();
  CLayoutData layout;
  layout.SetTables({{.ID = 128, .Name = "Odd", .Strings = {{"what?\?/", "kWhat"}, {"next", "kNext"}}}});
  SaveLayout(layout);

  const SExported files = ExportCPPFiles();
  EXPECT_THAT(CriticalAlerts(), IsEmpty());
  EXPECT_THAT(LinesOutsideCPPTemplates(files.source), IsEmpty()) << files.source;
  EXPECT_THAT(LinesHolding(files.source, "(short)"), ElementsAre(HasSubstr("// what?\?/."), HasSubstr("// next")));
  // The constants shown for copying hold the same line.
  EXPECT_THAT(LinesHolding(ConstantTexts().define, "kWhat"), ElementsAre(HasSubstr("// what?\?/.")));
  // The structure check itself knows the trigraph for the line joiner it is.
  EXPECT_THAT(LinesOutsideCPPTemplates("#define\t\tkS  (short)1, (short)2\t\t// joins?\?/\n"), Not(IsEmpty()));
}

}  // namespace
}  // namespace cpp_test
