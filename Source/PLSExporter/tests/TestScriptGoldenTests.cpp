// The test script of the fixture layouts, byte for byte against the golden files, with
// and without random texts; the same drawing and seed always give the same bytes. And
// the test script builds the dialog the layout script builds: the names and IDs it
// uses are the ones the layout script declares, its statements the same.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>
#include <vector>

#include "Source/PLSExporter/tests/GoldenFiles.h"
#include "Source/PLSExporter/tests/TestScriptFixture.h"
#include "planora/standin/tests/CaseNames.h"

namespace pls_test {
namespace {

using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::IsEmpty;

constexpr uint32_t kSeed = 1772546737u;

class TestScriptGoldenTest : public TestScriptTest {
 protected:
  void ExpectGolden(uint32_t seed, const std::string& golden, const std::string& told = "") {
    const std::string script = ExportTestScript(seed);
    if (told.empty())
      EXPECT_THAT(CriticalAlertsWithAdvice(), IsEmpty());
    else
      EXPECT_THAT(CriticalAlertsWithAdvice(), ElementsAre(Field(&SCriticalAlert::text, told)));
    EXPECT_TRUE(MatchesGolden(script, golden));
  }
};

TEST_F(TestScriptGoldenTest, EveryControlType) {
  LayOutEveryType();
  ExpectGolden(0, "test_every_type.pls");
}

TEST_F(TestScriptGoldenTest, EveryControlTypeWithRandomTexts) {
  LayOutEveryType();
  ExpectGolden(kSeed, "test_every_type_random.pls");
}

TEST_F(TestScriptGoldenTest, ContainersAndResizableDialog) {
  LayOutContainers();
  ExpectGolden(0, "test_containers.pls", std::string(kScriptLeftOut) + kContainersLeftOut);
}

TEST_F(TestScriptGoldenTest, InitialStatesOfTheControls) {
  LayOutInitialStates();
  ExpectGolden(0, "test_initial_states.pls");
}

TEST_F(TestScriptGoldenTest, InitialStatesWithRandomTexts) {
  LayOutInitialStates();
  ExpectGolden(kSeed, "test_initial_states_random.pls");
}

// A layer without controls gets the procedure that does nothing, over what was there.
TEST_F(TestScriptGoldenTest, EmptyLayer) {
  WriteTestScript("PROCEDURE Old;\nBEGIN\n  Beep;\nEND;\n");
  EXPECT_EQ(ExportTestScript(kSeed), "PROCEDURE RUN_FW6TestDialog;\nBEGIN\nEND;\n");
}

TEST_F(TestScriptGoldenTest, SameDrawingAndSeedSameBytesAnotherSeedOtherTexts) {
  LayOutContainers();
  const std::string first = ExportTestScript(kSeed);
  EXPECT_EQ(ExportTestScript(kSeed), first);
  const std::string other = ExportTestScript(kSeed + 1);
  EXPECT_NE(other, first);
  // Only the texts of GetPlugInString differ.
  const std::vector<std::string> firstLines = LinesOf(first);
  const std::vector<std::string> otherLines = LinesOf(other);
  ASSERT_EQ(firstLines.size(), otherLines.size());
  for (std::size_t i = 0; i < firstLines.size(); ++i)
    if (firstLines[i] != otherLines[i]) {
      EXPECT_THAT(firstLines[i], ::testing::HasSubstr("GetPlugInString := 'a"));
    }
}

// Random texts: every control's label 3 to 19 letters a, its help 3 to 99; the dialog's
// own texts as they are; every other line as without random texts.
TEST_F(TestScriptGoldenTest, RandomTextsReplaceTheControlsTextsOnly) {
  LayOutEveryType();
  const std::vector<std::string> plain = LinesOf(ExportTestScript());
  const std::vector<std::string> random = LinesOf(ExportTestScript(kSeed));
  ASSERT_EQ(plain.size(), random.size());

  const std::regex branch("    (?:ELSE )?IF ndx = ([0-9]+) THEN\t+GetPlugInString := '(.*)'");
  std::size_t labels = 0;
  std::size_t helps = 0;
  for (std::size_t i = 0; i < plain.size(); ++i) {
    std::smatch match;
    if (!std::regex_match(random[i], match, branch)) {
      EXPECT_EQ(random[i], plain[i]);
      continue;
    }
    const int number = std::stoi(match[1]);
    const std::string text = match[2];
    const bool controlText = (number > 1003 && number < 2000) || number > 2003;
    if (!controlText) {
      EXPECT_EQ(random[i], plain[i]) << "the dialog's own text " << number;
      continue;
    }
    EXPECT_EQ(text.find_first_not_of('a'), std::string::npos) << random[i];
    EXPECT_GE(text.size(), 3u) << random[i];
    EXPECT_LE(text.size(), number < 2000 ? 19u : 99u) << random[i];
    ++(number < 2000 ? labels : helps);
  }
  // One label and one help text per control: 44 controls.
  EXPECT_EQ(labels, 44u);
  EXPECT_EQ(helps, 44u);
}

// ---- The test script builds the dialog the layout script builds -------------------------

// "    <name> = <ID>;" of a script's CONST section, padding dropped.
std::map<std::string, int> Constants(const std::string& script) {
  const std::regex constant("    ([A-Za-z_][A-Za-z0-9_]*) *= (-?[0-9]+);(?:\t\\{This is left control\\})?");
  std::map<std::string, int> constants;
  bool inConst = false;
  for (const std::string& line : LinesOf(script)) {
    if (line == "CONST") inConst = true;
    if (line == "VAR") break;
    std::smatch match;
    if (inConst && std::regex_match(line, match, constant)) constants[match[1]] = std::stoi(match[2]);
  }
  return constants;
}

// The lines from "{create controls}" to the help texts' loop, the sections that build the dialog.
std::vector<std::string> BuildingSections(const std::string& script) {
  const std::vector<std::string> lines = LinesOf(script);
  std::vector<std::string> sections;
  bool in = false;
  for (const std::string& line : lines) {
    if (line == "    {create controls}") in = true;
    if (in) sections.push_back(line);
    if (in && line.rfind("    FOR cnt := 1 TO ", 0) == 0) break;
  }
  return sections;
}

// The item each handler line names.
std::vector<std::string> HandlerItems(const std::string& script) {
  const std::regex item("            (?:tmp := |boo := )?[A-Za-z]+\\( dialog, ([A-Za-z0-9_]+), .*");
  std::vector<std::string> items;
  for (const std::string& line : LinesOf(script)) {
    std::smatch match;
    if (std::regex_match(line, match, item)) items.push_back(match[1]);
  }
  return items;
}

class SameDialogTest : public TestScriptGoldenTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void LayOut() {
    const std::string fixture = GetParam();
    if (fixture == "every_type") LayOutEveryType();
    if (fixture == "containers") LayOutContainers();
    if (fixture == "initial_states") LayOutInitialStates();
  }
};

TEST_P(SameDialogTest, NamesIDsAndStatementsAreTheLayoutScripts) {
  LayOut();
  const std::string testScript = ExportTestScript();
  const std::string layoutScript = ExportFiles("Dialog").first;

  std::map<std::string, int> declared = Constants(layoutScript);
  const std::map<std::string, int> used = Constants(testScript);
  ASSERT_FALSE(used.empty());
  // Every constant of the test script is the layout script's, with its value; the layout
  // script's further constants are its string lists'.
  for (const auto& [name, value] : used) {
    ASSERT_TRUE(declared.count(name)) << name << " is not declared by the layout script";
    EXPECT_EQ(declared[name], value) << name;
  }
  for (const auto& [name, value] : declared)
    if (!used.count(name)) {
      EXPECT_THAT(name, ::testing::AnyOf("kTextStrTableID", "kHelpStrTableID"));
    }

  // The dialog is created and laid out by the same statements.
  const std::vector<std::string> sections = BuildingSections(testScript);
  EXPECT_GT(sections.size(), 5u);
  EXPECT_EQ(sections, BuildingSections(layoutScript));

  // The handler names items by these constants, or the left control by its item ID.
  for (const std::string& item : HandlerItems(testScript)) EXPECT_TRUE(item == "12605" || used.count(item)) << item;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, SameDialogTest, ::testing::Values("every_type", "containers", "initial_states"),
                         CaseNamedByItself());

}  // namespace
}  // namespace pls_test
