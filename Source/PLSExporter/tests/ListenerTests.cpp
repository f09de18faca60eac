// The listeners one by one over a small control tree, for the rules the golden files
// show only in part: the order of alignments and their constants, texts of repeated
// IDs, the values of creation statements, the symbol display's codes, the relations of
// a left control.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Formwright/ControlData/ControlParameters.h"
#include "PNFC/Objects/ObjectFunctions.h"
#include "Source/CLayerTraverser.h"
#include "Source/PLSExporter/CAlignmentsExporter.h"
#include "Source/PLSExporter/CCreationExporter.h"
#include "Source/PLSExporter/CObjectRelationsExporter.h"
#include "Source/PLSExporter/CTextsExporter.h"
#include "Source/PLSExporter/tests/PLSExportFixture.h"

using CodeWriting::CGeneratedLines;
using CodeWriting::SExportContext;

namespace pls_test {
namespace {

using namespace Formwright;
using namespace PLSExporter;
using model_test::FieldData;
using model_test::Text;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Copies the text of each generated line, in the order Lines() gives them, so the gmock matchers
// can compare against plain string literals.
std::vector<std::string> Strings(const CGeneratedLines& lines) {
  std::vector<std::string> strings;
  for (const TXString& line : lines.Lines()) strings.emplace_back(line.GetText());
  return strings;
}

// Runs one listener at a time straight over the active layer instead of a whole export. It shares
// context_ between them, so the prefix set in SetUp reaches every listener. That prefix is why the
// expected lines name controls kA, kC and so on.
class ListenerTest : public PLSExportTest {
 protected:
  void SetUp() override {
    PLSExportTest::SetUp();
    // This runs after the base SetUp so it is not overwritten. Every expected name in these tests,
    // such as "kA", depends on this prefix.
    context_.fLayout.ControlPrefix = "k";
  }

  // A column of controls, each below the one before.
  void Column(std::vector<SControlSpec> controls) {
    // The specs are a copy, so the caller's list is untouched. For three controls A, B and C: A
    // sits at y 0 and is below-linked to B, B sits at -30 and is linked to C, and C sits at -60
    // with no link.
    for (std::size_t i = 0; i < controls.size(); ++i) {
      controls[i].y = -30.0 * static_cast<double>(i);
      if (i + 1 < controls.size()) controls[i].below = controls[i + 1].name;
      Place(controls[i]);
    }
  }

  // The alignments listener only gathers during the traversal by ID. Nothing is written until
  // WriteAlignments is called afterwards, so the two calls must come in this order.
  std::vector<std::string> Alignments() {
    CLayerTraverser tree(PNFC::PNObjects::GetActiveLayer());
    CAlignmentsExporter alignments(&context_);
    tree.TraverseByID(&alignments);
    CGeneratedLines lines;
    alignments.WriteAlignments(&lines);
    return Strings(lines);
  }

  // The lines are declared before the exporter because it holds a pointer to them and writes into
  // them during TraverseElements.
  std::vector<std::string> Creations() {
    CLayerTraverser tree(PNFC::PNObjects::GetActiveLayer());
    CGeneratedLines lines;
    CCreationExporter creation(&lines, &context_);
    tree.TraverseElements(&creation);
    return Strings(lines);
  }

  // As for Creations: the exporter writes into the lines it points to while TraverseRelations
  // walks the layer.
  std::vector<std::string> Relations() {
    CLayerTraverser tree(PNFC::PNObjects::GetActiveLayer());
    CGeneratedLines lines;
    CObjectRelationsExporter relations(&lines, &context_);
    tree.TraverseRelations(&relations);
    return Strings(lines);
  }

  // One context is handed to each listener by pointer, so it must outlive them; as a member it
  // lives for the whole test.
  SExportContext context_;
};

// Builds a push button in the given group, with edge kLeft and mode kShift. The extra parameters
// are appended after these three, for instance the left-control flag.
SControlSpec Aligned(const char* name, int32_t id, const char* group,
                     std::vector<std::pair<int32_t, FieldData>> more = {}) {
  std::vector<std::pair<int32_t, FieldData>> parameters = {
      {kParamAlignGroup, Text(group)}, {kParamAlignEdge, Text("kLeft")}, {kParamAlignMode, Text("kShift")}};
  parameters.insert(parameters.end(), more.begin(), more.end());
  return {.type = "kPushButton", .name = name, .id = id, .parameters = parameters};
}

// Gives the line expected for a control made by Aligned: a four-space indent, the "k" prefix, then
// edge, group and mode in that order. The group sits between the edge and the mode.
std::string AlignLine(const char* name, const char* group) {
  return std::string("    AlignItemEdge( dialog, k") + name + ", kLeft, " + group + ", kShift );";
}

// A comes first in the column but is in group 2, so B and C of group 1 are written before it. One
// empty string separates the two groups.
TEST_F(ListenerTest, AlignmentsGoByGroupNumberWithAnEmptyLineBetweenGroups) {
  Column({Aligned("A", 4, "2"), Aligned("B", 5, "1"), Aligned("C", 6, "1")});
  EXPECT_THAT(Alignments(), ElementsAre(AlignLine("B", "1"), AlignLine("C", "1"), "", AlignLine("A", "2")));
}

// The exchange sort moves equal groups past each other: the script shows its order.
TEST_F(ListenerTest, AlignmentsOfEqualGroupsKeepTheExchangeSortsOrder) {
  // Both A and B are in group 2, yet B is written before A. C, in group 1, still comes first.
  Column({Aligned("A", 4, "2"), Aligned("B", 5, "2"), Aligned("C", 6, "1")});
  EXPECT_THAT(Alignments(), ElementsAre(AlignLine("C", "1"), "", AlignLine("B", "2"), AlignLine("A", "2")));
}

// The groups "a" and "A" are written with no empty line between them, in column order.
TEST_F(ListenerTest, AlignmentGroupsDifferingInLetterCaseAreOneBlock) {
  Column({Aligned("A", 4, "a"), Aligned("B", 5, "A")});
  EXPECT_THAT(Alignments(), ElementsAre(AlignLine("A", "a"), AlignLine("B", "A")));
}

// The stored numbers are never written: each edge and mode becomes the script's own
// constant, and a number outside the enumeration the first one.
TEST_F(ListenerTest, AlignmentEdgesAndModesBecomeTheScriptsConstants) {
  // Each entry of the list reads as group|edge|mode, as the expected lines show. For example,
  // 2|1|0 gives kBottom, 2, kResize. Edge 7 and mode 9 lie outside the enumeration and fall back
  // to kRight and kResize. Every entry becomes a group of its own, with an empty line after it.
  // The left control in group 6 yields no line at all.
  Column({{.type = "kPushButton",
           .name = "A",
           .id = 4,
           .parameters = {{kParamAlignGroup, Text("1")},
                          {kParamAlignEdge, Text("kColumn")},
                          {kParamAlignMode, Text("kShift")},
                          {kParamArrAlignments, Text("1|3|1;2|1|0;3|2|1;4|0|0;5|7|9;")}}},
          Aligned("Left", 5, "6", {{kParamIsLeftCtrl, true}})});
  EXPECT_THAT(Alignments(), ElementsAre("    AlignItemEdge( dialog, kA, kColumn, 1, kShift );", "",
                                        "    AlignItemEdge( dialog, kA, kBottom, 2, kResize );", "",
                                        "    AlignItemEdge( dialog, kA, kLeft, 3, kShift );", "",
                                        "    AlignItemEdge( dialog, kA, kRight, 4, kResize );", "",
                                        "    AlignItemEdge( dialog, kA, kRight, 5, kResize );"));
}

// A repeated ID has one text: the first control's, in the order the tree lists them.
TEST_F(ListenerTest, RepeatedIDGetsOneItem) {
  // First and Second share ID 5, and only First's label is written. IDs 4 and 6 have no control,
  // so their slots hold empty texts.
  Column({{.type = "kPushButton", .name = "First", .id = 5, .parameters = {{kParamLabel, Text("first")}}},
          {.type = "kPushButton", .name = "Second", .id = 5, .parameters = {{kParamLabel, Text("second")}}},
          {.type = "kPushButton", .name = "Third", .id = 7, .parameters = {{kParamLabel, Text("third")}}}});
  CLayerTraverser tree(PNFC::PNObjects::GetActiveLayer());
  CTextsExporter texts(&context_);
  tree.TraverseByID(&texts);
  CGeneratedLines lines;
  // WriteTextItems starts numbering at counter and advances it. Writing items 4 through 7 leaves
  // it at 8, one past the last item written.
  int32_t counter = 4;
  texts.WriteTextItems(&lines, counter);
  EXPECT_THAT(Strings(lines), ElementsAre("\t\t/* [4] */\t\"\",", "\t\t/* [5] */\t\"first\",", "\t\t/* [6] */\t\"\",",
                                          "\t\t/* [7] */\t\"third\","));
  EXPECT_EQ(counter, 8);
}

// One case per expected creation line: title names the test instance, and statement is the single
// line the control must produce.
struct CreationCase {
  const char* title;
  const char* type;
  std::vector<std::pair<int32_t, FieldData>> parameters;
  const char* statement;
};

// Lets gtest print a failing case by its title instead of dumping the struct's bytes.
void PrintTo(const CreationCase& c, std::ostream* out) { *out << c.title; }

// Inherits ListenerTest so each parameter case can use Column and Creations.
class CreationStatementTest : public ListenerTest, public ::testing::WithParamInterface<CreationCase> {};

TEST_P(CreationStatementTest, WritesTheValuesAsTheRulesSay) {
  // A single control named C with ID 4, at y 0 and with no neighbours.
  Column({{.type = GetParam().type, .name = "C", .id = 4, .parameters = GetParam().parameters}});
  EXPECT_THAT(Creations(), ElementsAre(GetParam().statement));
}

// Traced cases: width "-3" and "3 - 5" (which is -2) both give the fallback 5. "$-3 * (2 - 4)" is
// 6, so it is written as typed without the dollar. Line counts 1, 0 and -6 give a one-line
// CreateEditText; 1e5, 3 and 2 give CreateEditTextBox with the count as typed. The image writes
// height before width; the tree writes width first. The titles become test names, so each must be
// unique and usable as an identifier.
INSTANTIATE_TEST_SUITE_P(
    Values, CreationStatementTest,
    ::testing::Values(CreationCase{"TextSizedToItIgnoresItsWidth",
                                   "kStaticText",
                                   {{kParamSizeToText, true}, {kParamCtrlWidth, Text("$kTextW")}},
                                   "    CreateStaticText( dialog, kC, GetStr(kC), -1 );"},
                      CreationCase{"TextOfAGivenWidthLosesTheDollar",
                                   "kStaticText",
                                   {{kParamSizeToText, false}, {kParamCtrlWidth, Text("$kTextW")}},
                                   "    CreateStaticText( dialog, kC, GetStr(kC), kTextW );"},
                      CreationCase{"CenteredTextOfNegativeWidth",
                                   "kCenteredStaticText",
                                   {{kParamCtrlWidth, Text("-3")}},
                                   "    CreateCenteredStaticText( dialog, kC, GetStr(kC), 5 );"},
                      // The writer chooses by the width's value, whatever the text begins with.
                      CreationCase{"CenteredTextOfANegativeWidthAfterTheDollar",
                                   "kCenteredStaticText",
                                   {{kParamCtrlWidth, Text("$-3")}},
                                   "    CreateCenteredStaticText( dialog, kC, GetStr(kC), 5 );"},
                      CreationCase{"CenteredTextOfANegativeDifference",
                                   "kCenteredStaticText",
                                   {{kParamCtrlWidth, Text("3 - 5")}},
                                   "    CreateCenteredStaticText( dialog, kC, GetStr(kC), 5 );"},
                      CreationCase{"CenteredTextOfAPositiveExpressionAsTyped",
                                   "kCenteredStaticText",
                                   {{kParamCtrlWidth, Text("$-3 * (2 - 4)")}},
                                   "    CreateCenteredStaticText( dialog, kC, GetStr(kC), -3 * (2 - 4) );"},
                      CreationCase{"EditTextOfOneLine",
                                   "kEditTextBox",
                                   {{kParamCtrlLinesCnt, Text("1")}, {kParamCtrlWidth, Text("9")}},
                                   "    CreateEditText( dialog, kC, GetStr(kC), 9 );"},
                      CreationCase{"EditTextOfNoLines",
                                   "kEditTextBox",
                                   {{kParamCtrlLinesCnt, Text("0")}, {kParamCtrlWidth, Text("9")}},
                                   "    CreateEditText( dialog, kC, GetStr(kC), 9 );"},
                      CreationCase{"EditTextOfANegativeProductOfLines",
                                   "kEditTextBox",
                                   {{kParamCtrlLinesCnt, Text("2*(-3)")}, {kParamCtrlWidth, Text("9")}},
                                   "    CreateEditText( dialog, kC, GetStr(kC), 9 );"},
                      CreationCase{"EditTextOfLinesWithAnExponent",
                                   "kEditTextBox",
                                   {{kParamCtrlLinesCnt, Text("1e5")}, {kParamCtrlWidth, Text("9")}},
                                   "    CreateEditTextBox( dialog, kC, GetStr(kC), 9, 1e5 );"},
                      CreationCase{"EditTextOfLinesAfterTheDollar",
                                   "kEditTextBox",
                                   {{kParamCtrlLinesCnt, Text("$3")}, {kParamCtrlWidth, Text("9")}},
                                   "    CreateEditTextBox( dialog, kC, GetStr(kC), 9, 3 );"},
                      CreationCase{"EditTextOfTwoLines",
                                   "kEditTextBox",
                                   {{kParamCtrlLinesCnt, Text("2")}, {kParamCtrlWidth, Text("9")}},
                                   "    CreateEditTextBox( dialog, kC, GetStr(kC), 9, 2 );"},
                      CreationCase{"ListBoxWidthThenLines",
                                   "kListBox",
                                   {{kParamCtrlWidth, Text("9")}, {kParamCtrlLinesCnt, Text("4")}},
                                   "    CreateListBox( dialog, kC, 9, 4 );"},
                      CreationCase{
                          "ImageHeightBeforeWidth",
                          "kImagePanel",
                          {{kParamSizeToText, false}, {kParamCtrlWidth, Text("9")}, {kParamCtrlHeight, Text("4")}},
                          "    CreateImageControl( dialog, kC, 4, 9, NIL );"},
                      CreationCase{"TreeWidthBeforeHeight",
                                   "kTreeControl",
                                   {{kParamCtrlWidth, Text("9")}, {kParamCtrlHeight, Text("4")}},
                                   "    CreateTreeControl( dialog, kC, 9, 4 );"},
                      CreationCase{"RealBoxCountsItsKindFromOne",
                                   "kEditRealBox",
                                   {{kParamRealEditType, Text("kEditRealType_CoordY")},
                                    {kParamValue, Text("1.5")},
                                    {kParamCtrlWidth, Text("9")}},
                                   "    CreateEditReal( dialog, kC, 5, 1.5, 9 );"},
                      CreationCase{"LeftControlIsItemTwelveThousandSixHundredFive",
                                   "kPushButton",
                                   {{kParamIsLeftCtrl, true}},
                                   "    CreatePushButton( dialog, 12605\t{kC} , GetStr(kC) );"}),
    [](const auto& info) { return std::string(info.param.title); });

TEST(SymbolDisplayCodes, RenderModesAndViewsAsPlanoraNumbersThem) {
  // Indexed by render mode: mode 0 gives 0, mode 1 gives 2, and so on up to mode 13, which gives
  // 18.
  const int renderCodes[] = {0, 2, 3, 4, 5, 6, 7, 11, 12, 13, 14, 15, 17, 18};
  for (int mode = 0; mode < 14; ++mode)
    EXPECT_EQ(RenderCode(static_cast<ERenderMode>(mode)), renderCodes[mode]) << "render mode " << mode;
  // A mode past the table or below zero gives 0, the same code as mode 0.
  EXPECT_EQ(RenderCode(static_cast<ERenderMode>(14)), 0);
  EXPECT_EQ(RenderCode(static_cast<ERenderMode>(-1)), 0);
  // Views 0 to 14 map to view + 2; any other value gives 2, the same code as view 0.
  for (int view = 0; view < 15; ++view) EXPECT_EQ(ViewCode(static_cast<EViewMode>(view)), view + 2) << view;
  EXPECT_EQ(ViewCode(static_cast<EViewMode>(15)), 2);
  EXPECT_EQ(ViewCode(static_cast<EViewMode>(-1)), 2);
}

// A left control is never a right or below neighbour in the script, but it can be the
// first item of a group.
TEST_F(ListenerTest, LeftControlIsAFirstGroupItemButNoNeighbour) {
  // Help sits inside the group's 200 by 100 box and is a left control. It is right-linked to
  // Other, which is in turn right-linked to Help2, another left control. Next is below the group
  // at -120 with offset "$dx".
  Place({.type = "kStaticTextGroup", .name = "Group", .id = 4, .drawWidth = 200, .drawHeight = 100, .below = "Next"});
  Place({.type = "kPushButton",
         .name = "Help",
         .id = 5,
         .x = 10,
         .y = -10,
         .right = "Other",
         .parameters = {{kParamIsLeftCtrl, true}}});
  Place({.type = "kPushButton", .name = "Other", .id = 6, .x = 100, .y = -10, .right = "Help2"});
  Place(
      {.type = "kPushButton", .name = "Help2", .id = 7, .x = 150, .y = -10, .parameters = {{kParamIsLeftCtrl, true}}});
  Place({.type = "kPushButton", .name = "Next", .id = 8, .y = -120, .parameters = {{kParamHorzOffset, Text("$dx")}}});
  // The expected order is the group's first item, then below links, then right links. The dollar
  // of "$dx" is dropped. Other to Help2 yields no line because Help2 is a left control, while Help
  // may still be the source of a right link.
  EXPECT_THAT(Relations(), ElementsAre("    SetFirstGroupItem( dialog, kGroup, kHelp );",
                                       "    SetBelowItem( dialog, kGroup, kNext, dx, 0 );",
                                       "    SetRightItem( dialog, kHelp, kOther, 0, 0 );"));
}

}  // namespace
}  // namespace pls_test
