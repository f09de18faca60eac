// The test script export as a whole: user text that would break the script is refused
// with an alert and the file stays as it was, any other text keeps the script's
// structure; every text has a number of its own; a failure while composing leaves the
// empty procedure and tells the user; a file Planora will not open is left alone.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Formwright/ControlData/ControlParameters.h"
#include "Source/CodeWriting/CExportRefused.h"
#include "Source/PLSExporter/CExportTestScript.h"
#include "Source/PLSExporter/TestScriptTextNumbers.h"
#include "Source/PLSExporter/tests/GeneratedStructure.h"
#include "Source/PLSExporter/tests/TestScriptFixture.h"
#include "planora/contract/Interfaces.h"
#include "planora/standin/Host.h"
#include "planora/standin/Interfaces.h"

namespace pls_test {
namespace {

using namespace Formwright;
using model_test::FieldData;
using model_test::Text;
using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

constexpr const char* kPrevious = "PROCEDURE RUN_FW6TestDialog;\nBEGIN\n  { the previous export }\nEND;\n";
constexpr const char* kEmptyProcedure = "PROCEDURE RUN_FW6TestDialog;\nBEGIN\nEND;\n";

// Everything that could end a PlanoScript literal, comment or statement, a backslash
// at its end, and directives a formatter would act on; no line break.
const std::string kHostileOneLine = "say \"hi\" 'x' {y} (z), a;b */ %s%n%d end\\";

class TestScriptFlowTest : public TestScriptTest {
 protected:
  // A check box with a pop-up below it and a list browser below that.
  void LayOut(const std::vector<std::pair<int32_t, FieldData>>& checkBox,
              const std::vector<std::pair<int32_t, FieldData>>& popup = {},
              const std::vector<std::pair<int32_t, FieldData>>& browser = {}) {
    Place({.type = "kCheckBox", .name = "Box", .id = 4, .below = "Popup", .parameters = checkBox});
    Place({.type = "kTextPopup", .name = "Popup", .id = 5, .y = -30, .below = "Table", .parameters = popup});
    Place({.type = "kListBrowser", .name = "Table", .id = 6, .y = -60, .parameters = browser});
  }

  // The text of the one branch for that number, read back as PlanoScript reads it.
  static std::string TextOfBranch(const std::string& script, int number) {
    const std::string head = "IF ndx = " + std::to_string(number) + " THEN";
    for (const std::string& line : LinesOf(script)) {
      const std::size_t at = line.find(head);
      if (at == std::string::npos) continue;
      const std::size_t open = line.find('\'', at);
      std::string text = line.substr(open + 1, line.size() - open - 2);
      for (std::size_t quote = text.find("''"); quote != std::string::npos; quote = text.find("''", quote + 1))
        text.erase(quote, 1);
      return text;
    }
    return "<no branch " + std::to_string(number) + ">";
  }

  void ExpectRefused(const std::string& alerted) {
    WriteTestScript(kPrevious);
    ExportTestScript();
    EXPECT_EQ(TestScriptText(), kPrevious);
    EXPECT_THAT(CriticalAlertsWithAdvice(),
                ElementsAre(AllOf(Field(&SCriticalAlert::text, HasSubstr(alerted)),
                                  Field(&SCriticalAlert::advice, HasSubstr("Nothing was written.")))));
  }
};

TEST_F(TestScriptFlowTest, HostileTextsAreLiteralsThatReadBackAsTyped) {
  LayOut({{kParamLabel, Text(kHostileOneLine.c_str())}, {kParamHelpText, Text(("help " + kHostileOneLine).c_str())}},
         {{kParamValue, Text("it's;{x};a\\b;")}},
         {{kParamValue, Text("TRUE;TRUE;FALSE;O'Neil &AMP co.50.0.['&DCM',TRUE,0,1]b&DOT\\,TRUE,0,1];")}});
  CLayoutData layout;
  layout.Title = ("title " + kHostileOneLine).c_str();
  layout.OKText = ("ok " + kHostileOneLine).c_str();
  layout.CancelHelpText = ("cancelhelp " + kHostileOneLine).c_str();
  SaveLayout(layout);

  const std::string script = ExportTestScript();
  EXPECT_THAT(CriticalAlertsWithAdvice(), IsEmpty());
  EXPECT_THAT(LinesOutsideTestScriptTemplates(script), IsEmpty());
  EXPECT_EQ(TextOfBranch(script, 1001), "ok " + kHostileOneLine);
  EXPECT_EQ(TextOfBranch(script, 1003), "title " + kHostileOneLine);
  EXPECT_EQ(TextOfBranch(script, 1004), kHostileOneLine);
  EXPECT_EQ(TextOfBranch(script, 2002), "cancelhelp " + kHostileOneLine);
  EXPECT_EQ(TextOfBranch(script, 2004), "help " + kHostileOneLine);
  EXPECT_THAT(script, HasSubstr("            AddChoice( dialog, kPopup, 'it''s', 0 );\n"
                                "            AddChoice( dialog, kPopup, '{x}', 1 );\n"
                                "            AddChoice( dialog, kPopup, 'a\\b', 2 );\n"));
  EXPECT_THAT(script, HasSubstr("            tmp := InsertLBColumn( dialog, kTable, 0, 'O''Neil & co', 50 );\n"
                                "            tmp := InsertLBItem( dialog, kTable, 0, 'b.\\' );\n"
                                "            tmp := InsertLBItem( dialog, kTable, 0, ''';''' );\n"));
}

// As in the layout script: the controls it cannot create are named, with why.
TEST_F(TestScriptFlowTest, AControlOfUnknownTypeAndTheControlsOnlyItReachesAreTold) {
  Place({.type = "kStaticText", .name = "Top", .id = 4, .below = "Odd"});
  Place({.type = "kHologram", .name = "Odd", .id = 5, .y = -30, .below = "Next"});
  Place({.type = "kCheckBox", .name = "Next", .id = 6, .y = -60});
  const std::string script = ExportTestScript();
  EXPECT_THAT(script, HasSubstr("CreateStaticText"));
  EXPECT_THAT(script, Not(HasSubstr("CreateCheckBox")));
  EXPECT_THAT(CriticalAlertsWithAdvice(),
              ElementsAre(Field(&SCriticalAlert::text,
                                "The script was written without these controls: control 5 \"Odd\": its type "
                                "\"kHologram\" is unknown; control 6 \"Next\": no chain of neighbours reaches it.")));
}

// ---- The texts' numbers ------------------------------------------------------------------

// Controls with IDs 4, 1001 and 1004: with help texts from 2000 on, 2001 would be both
// the label of control 1001 and the OK help text, 2004 the label of 1004 and the help
// text of 4.
TEST_F(TestScriptFlowTest, EveryTextHasANumberOfItsOwnWhateverTheIDs) {
  const std::vector<std::pair<const char*, int32_t>> column = {{"Low", 4}, {"High", 1001}, {"Higher", 1004}};
  for (std::size_t i = 0; i < column.size(); ++i) {
    const auto [name, id] = column[i];
    Place({.type = "kCheckBox",
           .name = name,
           .id = id,
           .y = -30.0 * static_cast<double>(i),
           .below = i + 1 < column.size() ? column[i + 1].first : "",
           .parameters = {{kParamLabel, Text((std::string("label ") + name).c_str())},
                          {kParamHelpText, Text((std::string("help ") + name).c_str())}}});
  }
  const std::string script = ExportTestScript();
  EXPECT_THAT(CriticalAlertsWithAdvice(), IsEmpty());

  std::vector<int> numbers;
  for (const std::string& line : LinesOf(script)) {
    const std::size_t at = line.find("IF ndx = ");
    if (at != std::string::npos) numbers.push_back(std::stoi(line.substr(at + 9)));
  }
  EXPECT_THAT(numbers, ElementsAre(1001, 1002, 1003, 1004, 2001, 2004, 3001, 3002, 3004, 4001, 4004));
  // GetStr and GetHelpStr add the bases the branches use.
  EXPECT_THAT(script, HasSubstr("GetStr := GetPlugInString(ndx + 1000);"));
  EXPECT_THAT(script, HasSubstr("GetHelpStr := GetPlugInString(ndx + 3000);"));
  EXPECT_EQ(TextOfBranch(script, 1000 + 1001), "label High");
  EXPECT_EQ(TextOfBranch(script, 3000 + 1), "Accepts the dialog data.");
  EXPECT_EQ(TextOfBranch(script, 3000 + 4), "help Low");
  EXPECT_EQ(TextOfBranch(script, 3000 + 1004), "help Higher");
}

// GetPlugInString's number is an INTEGER: a label beyond 32767, or help texts that
// cannot all follow below it, cannot be numbered.
TEST_F(TestScriptFlowTest, TextsThatCannotBeNumberedApartRefuseTheScript) {
  for (const int32_t id : {31768, 31000}) {
    SCOPED_TRACE(id);
    standin::DrawingContent& content = host_.Drawing().Content();
    content.SetActiveLayer(content.NewLayer("IDs to " + std::to_string(id)).handle);
    Place({.type = "kCheckBox", .name = "Low", .id = 4, .below = "High"});
    Place({.type = "kCheckBox", .name = "High", .id = id, .y = -30});
    ExpectRefused(
        "the test script numbers its texts up to 32767, which leaves no room to keep the labels and the help "
        "texts of controls up to ID " +
        std::to_string(id) + " apart.");
    CriticalAlertsWithAdvice().clear();
  }
}

// The help base for the controls' IDs: the lowest of 2000, 3000, ... that keeps every
// help text's number, the dialog's own (OK 1, Cancel 2) among them, apart from every
// label's, up to 32767 and no further; 0 for none.
TEST(TestScriptTextBases, KeepEveryHelpTextApartFromEveryLabelUpTo32767) {
  struct SCase {
    const char* title;
    std::vector<uint32_t> ids;
    int32_t helpBase;
  };
  const SCase cases[] = {
      {"IDs below 1000", {4, 5, 999}, 2000},
      // OK's help text at 2001 would be the label of 1001.
      {"the dialog's help texts", {4, 1001}, 3000},
      {"a control's help text", {4, 1004}, 3000},
      // 2000 + 30767 is 32767, the largest INTEGER; one more is beyond every base.
      {"the last number", {4, 30767}, 2000},
      {"beyond the last number", {4, 30768}, 0},
  };
  for (const SCase& c : cases) {
    SCOPED_TRACE(c.title);
    std::vector<PLSExporter::STextRecord> records;
    for (const uint32_t id : c.ids) {
      PLSExporter::STextRecord record;
      record.ID = id;
      records.push_back(record);
    }
    int32_t helpBase = 0;
    try {
      const PLSExporter::STextBases bases = PLSExporter::TestScriptTextBases(records);
      EXPECT_EQ(bases.text, 1000);
      helpBase = bases.help;
    } catch (const CodeWriting::CExportRefused&) {
    }
    EXPECT_EQ(helpBase, c.helpBase);
  }
}

TEST_F(TestScriptFlowTest, ALabelWithALineBreakIsRefused) {
  LayOut({{kParamLabel, Text("two\r\nlines")}});
  ExpectRefused("the label of control 4 \"Box\" is \"two\\r\\nlines\", which holds a line break");
}

TEST_F(TestScriptFlowTest, AHelpTextWithALineBreakIsRefused) {
  LayOut({}, {{kParamHelpText, Text("two\nlines")}});
  ExpectRefused("the help text of control 5 \"Popup\"");
}

TEST_F(TestScriptFlowTest, ADialogTextWithALineBreakIsRefused) {
  LayOut({});
  CLayoutData layout;
  layout.CancelText = "Can\rcel";
  SaveLayout(layout);
  ExpectRefused("the dialog's Cancel text is \"Can\\rcel\"");
}

TEST_F(TestScriptFlowTest, APopupItemWithALineBreakIsRefused) {
  LayOut({}, {{kParamValue, Text("one;two\nthree;")}});
  ExpectRefused("the list item of control 5 \"Popup\" is \"two\\nthree\"");
}

// The shared statements refuse what they refuse in the layout script.
TEST_F(TestScriptFlowTest, ANumberThatCarriesCodeIsRefusedAsInTheLayoutScript) {
  LayOut({}, {{kParamCtrlWidth, Text("1); Evil(")}});
  ExpectRefused("the width of control 5 \"Popup\" is \"1); Evil(\"");
}

// Random texts take the place of the controls' own: a line break in a text that is not
// written refuses nothing.
TEST_F(TestScriptFlowTest, RandomTextsReplaceTextsThatCouldNotBeWritten) {
  LayOut({{kParamLabel, Text("two\nlines")}, {kParamHelpText, Text("more\nlines")}});
  const std::string script = ExportTestScript(7);
  EXPECT_THAT(CriticalAlertsWithAdvice(), IsEmpty());
  EXPECT_THAT(TextOfBranch(script, 1004), ::testing::MatchesRegex("aaa+"));
  EXPECT_THAT(TextOfBranch(script, 2004), ::testing::MatchesRegex("aaa+"));
}

// A composing that fails for any other reason: the library's alert, and the file holds
// the empty procedure, never a part of a script.
class FailingExport : public PLSExporter::CExportTestScript {
 public:
  using CExportTestScript::CExportTestScript;

 protected:
  void ComposeScript(Formwright::CLayerTraverser& tree, CodeWriting::CGeneratedLines& lines) override {
    CExportTestScript::ComposeScript(tree, lines);
    throw std::runtime_error("composing failed");
  }
};

TEST_F(TestScriptFlowTest, AFailureWhileComposingLeavesTheEmptyProcedure) {
  LayOut({});
  WriteTestScript(kPrevious);
  const Formwright::SActiveLayout layout = ActiveLayoutWithTree();
  FailingExport exporter(layout);
  exporter.Export(false);
  EXPECT_EQ(TestScriptText(), kEmptyProcedure);
  ASSERT_EQ(CriticalAlertsWithAdvice().size(), 1u);
  EXPECT_EQ(CriticalAlertsWithAdvice()[0].text, kScriptFailedText);
  EXPECT_EQ(CriticalAlertsWithAdvice()[0].advice, kScriptFailedAdvice);
}

// Planora gives no reason a user could act on: nothing is written and nothing is shown.
TEST_F(TestScriptFlowTest, WhenPlanoraRefusesTheFileItIsLeftAsItWasWithoutAWord) {
  LayOut({});
  const struct {
    const char* fault;
    std::function<void(bool)> inject;  // true: refuse, false: accept again
  } cases[] = {
      {"the file cannot be opened",
       [this](bool on) {
         if (on) host_.Files().FailOpensOf("_Formwright6Test.pls");
       }},
      {"no text-file interface",
       [this](bool on) {
         on ? host_.Interfaces().Refuse(Planora::IID_IHostTextFile)
            : host_.Interfaces().Accept(Planora::IID_IHostTextFile);
       }},
      {"no file-path interface",
       [this](bool on) {
         on ? host_.Interfaces().Refuse(Planora::IID_IHostFilePath)
            : host_.Interfaces().Accept(Planora::IID_IHostFilePath);
       }},
      {"the path cannot be set",
       [this](bool on) {
         on ? host_.Interfaces().RefuseOperation(standin::InterfaceKind::kFilePath, 4)
            : host_.Interfaces().AcceptOperation(standin::InterfaceKind::kFilePath, 4);
       }},
  };
  for (const auto& c : cases) {
    WriteTestScript(kPrevious);
    c.inject(true);
    ExportTestScript();
    c.inject(false);
    EXPECT_EQ(TestScriptText(), kPrevious) << c.fault;
    EXPECT_THAT(CriticalAlertsWithAdvice(), IsEmpty()) << c.fault;
  }
}

// Planora's folder is made when it is missing; the script goes there whole.
TEST_F(TestScriptFlowTest, TheScriptsFolderIsMadeWhenMissing) {
  LayOut({});
  ASSERT_FALSE(std::filesystem::exists(TestScriptPath().parent_path()));
  const std::string script = ExportTestScript();
  EXPECT_EQ(script.rfind("PROCEDURE RUN_FW6TestDialog;\nCONST\n", 0), 0u) << script.substr(0, 80);
  EXPECT_THAT(FilesWritten(), ElementsAre("Plug-ins/_Formwright6Test.pls"));
}

}  // namespace
}  // namespace pls_test
