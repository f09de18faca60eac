/*
 * Prepares each test-script test: recorded critical alerts are cleared, the failure alert's texts
 * are served from string list 12000, and Planora's critical alert service is replaced by a
 * recorder. ExportTestScript runs the exporter over the active layout and reads the written file
 * back. WriteTestScript puts a previous file in its place, and LayOutInitialStates places a column
 * of controls in varied initial states.
 */
#include "Source/PLSExporter/tests/TestScriptFixture.h"

#include <fstream>

#include "Formwright/ControlData/ControlParameters.h"
#include "PNFC/Tools/RandomNumbers.h"
#include "Source/PLSExporter/CExportTestScript.h"
#include "Source/PLSExporter/tests/ServedTexts.h"
#include "planora/contract/Services.h"

namespace pls_test {

namespace {

using namespace Formwright;
using model_test::Text;

// The first byte is the length and the characters follow it, so {3,'a','b','c'} gives "abc"; null
// gives an empty string.
std::string FromCounted(const unsigned char* counted) {
  return counted == nullptr ? std::string() : std::string(reinterpret_cast<const char*>(counted + 1), counted[0]);
}

// Installed as the critical alert service, so every alert the export shows lands in the shared
// list instead of on screen.
void PN_CDECL RecordCritical(const unsigned char* text, const unsigned char* advice) {
  TestScriptTest::CriticalAlertsWithAdvice().push_back({FromCounted(text), FromCounted(advice)});
}

}  // namespace

// A function-local static shared by every test in the process, which is why SetUp must clear it.
std::vector<SCriticalAlert>& TestScriptTest::CriticalAlertsWithAdvice() {
  static std::vector<SCriticalAlert> shown;
  return shown;
}

void TestScriptTest::SetUp() {
  // The base setup runs first so that host_ exists before texts and services are put on it.
  FixtureLayoutTest::SetUp();
  CriticalAlertsWithAdvice().clear();
  ServeTexts(host_, {{12000, 35, model_test::kDefaultControlName},
                     {12000, 38, model_test::kDefaultDialogTitle},
                     {12000, 47, kScriptFailedText},
                     {12000, 48, kScriptFailedAdvice}});
  // Without this the export would call the host's own critical alert, and the tests could not see
  // what it showed.
  host_.SetService(Planora::Services::AlertCritical::kNumber, reinterpret_cast<void*>(&RecordCritical));
}

std::string TestScriptTest::ExportTestScript(uint32_t seed) {
  // With seed 0 the generator is left as it is and Export(false) writes the controls' own texts.
  if (seed != 0) PNFC::Tools::SeedRandom(seed);
  const Formwright::SActiveLayout layout = ActiveLayoutWithTree();
  PLSExporter::CExportTestScript exporter(layout);
  exporter.Export(seed != 0);
  // Reads the file back, so a refused or failed export answers whatever was there before, or "<no
  // test script>".
  return TestScriptText();
}

void TestScriptTest::WriteTestScript(const std::string& text) const {
  // The Plug-ins folder may not exist yet in a fresh run folder.
  std::filesystem::create_directories(TestScriptPath().parent_path());
  // Binary mode writes the bytes unchanged, so comparisons with the export's text are exact.
  std::ofstream(TestScriptPath(), std::ios::binary) << text;
}

void TestScriptTest::LayOutInitialStates() {
  const std::vector<SControlSpec> column = {
      {.type = "kCheckBox",
       .name = "Agree",
       .id = 4,
       .parameters = {{kParamBValue, true}, {kParamLabel, Text("I agree")}, {kParamHelpText, Text("Tick it")}}},
      {.type = "kRadioButton",
       .name = "OptA",
       .id = 5,
       .parameters = {{kParamBValue, false}, {kParamEnabled, false}, {kParamLabel, Text("Option A")}}},
      {.type = "kThreeStateCheckBox",
       .name = "Maybe",
       .id = 6,
       .parameters = {{kParamBValue, true}, {kParamEnabled, false}, {kParamVisible, false}}},
      {.type = "kTextPopup",
       .name = "Units",
       .id = 7,
       .parameters = {{kParamCtrlWidth, Text("20")}, {kParamValue, Text("mm;inch;it's;a&UNDb;")}}},
      {.type = "kTextEnhancedPopup",
       .name = "Fancy",
       .id = 8,
       .parameters = {{kParamCtrlWidth, Text("20")}, {kParamValue, Text("x;y;")}}},
      {.type = "kListBox",
       .name = "Names",
       .id = 9,
       .parameters = {{kParamCtrlWidth, Text("30")}, {kParamCtrlLinesCnt, Text("5")}, {kParamValue, Text("Ann;Bob;")}}},
      {.type = "kListBrowser",
       .name = "People",
       .id = 10,
       .parameters = {{kParamCtrlWidth, Text("40")},
                      {kParamCtrlLinesCnt, Text("6")},
                      {kParamValue, Text("TRUE;FALSE;FALSE;Name.80.0.[Ann,TRUE,0,1]Bob,TRUE,0,1]O'Neil,FALSE,2,0];"
                                         "Age.40.1.[31,TRUE,0,1]42,TRUE,0,1]7,TRUE,0,1]8,TRUE,0,1];")}}},
      {.type = "kSwapControl", .name = "Swap", .id = 11, .parameters = {{kParamValue, Text("2")}}},
      {.type = "kCheckGroup", .name = "Extras", .id = 12, .parameters = {{kParamBValue, true}}},
      {.type = "kRadioGroup", .name = "Mode", .id = 13, .parameters = {{kParamBValue, false}}},
      {.type = "kPullDownMenuGroup",
       .name = "Menu",
       .id = 14,
       .parameters = {{kParamCtrlWidth, Text("20")}, {kParamValue, Text("One;Two;")}}},
      {.type = "kStaticText", .name = "Note", .id = 15, .parameters = {{kParamVisible, false}}},
  };
  for (std::size_t i = 0; i < column.size(); ++i) {
    SControlSpec control = column[i];
    // Each control sits 30 below the one before; the third, at i = 2, is at y = -60.
    control.y = -30.0 * static_cast<double>(i);
    // Each control names the next as its neighbour below, chaining the column; the last names
    // none.
    if (i + 1 < column.size()) control.below = column[i + 1].name;
    if (i == 0) control.right = "Help";
    Place(control);
  }
  // The left control with its label "Help" lies to the right of the first control, so the chain
  // reaches it.
  Place({.type = "kPushButton",
         .name = "Help",
         .id = 16,
         .x = 60,
         .parameters = {{kParamIsLeftCtrl, true}, {kParamEnabled, false}, {kParamLabel, Text("Help")}}});

  CLayoutData layout;
  layout.Title = "Initial states";
  layout.ControlPrefix = "c";
  SaveLayout(layout);
}

}  // namespace pls_test
