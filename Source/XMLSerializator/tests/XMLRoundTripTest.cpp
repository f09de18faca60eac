// A layout exported, imported into an empty layer and exported again: the two files
// are byte for byte the same, and the new layer holds the same controls, parameters,
// placements and layout settings as the first.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Source/tests/GoldenFile.h"
#include "Source/tests/XMLLayoutFixture.h"

namespace {

using ::testing::ElementsAre;

// Settings that a document carries without loss: a name that needs no clean-up, texts
// with markup characters, quotes, tabs and both kinds of line break, tables already in
// ID order, variables with both values. Some equal the document's defaults but not a
// new layout's (the OK help text, the resize flags), so they are read back from the
// document's defaults.
void FillLosslessLayout(Formwright::CLayoutData& layout) {
  layout.Name = "RoundTrip";
  layout.Namespace = "ns";
  layout.Title = "Round <trip> & 'back'";
  layout.OKText = "Go";
  layout.OKHelpText = "";
  layout.CancelText = "Stop";
  layout.CancelHelpText = "Stops \"everything\"";
  layout.HasHelp = false;
  layout.ResizableWidth = true;
  layout.ResizableHeight = true;
  layout.StringsStartID = 500;
  layout.HelpStrsInTable = true;
  layout.HelpStrStartID = -7;
  layout.ControlPrefix = "kRT";
  layout.SetShowControlIDs(false);
  layout.TablesAddToDlgRes = false;
  layout.SetExportResourcesInR(false);
  layout.ResourceConstantPrefix = "kS_";
  layout.Precode = "{ first }\r\nPROCEDURE P;\r\nBEGIN\r\n\tAlrtDialog('<&>');\r\nEND;\r\n";
  layout.Functions = "\tFUNCTION F: INTEGER;\n\tBEGIN F := 1; END;\n";
  layout.SetTables({{0, "zero", {{"", ""}}},
                    {12, "", {}},
                    {300, "Units", {{"mm", "kStr_mm"}, {"in\t\"inch\"", ""}, {"a\r\nb", "kStr_ab"}}}});
  layout.SetVariables({{"gCount", "INTEGER", "0", "0"}, {"gText", "", "'<win>'", "'<mac>'"}});
}

TEST_F(XMLLayoutTest, EveryControlTypeComesBackAsItWas) {
  OpenDrawing(FixtureText("every-control-type.drawing"));
  StoreLayoutData(FillLosslessLayout);
  const std::string originalDrawing = SavedDrawing();
  const std::string originalLayout = DescribeLayoutData();

  const std::optional<std::string> first = ExportTo("first.xml");
  ASSERT_TRUE(first.has_value());
  EXPECT_TRUE(golden::MatchesGoldenFile(Fixture("every-control-type.xml"), *first));

  OpenEmptyDrawing("Dialog");
  host_.Alerts().Clear();
  ImportFrom("first.xml");
  EXPECT_THAT(Seen(Alerts()), ElementsAre(AlertSeen{standin::AlertKind::kInformation, kImportDone, ""}));
  EXPECT_EQ(golden::UnifiedDiff(originalLayout, DescribeLayoutData(), "stored", "imported"), "");
  EXPECT_EQ(golden::UnifiedDiff(originalDrawing, SavedDrawing(), "original drawing", "imported drawing"), "");

  const std::optional<std::string> second = ExportTo("second.xml");
  ASSERT_TRUE(second.has_value());
  EXPECT_EQ(golden::UnifiedDiff(*first, *second, "first.xml", "second.xml"), "");
}

// The export leaves an empty platform value out of its variable; the import still
// keeps the variable, so the layout comes back whole.
TEST_F(XMLLayoutTest, VariablesWithAnEmptyPlatformValueComeBack) {
  OpenEmptyDrawing("Dialog");
  StoreLayoutData([](Formwright::CLayoutData& layout) {
    layout.Name = "Vars";
    layout.Title = "Variables";
    layout.SetVariables({{"gWinOnly", "INTEGER", "1", ""}, {"gMacOnly", "", "", "'m'"}, {"gNeither", "REAL", "", ""}});
  });
  const std::string stored = DescribeLayoutData();
  const std::optional<std::string> first = ExportTo("first.xml");
  ASSERT_TRUE(first.has_value());

  OpenEmptyDrawing("Dialog");
  host_.Alerts().Clear();
  ImportFrom("first.xml");
  EXPECT_THAT(Seen(Alerts()), ElementsAre(AlertSeen{standin::AlertKind::kInformation, kImportDone, ""}));
  EXPECT_EQ(golden::UnifiedDiff(stored, DescribeLayoutData(), "stored", "imported"), "");
}

}  // namespace
