// Generated code names no control it does not create. The layout script creates the
// controls a chain of neighbours from the root reaches; the test script builds the same
// dialog, and the C++ class builds it from the layout script's resource. For layouts
// with controls no chain reaches, a control of an unknown type and the controls only it
// leads to, and groups inside groups beside a container no chain reaches, every word of
// every file written (the layout script, its Rez source, the test script, the C++
// header and source and the constants in both forms) that names a control, as its
// constant, a member or handler made of its name, or its label or help text, names a
// created one. Each export tells, in one alert, which controls it left out and why.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Formwright/ControlData/ControlParameters.h"
#include "Source/PLSExporter/CExportTestScript.h"
#include "Source/PLSExporter/PLSScriptTemplates.h"
#include "Source/PLSExporter/tests/GeneratedStructure.h"
#include "Source/PNFCExporter/tests/CPPExportFixture.h"

namespace cpp_test {
namespace {

using Formwright::CLayoutData;
using model_test::Text;
using pls_test::SControlSpec;
using pls_test::Words;
using ::testing::ElementsAre;

constexpr const char* kPrefix = "k";

struct SLeftOutCase {
  const char* title;
  std::vector<SControlSpec> controls;
  std::set<std::string> created;  // by name
  std::string leftOut;            // the alerts' list, as each export tells it
};

void PrintTo(const SLeftOutCase& c, std::ostream* out) { *out << c.title; }

// Every control is disabled (a line of the test script's handler), bound on its left
// (a binding of the resizable dialog) and aligned, and has a label and a help text of
// its own: each is a statement or a text that names it.
SControlSpec Named(SControlSpec control) {
  const std::string name = control.name;
  control.parameters.push_back({Formwright::kParamLabel, Text(("Label" + name).c_str())});
  control.parameters.push_back({Formwright::kParamHelpText, Text(("Help" + name).c_str())});
  control.parameters.push_back({Formwright::kParamEnabled, false});
  control.parameters.push_back({Formwright::kParamBindLeft, Text("kFixed")});
  control.parameters.push_back({Formwright::kParamAlignGroup, Text("1")});
  return control;
}

const std::vector<SLeftOutCase> kCases = {
    {"Unreached",
     {{.type = "kStaticText", .name = "Top", .id = 4, .below = "Mid"},
      {.type = "kCheckBox", .name = "Mid", .id = 5, .y = -30},
      {.type = "kPushButton", .name = "Apart", .id = 6, .x = 200, .y = -100, .right = "Beside"},
      {.type = "kEditIntegerBox", .name = "Beside", .id = 7, .x = 260, .y = -100}},
     {"Top", "Mid"},
     "control 6 \"Apart\": no chain of neighbours reaches it; control 7 \"Beside\": no chain of neighbours reaches "
     "it."},
    {"UnknownType",
     {{.type = "kStaticText", .name = "Top", .id = 4, .below = "Odd"},
      {.type = "kHologram", .name = "Odd", .id = 5, .y = -30, .below = "Next"},
      {.type = "kCheckBox", .name = "Next", .id = 6, .y = -60, .right = "Beside"},
      {.type = "kPushButton", .name = "Beside", .id = 7, .x = 60, .y = -60}},
     {"Top"},
     "control 5 \"Odd\": its type \"kHologram\" is unknown; control 6 \"Next\": no chain of neighbours reaches it; "
     "control 7 \"Beside\": no chain of neighbours reaches it."},
    // A group box holding a radio group holding two buttons, and a check box inside
    // the radio group that no link names; a push button below the box; a tab control
    // with a pane that no chain reaches, with the largest IDs.
    {"NestedGroups",
     {{.type = "kStaticTextGroup", .name = "Frame", .id = 4, .drawWidth = 300, .drawHeight = 200, .below = "Below"},
      {.type = "kRadioGroup", .name = "Inner", .id = 5, .x = 10, .y = -10, .drawWidth = 200, .drawHeight = 100},
      {.type = "kRadioButton", .name = "Opt", .id = 6, .x = 20, .y = -20, .below = "Opt2"},
      {.type = "kRadioButton", .name = "Opt2", .id = 7, .x = 20, .y = -50},
      {.type = "kCheckBox", .name = "Stray", .id = 8, .x = 120, .y = -60},
      {.type = "kPushButton", .name = "Below", .id = 9, .y = -230},
      {.type = "kTabControl", .name = "Far", .id = 10, .x = 400, .y = -300, .drawWidth = 200, .drawHeight = 100},
      {.type = "kTabPane", .name = "Pane", .id = 11, .x = 410, .y = -310, .drawWidth = 180, .drawHeight = 80}},
     {"Frame", "Inner", "Opt", "Opt2", "Below"},
     "control 8 \"Stray\": no chain of neighbours reaches it; control 10 \"Far\": no chain of neighbours reaches it; "
     "control 11 \"Pane\": no chain of neighbours reaches it."},
};

// The words generated code makes of a control's name: its constant, its members and
// handler in the C++ class, and its texts as the fixture gives them.
std::map<std::string, std::string> WordsNamingControls(const std::vector<SControlSpec>& controls) {
  std::map<std::string, std::string> named;
  for (const SControlSpec& control : controls) {
    const std::string name = control.name;
    for (const std::string& word :
         {kPrefix + name, "f" + name, "f" + name + "Index", "f" + name + "Color", "f" + name + "LineStyle",
          "f" + name + "LineWeight", "On" + name, "Label" + name, "Help" + name})
      named[word] = name;
  }
  return named;
}

// The script without the layout's XML, which carries every control of the layer.
std::string WithoutLayoutXML(const std::string& script) {
  const std::size_t begin = script.find(PLSExporter::PLSScript::kXMLBegin);
  return begin == std::string::npos ? script : script.substr(0, begin);
}

// The controls whose constant a creation statement of the layout script names.
std::set<std::string> CreatedBy(const std::string& script, const std::map<std::string, std::string>& named) {
  std::set<std::string> created;
  bool inCreation = false;
  for (const std::string& line : pls_test::LinesOf(script)) {
    if (line == PLSExporter::PLSScript::kCreateControlsComment) {
      inCreation = true;
    } else if (line.empty()) {
      inCreation = false;
    } else if (inCreation) {
      for (const std::string& word : Words(line)) {
        const auto found = named.find(word);
        if (found != named.end() && found->first == kPrefix + found->second) created.insert(found->second);
      }
    }
  }
  return created;
}

class CreatedControlsTest : public CPPExportTest, public ::testing::WithParamInterface<SLeftOutCase> {
 protected:
  void LayOut() {
    for (const SControlSpec& control : GetParam().controls) Place(Named(control));
    CLayoutData layout;
    layout.Name = "Dlg";
    layout.ControlPrefix = kPrefix;
    layout.ResizableWidth = true;
    SaveLayout(layout);
  }

  // The one alert the last export showed tells the controls left out.
  void ExpectToldOnce(const std::string& sentence) {
    EXPECT_THAT(CriticalAlerts(), ElementsAre(sentence + GetParam().leftOut));
    model_test::ShownAlerts().clear();
  }

  std::string ExportTestScript() {
    const Formwright::SActiveLayout layout = ActiveLayoutWithTree();
    PLSExporter::CExportTestScript(layout).Export(false);
    return ReadFile(RunFolder() / "Plug-ins" / "_Formwright6Test.pls").value_or("<no test script>");
  }
};

TEST_P(CreatedControlsTest, EveryControlNamedInGeneratedCodeIsCreated) {
  LayOut();
  const auto [script, rez] = ExportFiles();
  ExpectToldOnce(pls_test::kScriptLeftOut);
  const std::string testScript = ExportTestScript();
  ExpectToldOnce(pls_test::kScriptLeftOut);
  const SExported cpp = ExportCPPFiles();
  ExpectToldOnce("The dialog class was written without these controls: ");
  const SConstantTexts constants = ConstantTexts();

  const std::map<std::string, std::string> named = WordsNamingControls(GetParam().controls);
  const std::set<std::string> created = CreatedBy(script, named);
  ASSERT_EQ(created, GetParam().created);

  const std::map<std::string, std::string> files = {{"layout script", WithoutLayoutXML(script)},
                                                    {"Rez source", rez},
                                                    {"test script", testScript},
                                                    {"C++ header", cpp.header},
                                                    {"C++ source", cpp.source},
                                                    {"#define constants", constants.define},
                                                    {"enumerated constants", constants.enumeration}};
  for (const auto& [file, text] : files)
    for (const std::string& word : Words(text)) {
      const auto found = named.find(word);
      if (found == named.end()) continue;
      EXPECT_EQ(created.count(found->second), 1u)
          << "the " << file << " names " << found->second << " (" << word << "), which no statement creates:\n"
          << text;
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, CreatedControlsTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.title); });

}  // namespace
}  // namespace cpp_test
