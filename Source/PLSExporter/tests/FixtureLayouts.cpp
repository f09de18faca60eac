/*
 * Builds the two fixture layouts that the golden-file tests export. Each LayOut method places its
 * controls on the active layer with Place, then saves the dialog settings with SaveLayout; both
 * calls come from PLSExportTest. Column gives a list of controls positions and a chain of
 * below-neighbours, and Table builds a string table from text and constant pairs. No state is kept
 * here beyond what Place and SaveLayout store in the fixture.
 */
#include "Source/PLSExporter/tests/FixtureLayouts.h"

#include <string>
#include <vector>

#include "Formwright/ControlData/ControlParameters.h"

namespace pls_test {

namespace {

using namespace Formwright;
using model_test::FieldData;
using model_test::Text;

// A column of controls 30 units apart, each below the one before.
std::vector<SControlSpec> Column(std::vector<SControlSpec> controls) {
  // The vector is taken by value, so the loop edits a copy and leaves the caller's list as it was.
  // For example, the third control (i = 2) lands at y = -60, and its 20-unit height leaves a
  // 10-unit gap above the next one.
  for (std::size_t i = 0; i < controls.size(); ++i) {
    controls[i].x = 0;
    controls[i].y = -30.0 * static_cast<double>(i);
    controls[i].drawHeight = 20;
    // The last control gets no below-neighbour from here, so the chain ends with it. An empty list
    // returns empty, because the loop never runs.
    if (i + 1 < controls.size()) controls[i].below = controls[i + 1].name;
  }
  return controls;
}

// The strings keep the order given, each as a text followed by its constant. The table's ID and
// name are stored exactly as passed.
SResTable Table(int32_t id, const char* name, std::vector<std::pair<const char*, const char*>> strings) {
  SResTable table;
  table.ID = id;
  table.Name = name;
  for (const auto& [text, constant] : strings) table.Strings.push_back({text, constant});
  return table;
}

}  // namespace

// Lays out the "every_type" golden layout. The types run in the visitor's order, which is what the
// header's list of 42 types refers to. IDs start at 4 and skip 6, so the exporter cannot rely on
// the IDs being consecutive.
void FixtureLayoutTest::LayOutEveryType() {
  // IDs from 4 with 6 left out; every type once, in the visitor's order.
  std::vector<SControlSpec> column = Column({
      {.type = "kSeparator", .name = "Separator", .id = 4, .parameters = {{kParamCtrlWidth, Text("200")}}},
      {.type = "kStaticText",
       .name = "StaticText",
       .id = 5,
       .parameters = {{kParamSizeToText, true}, {kParamCtrlWidth, Text("80")}, {kParamLabel, Text("Say \"hi\"")}}},
      {.type = "kCenteredStaticText",
       .name = "Centered",
       .id = 7,
       .parameters = {{kParamCtrlWidth, Text("-3")}, {kParamLabel, Text("It's centred")}}},
      {.type = "kPushButton",
       .name = "PushButton",
       .id = 8,
       .parameters = {{kParamLabel, Text("Push")}, {kParamHelpText, Text("Pushes")}}},
      {.type = "kColorButton", .name = "ColorButton", .id = 9},
      {.type = "kCheckBox", .name = "CheckBox", .id = 10, .parameters = {{kParamLabel, Text("Check")}}},
      {.type = "kThreeStateCheckBox", .name = "ThreeState", .id = 11},
      {.type = "kRadioButton", .name = "Radio", .id = 12, .parameters = {{kParamLabel, Text("C:\\temp\\")}}},
      {.type = "kEditIntegerBox",
       .name = "EditInteger",
       .id = 13,
       .parameters = {{kParamValue, Text("12")},
                      {kParamCtrlWidth, Text("$kEditW")},
                      {kParamAlignGroup, Text("1")},
                      {kParamAlignEdge, Text("kLeft")},
                      {kParamAlignMode, Text("kShift")}}},
      {.type = "kEditRealBox",
       .name = "EditReal",
       .id = 14,
       .parameters = {{kParamValue, Text("2.5")},
                      {kParamRealEditType, Text("kEditRealType_Dimension")},
                      {kParamCtrlWidth, Text("10")},
                      {kParamAlignGroup, Text("1")},
                      {kParamAlignEdge, Text("kLeft")},
                      {kParamAlignMode, Text("kResize")}}},
      {.type = "kEditTextBox",
       .name = "EditText",
       .id = 15,
       .parameters = {{kParamCtrlLinesCnt, Text("3")}, {kParamCtrlWidth, Text("30")}}},
      {.type = "kListBox",
       .name = "ListBox",
       .id = 16,
       .parameters = {{kParamCtrlWidth, Text("20")},
                      {kParamCtrlLinesCnt, Text("6")},
                      {kParamValue, Text("a;b;c;")},
                      {kParamAlignGroup, Text("2")},
                      {kParamAlignEdge, Text("kRight")},
                      {kParamAlignMode, Text("kResize")}}},
      {.type = "kListBrowser",
       .name = "ListBrowser",
       .id = 17,
       .parameters = {{kParamCtrlWidth, Text("40")}, {kParamCtrlLinesCnt, Text("8")}}},
      {.type = "kTextPopup", .name = "TextPopup", .id = 18, .parameters = {{kParamCtrlWidth, Text("25")}}},
      {.type = "kTextEnhancedPopup", .name = "EnhancedPopup", .id = 19, .parameters = {{kParamCtrlWidth, Text("26")}}},
      {.type = "kMarkerPopup", .name = "MarkerPopup", .id = 20},
      {.type = "kPatternPopup", .name = "PatternPopup", .id = 21},
      {.type = "kLWPopup", .name = "LineWeight", .id = 22},
      {.type = "kLSPopup", .name = "LineStyle", .id = 23},
      {.type = "kLineAttrPopup", .name = "LineAttributes", .id = 24},
      {.type = "kColorPopup", .name = "ColorPopup", .id = 25, .parameters = {{kParamCtrlWidth, Text("12")}}},
      {.type = "kImagePopup", .name = "ImagePopup", .id = 26},
      {.type = "kSlider", .name = "Slider", .id = 27, .parameters = {{kParamValue, Text("50")}}},
      {.type = "kGradientSlider", .name = "Gradient", .id = 28},
      {.type = "kStaticTextGroup",
       .name = "Group",
       .id = 29,
       .parameters = {{kParamHasFrame, false}, {kParamLabel, Text("Group")}}},
      {.type = "kCheckGroup", .name = "CheckGroup", .id = 30, .parameters = {{kParamHasFrame, true}}},
      {.type = "kRadioGroup", .name = "RadioGroup", .id = 31, .parameters = {{kParamHasFrame, true}}},
      {.type = "kPullDownMenuGroup",
       .name = "MenuGroup",
       .id = 32,
       .parameters = {{kParamCtrlWidth, Text("30")}, {kParamHasFrame, false}}},
      {.type = "kTabControl", .name = "Tabs", .id = 33},
      {.type = "kTabPane", .name = "TabPane", .id = 34},
      {.type = "kSwapControl", .name = "Swap", .id = 35},
      {.type = "kSwapPane", .name = "SwapPane", .id = 36},
      {.type = "kStandardIconControl", .name = "StandardIcon", .id = 37, .parameters = {{kParamValue, Text("7")}}},
      {.type = "kImagePanel",
       .name = "ImagePanel",
       .id = 38,
       .parameters = {{kParamSizeToText, false}, {kParamCtrlHeight, Text("64")}, {kParamCtrlWidth, Text("48")}}},
      {.type = "kSymbolDisplayControl",
       .name = "Symbol",
       .id = 39,
       .parameters = {{kParamCtrlHeight, Text("100")},
                      {kParamCtrlWidth, Text("120")},
                      {kParamMargin, Text("$kMargin")},
                      {kParamRenderMode, Text("kOpenGL")},
                      {kParamViewMode, Text("kLeftIsom")}}},
      {.type = "kCustomControl",
       .name = "Custom",
       .id = 40,
       .parameters = {{kParamCtrlWidth, Text("50")}, {kParamCtrlHeight, Text("60")}}},
      {.type = "kTreeControl",
       .name = "Tree",
       .id = 41,
       .parameters = {{kParamCtrlWidth, Text("70")}, {kParamCtrlHeight, Text("80")}}},
      {.type = "kPushButtonIcon", .name = "IconButton", .id = 42, .parameters = {{kParamCtrlWidth, Text("32")}}},
      {.type = "kClassPopup", .name = "Classes", .id = 43, .parameters = {{kParamCtrlWidth, Text("20")}}},
      {.type = "kDesignLayerPopup", .name = "DesignLayers", .id = 44, .parameters = {{kParamCtrlWidth, Text("21")}}},
      {.type = "kSheetLayerPopup", .name = "SheetLayers", .id = 45, .parameters = {{kParamCtrlWidth, Text("22")}}},
      {.type = "kImageControlPath", .name = "ImagePath", .id = 46},
      {.type = "kImagePanel",
       .name = "IconPanel",
       .id = 47,
       .parameters = {{kParamSizeToText, true}, {kParamValue, Text("3")}}},
  });
  // Help is not part of the column, so the only path to it is this right link from the first
  // control, Separator. With kParamIsLeftCtrl set, Help is the left control that stands to the
  // right of the first control.
  column.front().right = "Help";
  // All the column's controls go to Place in a single call. Help follows in a call of its own
  // because it sits at x = 60, outside the column.
  Place(column);
  Place({.type = "kPushButton",
         .name = "Help",
         .id = 48,
         .x = 60,
         .parameters = {{kParamIsLeftCtrl, true}, {kParamLabel, Text("Help")}, {kParamHelpText, Text("Shows help")}}});

  CLayoutData layout;
  layout.Name = "Every Type";
  layout.Title = "All the controls";
  // The precode mixes "\r\n" line ends with a blank line, so the export is tested on Windows line
  // ends inside user code. The functions text uses plain "\n" ends.
  layout.Precode = "x := 0;\r\n\r\ny := 1;";
  layout.Functions = "PROCEDURE Beep2;\nBEGIN\nEND;\n";
  // The table with ID 300 is listed before the one with ID 200, so the exported order is the
  // list's order and not the IDs' order.
  layout.SetTables({Table(300, "Units", {{"mm", "kMM"}, {"inch", "kInch"}}), Table(200, "Colours", {{"Red", "kRed"}})});
  layout.SetVariables({{"gCount", "INTEGER", "0", "1"}, {"gName", "STRING", "'win'", "'mac'"}});
  SaveLayout(layout);
}

// Lays out the "containers" golden layout. Its tab panes, swap panes and controls are nested by
// their coordinates, and the settings differ from "every_type" almost everywhere.
void FixtureLayoutTest::LayOutContainers() {
  // The top-level chain runs Title, Tabs, Swap, Frame through the below links. PaneA at x 10..140
  // and PaneB at x 150..280 sit inside Tabs, which spans x 0..300 and y -30..-230. NameEdit at
  // (20, -50) falls in PaneA, and Agree at x 160 falls in PaneB. Orphan at (400, -400) is named by
  // no right or below link, so the export leaves it out and reports kContainersLeftOut. Agree's
  // group "A" and Orphan's group "a" differ only in case. The name AVeryLongControlNameHere1 has
  // 25 characters.
  Place({
      {.type = "kStaticText",
       .name = "Title",
       .id = 4,
       .drawWidth = 100,
       .below = "Tabs",
       .parameters = {{kParamLabel, Text("Title")},
                      {kParamHelpText, Text("The title")},
                      {kParamBindLeft, Text("kFixed")},
                      {kParamBindBottom, Text("kProp")},
                      {kParamAlignGroup, Text("2")},
                      {kParamAlignEdge, Text("kLeft")},
                      {kParamAlignMode, Text("kResize")}}},
      {.type = "kTabControl", .name = "Tabs", .id = 5, .y = -30, .drawWidth = 300, .drawHeight = 200, .below = "Swap"},
      {.type = "kTabPane",
       .name = "PaneA",
       .id = 6,
       .x = 10,
       .y = -40,
       .drawWidth = 130,
       .drawHeight = 180,
       .right = "PaneB",
       .parameters = {{kParamLabel, Text("First")}}},
      {.type = "kTabPane",
       .name = "PaneB",
       .id = 7,
       .x = 150,
       .y = -40,
       .drawWidth = 130,
       .drawHeight = 180,
       .parameters = {{kParamLabel, Text("Second")}}},
      {.type = "kEditTextBox",
       .name = "NameEdit",
       .id = 8,
       .x = 20,
       .y = -50,
       .right = "HelpBtn",
       .below = "Count",
       .parameters = {{kParamCtrlWidth, Text("$kNameW")},
                      {kParamCtrlLinesCnt, Text("1")},
                      {kParamLabel, Text("Name:")},
                      {kParamHelpText, Text("Your name, \"quoted\"")},
                      {kParamBindLeft, Text("kFixed")},
                      {kParamBindRight, Text("kFixed")},
                      {kParamBindTop, Text("kFixed")},
                      {kParamBindBottom, Text("kFixed")},
                      {kParamAlignGroup, Text("1")},
                      {kParamAlignEdge, Text("kRight")},
                      {kParamAlignMode, Text("kShift")}}},
      {.type = "kPushButton",
       .name = "HelpBtn",
       .id = 9,
       .x = 100,
       .y = -50,
       .parameters = {{kParamIsLeftCtrl, true}, {kParamLabel, Text("Help")}, {kParamBindLeft, Text("kFixed")}}},
      {.type = "kEditIntegerBox",
       .name = "Count",
       .id = 10,
       .x = 20,
       .y = -80,
       .parameters = {{kParamHorzOffset, Text("4")},
                      {kParamVertOffset, Text("$kGap")},
                      {kParamCtrlWidth, Text("8")},
                      {kParamAlignGroup, Text("1")},
                      {kParamAlignEdge, Text("kRight")},
                      {kParamAlignMode, Text("kShift")}}},
      {.type = "kCheckBox",
       .name = "Agree",
       .id = 11,
       .x = 160,
       .y = -50,
       .parameters = {{kParamLabel, Text("I agree")},
                      {kParamAlignGroup, Text("A")},
                      {kParamAlignEdge, Text("kBottom")},
                      {kParamAlignMode, Text("kResize")}}},
      {.type = "kSwapControl",
       .name = "Swap",
       .id = 12,
       .y = -240,
       .drawWidth = 300,
       .drawHeight = 100,
       .below = "Frame"},
      {.type = "kSwapPane",
       .name = "SwapA",
       .id = 13,
       .x = 10,
       .y = -250,
       .drawWidth = 130,
       .drawHeight = 80,
       .right = "SwapB"},
      {.type = "kSwapPane", .name = "SwapB", .id = 14, .x = 150, .y = -250, .drawWidth = 130, .drawHeight = 80},
      {.type = "kRadioButton",
       .name = "Opt1",
       .id = 15,
       .x = 20,
       .y = -260,
       .below = "Opt2",
       .parameters = {{kParamLabel, Text("One")}}},
      {.type = "kRadioButton",
       .name = "Opt2",
       .id = 16,
       .x = 20,
       .y = -290,
       .parameters = {{kParamLabel, Text("Two")}, {kParamVertOffset, Text("-2")}}},
      {.type = "kSlider", .name = "Size", .id = 17, .x = 160, .y = -260, .parameters = {{kParamValue, Text("3")}}},
      {.type = "kStaticTextGroup",
       .name = "Frame",
       .id = 18,
       .y = -350,
       .drawWidth = 300,
       .drawHeight = 80,
       .parameters = {{kParamHasFrame, true}, {kParamLabel, Text("Frame")}}},
      {.type = "kTextPopup",
       .name = "Units",
       .id = 19,
       .x = 10,
       .y = -360,
       .right = "AVeryLongControlNameHere1",
       .parameters = {{kParamCtrlWidth, Text("$kPopW")}}},
      {.type = "kPushButton",
       .name = "AVeryLongControlNameHere1",
       .id = 20,
       .x = 120,
       .y = -360,
       .parameters = {{kParamHorzOffset, Text("12")}, {kParamLabel, Text("Long")}}},
      {.type = "kColorPopup",
       .name = "Orphan",
       .id = 21,
       .x = 400,
       .y = -400,
       .parameters = {{kParamCtrlWidth, Text("9")},
                      {kParamLabel, Text("Colour")},
                      {kParamHelpText, Text("Not reached")},
                      {kParamBindRight, Text("kProp")},
                      {kParamAlignGroup, Text("a")},
                      {kParamAlignEdge, Text("kBottom")},
                      {kParamAlignMode, Text("kShift")}}},
  });

  CLayoutData layout;
  layout.Name = "Panes";
  layout.Title = "Panes and groups";
  // Only the height is made resizable, which is the case that brings the bindings on NameEdit,
  // Title and Orphan into play.
  layout.ResizableHeight = true;
  // Help texts go to a list of their own, whose IDs start at 11500, instead of following the
  // labels as they do in "every_type".
  layout.HelpStrsInTable = true;
  layout.HelpStrStartID = 11500;
  // The tables stay in lists of their own rather than being added to the dialog's list.
  layout.TablesAddToDlgRes = false;
  // Every control constant is written with the prefix "c" in place of the default.
  layout.ControlPrefix = "c";
  // Turning this off drops the MacTypes.r and QGRsrc.r includes from the Rez source.
  // ExportFlowTest shows the same switch letting a file be named QGRsrc.
  layout.SetExportResourcesInR(false);
  // The table with ID 129 comes before the one with ID 128, so the export keeps the order of the
  // list here as well.
  layout.SetTables(
      {Table(129, "Sizes", {{"Small", "kSmall"}, {"Large", "kLarge"}}), Table(128, "Units", {{"mm", "kMM"}})});
  SaveLayout(layout);
}

}  // namespace pls_test
