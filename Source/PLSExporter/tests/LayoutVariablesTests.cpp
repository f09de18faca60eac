// The layout's variables in both scripts: a type PlanoScript reads is declared as typed,
// any other refuses the export naming the variable; a value that is one expression is
// assigned as typed, any other refuses the export naming the variable; a value left
// empty for a platform is assigned nothing there.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "Formwright/LayoutData/SLayoutVariable.h"
#include "PNFC/Strings/CodePage.h"
#include "Source/PLSExporter/tests/TestScriptFixture.h"
#include "planora/standin/Host.h"

namespace pls_test {
namespace {

using Formwright::CLayoutData;
using Formwright::SLayoutVariable;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr const char* kEarlierTestScript = "PROCEDURE RUN_FW6TestDialog;\nBEGIN\nEND;\n";

class LayoutVariablesTest : public TestScriptTest {
 protected:
  // On a layer of its own, for each case of a table.
  void LayOut(const std::vector<SLayoutVariable>& variables) {
    standin::DrawingContent& content = host_.Drawing().Content();
    content.SetActiveLayer(content.NewLayer("Case " + std::to_string(++cases_)).handle);
    Place({.type = "kCheckBox", .name = "Box", .id = 4});
    CLayoutData layout;
    layout.SetVariables(variables);
    SaveLayout(layout);
  }

  // The lines of both scripts that begin with the text, the layout script's first.
  std::vector<std::string> LinesOfBothScriptsBeginning(const std::string& text) {
    std::vector<std::string> lines;
    for (const std::string& script : {ExportFiles().first, ExportTestScript()})
      for (const std::string& line : LinesOf(script))
        if (line.rfind(text, 0) == 0) lines.push_back(line);
    return lines;
  }

  // Both scripts refused, each with the one critical alert the matcher takes: the layout
  // script writes no file, and the test script written before stays as it was.
  void ExpectBothScriptsRefused(const ::testing::Matcher<const SCriticalAlert&>& alert) {
    Export(RunFolder() / "Dialog.pls");
    EXPECT_THAT(FilesWritten(), IsEmpty());
    EXPECT_THAT(CriticalAlertsWithAdvice(), ElementsAre(alert));
    CriticalAlertsWithAdvice().clear();
    WriteTestScript(kEarlierTestScript);
    ExportTestScript();
    EXPECT_EQ(TestScriptText(), kEarlierTestScript);
    EXPECT_THAT(CriticalAlertsWithAdvice(), ElementsAre(alert));
    CriticalAlertsWithAdvice().clear();
  }

 private:
  int cases_ = 0;
};

// ---- Types ------------------------------------------------------------------------------

const char* const kReadTypes[] = {
    "LONGINT",
    "ARRAY[1..3] OF INTEGER",
    "DYNARRAY[] OF CHAR",
    "array [0..kOK, -2 .. +2] of Real",
    "DYNARRAY[,] OF ARRAY[1..2]OF\tSTRING",
    "DYNARRAY[,,] OF CHAR",
    " BOOLEAN ",
};

TEST_F(LayoutVariablesTest, ATypePlanoScriptReadsIsDeclaredAsTyped) {
  for (const char* type : kReadTypes) {
    SCOPED_TRACE(type);
    LayOut({{"v", type, "0", "0"}});
    const std::string declaration = "    v    :" + std::string(type) + ";";
    EXPECT_THAT(LinesOfBothScriptsBeginning("    v    :"), ElementsAre(declaration, declaration));
    EXPECT_THAT(CriticalAlertsWithAdvice(), IsEmpty());
  }
}

const char* const kUnreadTypes[] = {
    "",
    "INTEGER;",
    "INTEGER REAL",
    "ARRAY[1..3] OF",
    "ARRAY[1..3 OF INTEGER",
    "ARRAY(1..3) OF INTEGER",
    "ARRAY[1..] OF INTEGER",
    "ARRAY[1.5..3] OF INTEGER",
    "ARRAY[1..3] OFINTEGER",
    "ARRAY[1..3] OF END",
    "ARRAY[BEGIN..3] OF INTEGER",
    "ARRAY[1..DYNARRAY] OF INTEGER",
    "DYNARRAY",
    "DYNARRAY[1..3] OF CHAR",
    "9t",
    "INTEGER {x}",
    "INTEGER\r\n",
};

TEST_F(LayoutVariablesTest, AnyOtherTypeRefusesBothScriptsNamingTheVariable) {
  for (const char* type : kUnreadTypes) {
    SCOPED_TRACE(type);
    LayOut({{"gCount", type, "0", "0"}});
    ExpectBothScriptsRefused(
        AllOf(Field(&SCriticalAlert::text, HasSubstr("of the layout variable \"gCount\" is no type PlanoScript reads")),
              Field(&SCriticalAlert::advice, HasSubstr("Nothing was written."))));
  }
}

// ---- Values -----------------------------------------------------------------------------

TEST_F(LayoutVariablesTest, AValueLeftEmptyForAPlatformIsAssignedNothingThere) {
  // Name, type, Windows value, Mac value.
  LayOut({{"gCount", "INTEGER", "", "1"}, {"gName", "STRING", "'w'", ""}, {"gNone", "REAL", " ", "\t"}});
  const std::vector<std::string> branches = {"   IF IsMac THEN BEGIN", "      gCount    := 1;",  "   END",
                                             "   ELSE BEGIN",          "      gName    := 'w';", "   END;"};
  for (const std::string& script : {ExportFiles().first, ExportTestScript()}) {
    const std::vector<std::string> lines = LinesOf(script);
    const auto begin = std::find(lines.begin(), lines.end(), branches.front());
    ASSERT_NE(begin, lines.end()) << script;
    EXPECT_EQ(std::vector<std::string>(begin, begin + std::min<std::ptrdiff_t>(lines.end() - begin, 6)), branches);
  }
}

// A value is one expression: what would end the statement or swallow what follows is
// refused, in both scripts, with one alert naming the variable and what the value does;
// nothing is written.
struct SValueCase {
  const char* value;
  const char* fault;
};

const SValueCase kValuesNotOneExpression[] = {
    {"1; END", "holds a \";\", which would end the statement"},
    {";", "holds a \";\""},
    {"1\nEND", "holds a line break"},
    {"'two\r\nlines'", "holds a line break"},
    {"{", "opens a comment it does not close"},
    {"1 {one", "opens a comment it does not close"},
    {"'abc", "opens a quote it does not close"},
    {"'it''s", "opens a quote it does not close"},
    {"(1 + 2", "opens a bracket it does not close"},
    {"a[(1]", "closes a bracket or a comment it does not open"},
    {"1) + (2", "closes a bracket or a comment it does not open"},
    {"1 }", "closes a bracket or a comment it does not open"},
    {"1 // one", "holds \"//\", \"(*\" or \"*)\""},
    {"(* one *) 1", "holds \"//\", \"(*\" or \"*)\""},
};

TEST_F(LayoutVariablesTest, AValueThatIsNotOneExpressionRefusesBothScriptsNamingTheVariable) {
  for (const SValueCase& c : kValuesNotOneExpression) {
    SCOPED_TRACE(c.value);
    // The Windows value is checked where it is written, after every Mac value.
    LayOut({{"gFirst", "INTEGER", "1", "2"}, {"gCount", "INTEGER", c.value, "0"}});
    ExpectBothScriptsRefused(AllOf(
        Field(&SCriticalAlert::text, HasSubstr("the Windows value ")),
        Field(&SCriticalAlert::text, HasSubstr(" of the layout variable \"gCount\" " + std::string(c.fault))),
        Field(&SCriticalAlert::advice, HasSubstr("Nothing was written."))));
  }
}

TEST_F(LayoutVariablesTest, EveryOtherValueIsWrittenAsTyped) {
  const char* const values[] = {
      "2 * kWidth", "-1.5",         "'it''s'", "'{;} // (*'",   "GetStr(3) {the title; or (none}",
      "a[(1 + 2)]", "'say \"hi\"'", "''",      "NOT (a AND b)",
  };
  for (const char* value : values) {
    SCOPED_TRACE(value);
    LayOut({{"gValue", "STRING", "'w'", value}});
    EXPECT_THAT(LinesOfBothScriptsBeginning("      gValue    := "),
                ElementsAre("      gValue    := " + std::string(value) + ";", "      gValue    := 'w';",
                            "      gValue    := " + std::string(value) + ";", "      gValue    := 'w';"));
    EXPECT_THAT(CriticalAlertsWithAdvice(), IsEmpty());
  }
}

// The second byte of a double-byte character is never a quote, brace or bracket of the
// value.
TEST_F(LayoutVariablesTest, ADoubleByteCharacterIsNoSymbolOfTheValue) {
  const PNFC::Strings::LeadByteTest saved =
      PNFC::Strings::SetLeadByteTest([](unsigned char byte) { return byte >= 0x81 && byte <= 0x9F; });
  // 0x82 0x5D and 0x82 0x7B: a "]" and a "{" as second bytes.
  for (const char* value : {"'a' + '\x82]'", "x\x82]", "\x82{"}) {
    LayOut({{"gValue", "STRING", value, "''"}});
    EXPECT_THAT(LinesOfBothScriptsBeginning("      gValue    := " + std::string(value) + ";"),
                ElementsAre(testing::_, testing::_))
        << value;
    EXPECT_THAT(CriticalAlertsWithAdvice(), IsEmpty());
  }
  PNFC::Strings::SetLeadByteTest(saved);
}

}  // namespace
}  // namespace pls_test
