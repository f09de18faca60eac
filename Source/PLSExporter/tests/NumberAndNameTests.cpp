// Number positions take a number, a name or a $name, or an expression of them, blanks
// around it or not, and nothing else; and every name a script declares is declared
// once: a name of the layout that equals a word the script uses itself, or that another
// control, variable or the layout gives the same script, refuses the export with one
// alert naming both, and nothing is written.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Formwright/ControlData/ControlParameters.h"
#include "PNFC/Tools/TextUtilities.h"
#include "Source/PLSExporter/tests/PLSExportFixture.h"
#include "Source/PLSExporter/tests/TestScriptFixture.h"
#include "planora/standin/Host.h"

namespace pls_test {
namespace {

using namespace Formwright;
using model_test::FieldData;
using model_test::Text;
using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// ---- Number positions ---------------------------------------------------------------------

// Where a number is written: control 5 "Go", right of a push button "First", holds the text
// in the parameter; the alert calls the place what.
struct SNumberPosition {
  const char* what;
  const char* type;
  int32_t parameter;
  // An edit box keeps a value only when it begins with a number; others load as 0.
  bool loadsNumbersOnly = false;
  // An empty slider value loads as 15; an empty alignment group means no alignment.
  bool loadsEmptyAsNothing = false;
};

const std::vector<SNumberPosition> kNumberPositions = {
    {"width", "kListBox", kParamCtrlWidth},
    {"number of lines", "kListBox", kParamCtrlLinesCnt},
    {"height", "kCustomControl", kParamCtrlHeight},
    {"margin", "kSymbolDisplayControl", kParamMargin},
    {"value", "kEditIntegerBox", kParamValue, true},
    {"value", "kEditRealBox", kParamValue, true},
    {"value", "kSlider", kParamValue, false, true},
    {"horizontal offset", "kPushButton", kParamHorzOffset},
    {"vertical offset", "kPushButton", kParamVertOffset},
    {"alignment group", "kPushButton", kParamAlignGroup, false, true},
};

// A layout of its own inside the one the script embeds, code, words of the script, a
// path, what is no number, and expressions the script could not read as one value: none
// may stand where a number does.
const std::vector<std::string> kNotNumbers = {
    "<BEGIN_XML><Formwright><LayoutData><Name>Evil</Name></LayoutData></Formwright><END_XML>",
    "1<BEGIN_XML><Formwright><LayoutData><Name>Evil</Name></LayoutData></Formwright><END_XML>",
    "1 END",
    "1 GetStr(kGo),",
    "",
    " ",
    "GetStr(kGo)",
    "C:\\new\\temp",
    "END",
    "$END",
    "$",
    "$1x",
    "12px",
    "1.2.3",
    "--1",
    "1e",
    "1ex",
    "(30",
    "30)",
    "1)+(2",
    "(30))",
    "()",
    "2*-3",
    "1 2",
    "GetStr (3)",
    "1 + $w",
    " $w",
    "$(30)",
    "$ w",
    "30;",
    "30\n",
    "(1 + END)",
    "2 DIV 3",
};

// Whether the text reaches the export from the place, as the control loads it.
bool Reaches(const SNumberPosition& at, const std::string& text) {
  if (at.loadsEmptyAsNothing && text.empty()) return false;
  return !at.loadsNumbersOnly || PNFC::Tools::StartsWithNumber(text.c_str());
}

class NumberPositionTest : public PLSExportTest {
 protected:
  // On a layer of its own.
  void LayOut(const SNumberPosition& at, const std::string& text) {
    standin::DrawingContent& content = host_.Drawing().Content();
    content.SetActiveLayer(content.NewLayer("Case " + std::to_string(++cases_)).handle);
    Place({.type = "kPushButton", .name = "First", .id = 4, .right = "Go"});
    Place({.type = at.type, .name = "Go", .id = 5, .x = 60, .parameters = {{at.parameter, Text(text.c_str())}}});
  }

 private:
  int cases_ = 0;
};

TEST_F(NumberPositionTest, OnlyANumberExpressionIsWritten) {
  for (const SNumberPosition& at : kNumberPositions) {
    for (const std::string& text : kNotNumbers) {
      if (!Reaches(at, text)) continue;
      SCOPED_TRACE(std::string(at.type) + " " + at.what + " \"" + text + "\"");
      LayOut(at, text);
      const std::size_t writtenBefore = FilesWritten().size();
      Export(RunFolder() / "Dialog.pls");
      EXPECT_EQ(FilesWritten().size(), writtenBefore);
      EXPECT_THAT(CriticalAlerts(), ElementsAre(HasSubstr("the " + std::string(at.what) + " of control 5 \"Go\"")));
      model_test::ShownAlerts().clear();
    }
  }
}

// Blanks around a number and the script's own arithmetic are written as typed, as the
// script reads them.
TEST_F(NumberPositionTest, NumbersNamesAndExpressionsAreWrittenAsTyped) {
  // The integer edit box and the slider keep the $, as they always did.
  const std::vector<std::pair<std::string, std::string>> written = {
      {"12", "12"},
      {"-2.5", "-2.5"},
      {"+.5", "+.5"},
      {"1e3", "1e3"},
      {"$width", "width"},
      {"30 ", "30 "},
      {" 30", " 30"},
      {"\t7\t", "\t7\t"},
      {"2*15", "2*15"},
      {"(30)", "(30)"},
      {"$w+1", "w+1"},
      {"$w / 2", "w / 2"},
      {"-(width - 4) * 2 / 3", "-(width - 4) * 2 / 3"},
      {"$-3*(2+x)", "-3*(2+x)"},
      {"$.5", ".5"},
      {"2.5E-2 + ((1))", "2.5E-2 + ((1))"},
  };
  for (const SNumberPosition& at : kNumberPositions) {
    for (const auto& [typed, expected] : written) {
      if (!Reaches(at, typed)) continue;
      SCOPED_TRACE(std::string(at.type) + " " + at.what + " \"" + typed + "\"");
      LayOut(at, typed);
      const bool keepsDollar = std::string(at.what) == "value" && std::string(at.type) != "kEditRealBox";
      const auto [script, rez] = ExportFiles();
      EXPECT_THAT(CriticalAlerts(), IsEmpty());
      EXPECT_THAT(LinesHolding(script, "kGo"), Contains(HasSubstr(", " + (keepsDollar ? typed : expected))));
    }
  }
}

// Where a writer chooses by a number (a centred text's width below 0 gives it the
// fallback width; an edit text of more than one line is a field of several), it
// chooses by the expression's value (ListenerTests show the choices), and a text whose
// value the export cannot work out refuses it: a name, a division by 0, a number beyond
// a double, or no number expression at all.
TEST_F(NumberPositionTest, ANumberAWriterChoosesByMustHaveAValue) {
  const std::vector<std::pair<SNumberPosition, std::vector<std::string>>> cases = {
      {{"width", "kCenteredStaticText", kParamCtrlWidth}, {"$x", "x", "$w - 1", "1 / (2 - 2)"}},
      {{"number of lines", "kEditTextBox", kParamCtrlLinesCnt}, {"abc", "$n", "2 * n", "1/0", "1e999", "1; END", ""}},
  };
  for (const auto& [at, texts] : cases) {
    for (const std::string& text : texts) {
      SCOPED_TRACE(std::string(at.type) + " " + at.what + " \"" + text + "\"");
      LayOut(at, text);
      const std::size_t writtenBefore = FilesWritten().size();
      Export(RunFolder() / "Dialog.pls");
      EXPECT_EQ(FilesWritten().size(), writtenBefore);
      EXPECT_THAT(CriticalAlerts(), ElementsAre(AllOf(HasSubstr("the " + std::string(at.what) + " of control 5 \"Go\""),
                                                      HasSubstr("whose value decides what the export writes"))));
      model_test::ShownAlerts().clear();
    }
  }
}

// ---- Names in the two scripts -------------------------------------------------------------

struct SNameCase {
  const char* title;
  const char* prefix;
  const char* layoutName;
  std::vector<const char*> controls;  // IDs 4, 5, ...
  std::vector<SLayoutVariable> variables;
  std::vector<std::string> alerted;  // parts of the one alert
};

void PrintTo(const SNameCase& c, std::ostream* out) { *out << c.title; }

class ScriptNamesTest : public TestScriptTest {
 protected:
  void LayOut(const SNameCase& names) {
    std::vector<std::pair<const char*, const char*>> row;
    for (const char* name : names.controls) row.emplace_back("kCheckBox", name);
    PlaceRow(row);
    CLayoutData layout;
    layout.ControlPrefix = names.prefix;
    layout.Name = names.layoutName;
    layout.SetVariables(names.variables);
    SaveLayout(layout);
  }

  void ExpectOneAlertHolding(const std::vector<std::string>& parts) {
    ASSERT_EQ(CriticalAlertsWithAdvice().size(), 1u);
    for (const std::string& part : parts) EXPECT_THAT(CriticalAlertsWithAdvice().front().text, HasSubstr(part));
    CriticalAlertsWithAdvice().clear();
  }
};

class ScriptNameTest : public ScriptNamesTest, public ::testing::WithParamInterface<SNameCase> {};

TEST_P(ScriptNameTest, TheLayoutScriptRefusesAndWritesNothing) {
  LayOut(GetParam());
  Export(RunFolder() / "Dialog.pls");
  EXPECT_THAT(FilesWritten(), IsEmpty());
  ExpectOneAlertHolding(GetParam().alerted);
}

const SLayoutVariable kInteger = {"v", "INTEGER", "0", "0"};

INSTANTIATE_TEST_SUITE_P(
    Names, ScriptNameTest,
    ::testing::Values(
        // Constants the script declares itself.
        SNameCase{"OK", "k", "Dlg", {"OK"}, {}, {"the name of control 4 \"OK\" gives the name \"kOK\""}},
        SNameCase{"Left", "k", "Dlg", {"Go", "Left"}, {}, {"control 5 \"Left\" gives the name \"kLeft\""}},
        SNameCase{"TextStrTableID", "k", "Dlg", {"TextStrTableID"}, {}, {"\"kTextStrTableID\""}},
        SNameCase{"CountVariable", "", "Dlg", {"cnt"}, {}, {"control 4 \"cnt\" gives the name \"cnt\""}},
        SNameCase{"DialogVariable",
                  "k",
                  "Dlg",
                  {"Go"},
                  {{"dialog", "INTEGER", "0", "0"}},
                  {"the name of the layout variable \"dialog\" gives the name \"dialog\""}},
        // Names the filter makes equal, and names that differ in case only.
        SNameCase{"HyphenFiltered",
                  "k",
                  "Dlg",
                  {"Mode1", "Mode-1"},
                  {},
                  {"the name of control 5 \"Mode-1\" and the name of control 4 \"Mode1\" both give the name "
                   "\"kMode1\""}},
        SNameCase{"CaseOnly", "k", "Dlg", {"Abc", "ABC"}, {}, {"control 5 \"ABC\" and", "control 4 \"Abc\""}},
        SNameCase{"VariableAndControl",
                  "k",
                  "Dlg",
                  {"Go"},
                  {{"kgo", "INTEGER", "0", "0"}},
                  {"the name of the layout variable \"kgo\" and the name of control 4 \"Go\" both give"}},
        SNameCase{"RepeatedVariable",
                  "k",
                  "Dlg",
                  {"Go"},
                  {kInteger, kInteger},
                  {"the name of the layout variable \"v\" and the name of the layout variable \"v\""}},
        SNameCase{"ProcedureAndControl",
                  "",
                  "Go",
                  {"Go"},
                  {},
                  {"the name of control 4 \"Go\" and the layout's name \"Go\" both give the name \"Go\""}},
        // Words of PlanoScript.
        SNameCase{"LayoutEND", "k", "END", {"Go"}, {}, {"the layout's name \"END\" gives the name \"END\""}},
        SNameCase{"VariableBEGIN",
                  "k",
                  "Dlg",
                  {"Go"},
                  {{"BEGIN", "INTEGER", "0", "0"}},
                  {"the layout variable \"BEGIN\" gives the name \"BEGIN\""}},
        SNameCase{"TypeEND",
                  "k",
                  "Dlg",
                  {"Go"},
                  {{"x", "END", "0", "0"}},
                  {"the type \"END\" of the layout variable \"x\" is no type PlanoScript reads"}},
        SNameCase{"ControlTRUE", "", "Dlg", {"TRUE"}, {}, {"control 4 \"TRUE\" gives the name \"TRUE\""}},
        SNameCase{"ControlEnd", "", "Dlg", {"end"}, {}, {"control 4 \"end\" gives the name \"end\""}},
        SNameCase{"ControlRoutine", "", "Dlg", {"CreateLayout"}, {}, {"gives the name \"CreateLayout\""}}),
    [](const auto& info) { return std::string(info.param.title); });

// The test script declares words of its own: a name is free in one script and taken in
// the other.
TEST_F(ScriptNamesTest, TheTestScriptRefusesItsOwnWordsAndWritesNothing) {
  LayOut({"Tmp", "", "Dlg", {"tmp"}, {}, {}});
  const auto [script, rez] = ExportFiles();
  EXPECT_THAT(CriticalAlertsWithAdvice(), IsEmpty());
  EXPECT_THAT(LinesHolding(script, "CreateCheckBox( dialog, tmp, "), Not(IsEmpty()));

  EXPECT_EQ(ExportTestScript(), "<no test script>");
  ExpectOneAlertHolding({"control 4 \"tmp\" gives the name \"tmp\", which the PlanoScript test script already uses"});
}

// The test script reads names as PlanoScript does, letter case aside: its own words
// and names that differ in case only meet there too.
class TestScriptNameTest : public ScriptNamesTest, public ::testing::WithParamInterface<SNameCase> {};

TEST_P(TestScriptNameTest, TheTestScriptRefusesAndWritesNothing) {
  LayOut(GetParam());
  EXPECT_EQ(ExportTestScript(), "<no test script>");
  ExpectOneAlertHolding(GetParam().alerted);
}

INSTANTIATE_TEST_SUITE_P(
    Names, TestScriptNameTest,
    ::testing::Values(
        SNameCase{"OwnWordInCapitals",
                  "",
                  "Dlg",
                  {"TMP"},
                  {},
                  {"control 4 \"TMP\" gives the name \"TMP\", which the PlanoScript test script already uses"}},
        SNameCase{"CaseOnly",
                  "k",
                  "Dlg",
                  {"Abc", "ABC"},
                  {},
                  {"control 5 \"ABC\" and",
                   "control 4 \"Abc\" both give the name \"kABC\" in the PlanoScript test "
                   "script"}}),
    [](const auto& info) { return std::string(info.param.title); });

TEST_F(ScriptNamesTest, TheTestScriptRefusesNamesThatMeet) {
  LayOut({"Meet", "k", "Dlg", {"Go"}, {{"kGo", "INTEGER", "0", "0"}}, {}});
  EXPECT_EQ(ExportTestScript(), "<no test script>");
  ExpectOneAlertHolding(
      {"the layout variable \"kGo\" and the name of control 4 \"Go\" both give the name \"kGo\" in "
       "the PlanoScript test script"});
}

}  // namespace
}  // namespace pls_test
