// The layout script and its Rez source are whole whatever the layout holds, or the
// export refuses with an alert that names what stands in the way and writes nothing:
// string lists of one resource ID, a backslash in the chosen file's name, texts the
// embedded layout document cannot hold, refusals quoting long texts; and controls the
// script cannot create are told, never dropped in silence.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Formwright/ControlData/CControlData.h"
#include "Formwright/ControlData/ControlParameters.h"
#include "Formwright/LayoutData/SResTable.h"
#include "Source/CodeWriting/CExportRefused.h"
#include "Source/CodeWriting/UserTextInCode.h"
#include "Source/PLSExporter/tests/PLSExportFixture.h"

using CodeWriting::CExportRefused;

namespace pls_test {
namespace {

using namespace Formwright;
using model_test::Str;
using model_test::Text;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

using SoundExportTest = OneControlExportTest;

// ---- String lists of one resource ID ------------------------------------------------------

TEST_F(SoundExportTest, StringListsOfOneResourceIDRefuseTheExportNamingBoth) {
  std::vector<SLayoutCase> cases = StringListsOfOneIDCases();
  cases.push_back({"a table with the help list's ID",
                   [](CLayoutData& layout) {
                     layout.HelpStrsInTable = true;
                     layout.SetTables({{.ID = 11001, .Name = "Units", .Strings = {{"mm", "kMM"}}}});
                   },
                   "its help text list and its table \"Units\" have the one ID 11001"});
  cases.push_back({"the help list with the dialog's ID",
                   [](CLayoutData& layout) {
                     layout.HelpStrsInTable = true;
                     layout.HelpStrStartID = 11000;
                   },
                   "its text list and its help text list have the one ID 11000"});
  LayOut();
  ExpectEachRefused(cases, [this](const std::string& alerted) { ExpectRefused(alerted); });

  // Tables added to the dialog's own list declare no list: their IDs are not looked at.
  CLayoutData layout;
  layout.TablesAddToDlgRes = true;
  cases[0].arrange(layout);
  SaveLayout(layout);
  const auto [script, rez] = ExportFiles();
  EXPECT_THAT(CriticalAlerts(), IsEmpty());
  EXPECT_THAT(LinesHolding(rez, "resource 'STR#'"), ElementsAre("resource 'STR#' (11000, \"dlg\") {"));
}

// ---- The chosen file's name in the Rez source ---------------------------------------------

#ifndef _WIN32
// Windows takes a backslash for a folder separator; elsewhere it may be in a file's name.
TEST_F(SoundExportTest, BackslashInTheFileNameIsEscapedInTheReadLine) {
  LayOut();
  const auto [script, rez] = ExportFiles("back\\slash");
  EXPECT_THAT(CriticalAlerts(), IsEmpty());
  EXPECT_THAT(LinesHolding(rez, "read 'TEXT'"),
              ElementsAre("read 'TEXT' (11000, \"dlg\")\t\t\t\t\t\"back\\\\slash.pls\";"));
}
#endif

// ---- Texts the embedded layout document cannot hold ---------------------------------------

TEST_F(SoundExportTest, AControlCharacterTheLayoutDocumentCannotHoldRefusesTheExport) {
  LayOut({{kParamLabel, Text("bell\x07")}});
  ExpectRefused(
      "the parameter \"label\" of control \"Text\" is \"bell\\x07\", and XML cannot hold its control "
      "character.");
}

TEST_F(SoundExportTest, TabsAndLineBreaksAreCharactersTheLayoutDocumentHolds) {
  LayOut({{kParamHelpText, Text("tab\tstop")}});
  CLayoutData layout;
  layout.Precode = "{ one }\r\n{ two }\n";
  SaveLayout(layout);
  const auto [script, rez] = ExportFiles();
  EXPECT_THAT(CriticalAlerts(), IsEmpty());
  EXPECT_THAT(script, HasSubstr("<BEGIN_XML>"));
}

// ---- Controls the script cannot create ----------------------------------------------------

TEST_F(SoundExportTest, AControlOfUnknownTypeAndTheControlsOnlyItReachesAreTold) {
  Place({.type = "kStaticText", .name = "Top", .id = 4, .below = "Odd"});
  Place({.type = "kHologram", .name = "Odd", .id = 5, .y = -30, .below = "Next"});
  Place({.type = "kCheckBox", .name = "Next", .id = 6, .y = -60, .right = "Beside"});
  Place({.type = "kCheckBox", .name = "Beside", .id = 7, .x = 60, .y = -60});

  const auto [script, rez] = ExportFiles();
  // The script is written with what it can create, and names nothing else ...
  EXPECT_THAT(LinesHolding(script, "CreateStaticText"), ::testing::SizeIs(1));
  EXPECT_THAT(LinesHolding(script, "CreateCheckBox"), IsEmpty());
  for (const char* name : {"kOdd", "kNext", "kBeside"}) EXPECT_THAT(LinesHolding(script, name), IsEmpty()) << name;
  // ... and the user hears which controls it left out, and why.
  EXPECT_THAT(CriticalAlerts(),
              ElementsAre("The script was written without these controls: control 5 \"Odd\": its type "
                          "\"kHologram\" is unknown; control 6 \"Next\": no chain of neighbours reaches it; "
                          "control 7 \"Beside\": no chain of neighbours reaches it."));
}

// A layer whose controls the script can create none of gives the empty procedure of an
// empty layer, which still needs its BEGIN to parse.
TEST_F(SoundExportTest, ControlsOfUnknownTypesAloneGiveAnEmptyProcedureThatParses) {
  Place({.type = "kHologram", .name = "Odd", .id = 4});
  const auto [script, rez] = ExportFiles();
  EXPECT_THAT(script, HasSubstr(";\nBEGIN\nEND;\nRUN( "));
  EXPECT_THAT(LinesHolding(script, "PROCEDURE"), ::testing::SizeIs(1));
}

// Not created, so not named: a binding or an alignment of it would address no item.
TEST_F(SoundExportTest, AControlNoChainReachesIsToldAndNothingNamesIt) {
  Place({.type = "kStaticText", .name = "Top", .id = 4});
  Place({.type = "kCheckBox",
         .name = "Apart",
         .id = 6,
         .y = -60,
         .parameters = {{kParamBindLeft, Text("kFixed")}, {kParamAlignGroup, Text("1")}}});
  CLayoutData layout;
  layout.ResizableWidth = true;
  SaveLayout(layout);
  const auto [script, rez] = ExportFiles();
  EXPECT_THAT(LinesHolding(script, "kApart"), IsEmpty());
  EXPECT_THAT(CriticalAlerts(), ElementsAre("The script was written without these controls: control 6 \"Apart\": no "
                                            "chain of neighbours reaches it."));
}

}  // namespace
}  // namespace pls_test
