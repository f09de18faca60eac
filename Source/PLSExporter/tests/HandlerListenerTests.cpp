// The event handler's set-up branch control by control: what each type sets up, in
// which order, under which item, and that only the set-up pass writes.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "Formwright/ControlData/ControlParameters.h"
#include "PNFC/Objects/ObjectFunctions.h"
#include "Source/CLayerTraverser.h"
#include "Source/CodeWriting/CExportRefused.h"
#include "Source/PLSExporter/CPLSHandlerExporter.h"
#include "Source/PLSExporter/tests/PLSExportFixture.h"
#include "planora/standin/tests/CaseNames.h"

using CodeWriting::CExportRefused;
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
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The set-up branch's frame, which every expected walk begins and ends with, indentation included.
constexpr const char* kOpen = "      SetupDialogC: BEGIN";
constexpr const char* kClose = "      END;";

class HandlerTest : public PLSExportTest {
 protected:
  void SetUp() override {
    PLSExportTest::SetUp();
    // With this prefix, a control named "Item" is written as kItem in every expected line.
    context_.fLayout.ControlPrefix = "k";
  }

  // The lines one walk writes in that pass.
  std::vector<std::string> Walk(CPLSHandlerExporter& handler, int32_t pass) {
    CLayerTraverser tree(PNFC::PNObjects::GetActiveLayer());
    // lines_ keeps everything earlier walks wrote, so only the lines appended after this count
    // belong to this walk.
    const std::size_t before = lines_.Lines().size();
    // The pass must be set before the traversal; the handler writes according to the pass it holds
    // when the walk reaches it.
    handler.SetPass(pass);
    tree.TraverseByID(&handler);
    std::vector<std::string> written;
    for (std::size_t i = before; i < lines_.Lines().size(); ++i) written.emplace_back(lines_.Lines()[i].GetText());
    return written;
  }

  std::vector<std::string> SetupBranch() {
    // A new handler on each call, writing into the fixture's lines_ and reading the fixture's
    // context_ through pointers, which outlive it.
    CPLSHandlerExporter handler(&lines_, &context_);
    return Walk(handler, CPLSHandlerExporter::kSetupPass);
  }

  SExportContext context_;
  CGeneratedLines lines_;
};

struct SHandlerCase {
  const char* title;
  const char* type;
  std::vector<std::pair<int32_t, FieldData>> parameters;
  std::vector<std::string> lines;  // between the branch's frame
};

// Lets googletest name a failing case by its title rather than by the case's raw bytes.
void PrintTo(const SHandlerCase& c, std::ostream* out) { *out << c.title; }

class HandlerCaseTest : public HandlerTest, public ::testing::WithParamInterface<SHandlerCase> {};

TEST_P(HandlerCaseTest, WritesTheControlsInitialState) {
  const SHandlerCase& c = GetParam();
  // Every case starts enabled and visible, and its own parameters follow. The disabled cases list
  // kParamEnabled or kParamVisible again, and their expected lines show that the later false is
  // what gets written.
  std::vector<std::pair<int32_t, FieldData>> parameters = {{kParamEnabled, true}, {kParamVisible, true}};
  parameters.insert(parameters.end(), c.parameters.begin(), c.parameters.end());
  // ID 4 with the name "Item" gives kItem in the expected lines.
  Place({.type = c.type, .name = "Item", .id = 4, .parameters = parameters});
  std::vector<std::string> expected = {kOpen};
  expected.insert(expected.end(), c.lines.begin(), c.lines.end());
  expected.emplace_back(kClose);
  // ElementsAreArray checks count and order, so an extra line or a swapped pair fails.
  EXPECT_THAT(SetupBranch(), ElementsAreArray(expected));
}

// Each title names its instantiated test, so titles must stay distinct. Worked cases include a
// swap control whose stored "2" is shown as pane 3, and an empty value shown as pane 1. A list
// value "x;;y" gives items 0, 1 and 2 even though the last has no semicolon. In the list browser,
// the first column's cells a, b&DOTc and d are each inserted at row 0, last first, so they end in
// order a, b.c, d.
INSTANTIATE_TEST_SUITE_P(
    Types, HandlerCaseTest,
    ::testing::Values(
        SHandlerCase{"PlainControlWritesNothing", "kPushButton", {}, {}},
        SHandlerCase{
            "DisabledAndHiddenEnableFirst",
            "kStaticText",
            {{kParamEnabled, false}, {kParamVisible, false}},
            {"            EnableItem( dialog, kItem, FALSE );", "            ShowItem( dialog, kItem, FALSE );"}},
        SHandlerCase{"CheckedCheckBox",
                     "kCheckBox",
                     {{kParamBValue, true}},
                     {"            SetBooleanItem( dialog, kItem, TRUE );"}},
        SHandlerCase{
            "DisabledRadioButtonStateAfterEnable",
            "kRadioButton",
            {{kParamBValue, false}, {kParamEnabled, false}},
            {"            EnableItem( dialog, kItem, FALSE );", "            SetBooleanItem( dialog, kItem, FALSE );"}},
        SHandlerCase{"ThreeStateCheckBox",
                     "kThreeStateCheckBox",
                     {{kParamBValue, true}},
                     {"            SetBooleanItem( dialog, kItem, TRUE );"}},
        SHandlerCase{"CheckGroup",
                     "kCheckGroup",
                     {{kParamBValue, true}},
                     {"            SetBooleanItem( dialog, kItem, TRUE );"}},
        SHandlerCase{"RadioGroup",
                     "kRadioGroup",
                     {{kParamBValue, false}},
                     {"            SetBooleanItem( dialog, kItem, FALSE );"}},
        SHandlerCase{"SwapShowsTheStoredPaneCountedFromOne",
                     "kSwapControl",
                     {{kParamValue, Text("2")}},
                     {"            DisplayTabPane( dialog, kItem, 3 );"}},
        SHandlerCase{"SwapWithoutValueShowsTheFirstPane",
                     "kSwapControl",
                     {{kParamValue, Text("")}},
                     {"            DisplayTabPane( dialog, kItem, 1 );"}},
        // The stored escape of the underscore does not appear; the quote is doubled.
        SHandlerCase{"PopupChoicesUnescapedAndQuoted",
                     "kTextPopup",
                     {{kParamValue, Text("a&UNDb;it's;")}},
                     {"            AddChoice( dialog, kItem, 'a_b', 0 );",
                      "            AddChoice( dialog, kItem, 'it''s', 1 );"}},
        SHandlerCase{
            "ListBoxChoicesWithAnEmptyItemAndNoFinalSemicolon",
            "kListBox",
            {{kParamValue, Text("x;;y")}},
            {"            AddChoice( dialog, kItem, 'x', 0 );", "            AddChoice( dialog, kItem, '', 1 );",
             "            AddChoice( dialog, kItem, 'y', 2 );"}},
        SHandlerCase{"PullDownGroupChoices",
                     "kPullDownMenuGroup",
                     {{kParamValue, Text("One;")}},
                     {"            AddChoice( dialog, kItem, 'One', 0 );"}},
        SHandlerCase{"EnhancedPopupGetsNoChoices", "kTextEnhancedPopup", {{kParamValue, Text("x;y;")}}, {}},
        SHandlerCase{"EmptyListGetsNoChoices", "kListBox", {{kParamValue, Text("")}}, {}},
        // Two columns of three cells: the first column's rows go in at the top from the
        // last; the second column's cells are set by row.
        SHandlerCase{"ListBrowserColumnsAndRows",
                     "kListBrowser",
                     {{kParamValue, Text("TRUE;TRUE;FALSE;Name.80.0.[a,TRUE,0,1]b&DOTc,FALSE,2,0]d,TRUE,0,1];"
                                         "It's.40.1.[1,TRUE,0,1]2,TRUE,0,1]3,TRUE,0,1];")}},
                     {"            tmp := InsertLBColumn( dialog, kItem, 0, 'Name', 80 );",
                      "            tmp := InsertLBColumn( dialog, kItem, 1, 'It''s', 40 );",
                      "            tmp := InsertLBItem( dialog, kItem, 0, 'd' );",
                      "            tmp := InsertLBItem( dialog, kItem, 0, 'b.c' );",
                      "            tmp := InsertLBItem( dialog, kItem, 0, 'a' );",
                      "            boo := SetLBItemInfo( dialog, kItem, 0, 1, '1', 0 );",
                      "            boo := SetLBItemInfo( dialog, kItem, 1, 1, '2', 0 );",
                      "            boo := SetLBItemInfo( dialog, kItem, 2, 1, '3', 0 );"}},
        // Rows the first column did not make are addressed all the same.
        SHandlerCase{"ListBrowserSecondColumnLonger",
                     "kListBrowser",
                     {{kParamValue, Text("FALSE;FALSE;FALSE;A.10.0.[x,TRUE,0,1];B.20.0.[1,TRUE,0,1]2,TRUE,0,1];")}},
                     {"            tmp := InsertLBColumn( dialog, kItem, 0, 'A', 10 );",
                      "            tmp := InsertLBColumn( dialog, kItem, 1, 'B', 20 );",
                      "            tmp := InsertLBItem( dialog, kItem, 0, 'x' );",
                      "            boo := SetLBItemInfo( dialog, kItem, 0, 1, '1', 0 );",
                      "            boo := SetLBItemInfo( dialog, kItem, 1, 1, '2', 0 );"}},
        SHandlerCase{"ListBrowserWithoutValue", "kListBrowser", {{kParamValue, Text("")}}, {}}),
    [](const ::testing::TestParamInfo<SHandlerCase>& info) { return std::string(info.param.title); });

// The left control is named by the item ID Planora gives it; the handler walks by ID.
TEST_F(HandlerTest, LeftControlIsItem12605AndControlsComeByID) {
  // Placed in the order 9, 5, 4, yet written by ID as First, Help, Second. The right and below
  // relations change nothing in this order.
  Place({.type = "kCheckBox", .name = "Second", .id = 9, .y = -30, .parameters = {{kParamBValue, true}}});
  Place({.type = "kPushButton",
         .name = "Help",
         .id = 5,
         .x = 60,
         .parameters = {{kParamIsLeftCtrl, true}, {kParamEnabled, false}, {kParamVisible, true}}});
  Place({.type = "kCheckBox", .name = "First", .id = 4, .right = "Help", .below = "Second"});
  // The left control is addressed as 12605 rather than kHelp. Being visible, it gets only the
  // EnableItem line.
  EXPECT_THAT(SetupBranch(), ElementsAre(kOpen, "            SetBooleanItem( dialog, kFirst, FALSE );",
                                         "            EnableItem( dialog, 12605, FALSE );",
                                         "            SetBooleanItem( dialog, kSecond, TRUE );", kClose));
}

// Only the set-up pass writes, and a walk ends it.
TEST_F(HandlerTest, OnlyTheSetupPassWritesAndAWalkEndsIt) {
  Place({.type = "kCheckBox", .name = "Box", .id = 4, .parameters = {{kParamBValue, true}}});
  CPLSHandlerExporter handler(&lines_, &context_);
  // Passes 0 and 2 each write nothing, so lines_ is still empty when the set-up pass runs.
  EXPECT_THAT(Walk(handler, 0), IsEmpty());
  EXPECT_THAT(Walk(handler, 2), IsEmpty());
  EXPECT_THAT(Walk(handler, CPLSHandlerExporter::kSetupPass), ElementsAre(kOpen, HasSubstr("kBox, TRUE"), kClose));
  CLayerTraverser tree(PNFC::PNObjects::GetActiveLayer());
  // A walk without a new SetPass after the set-up pass must add nothing.
  tree.TraverseByID(&handler);
  // Exactly the frame and the one SetBooleanItem line from the set-up pass.
  EXPECT_EQ(lines_.Lines().size(), 3u) << "a second walk without a new pass wrote";
}

// A PlanoScript text cannot hold a line break: the item, the column or the cell refuses
// the export, naming the control and what the text is.
struct SRefusedListText {
  // The control type that receives the value.
  const char* type;
  // The stored value, holding a line break where the text would go.
  const char* value;
  // The phrase the refusal uses for the text; it also names the case.
  const char* what;
};

void PrintTo(const SRefusedListText& c, std::ostream* out) { *out << c.what; }

class HandlerRefusalTest : public HandlerTest, public ::testing::WithParamInterface<SRefusedListText> {};

TEST_P(HandlerRefusalTest, ListTextWithALineBreakIsRefused) {
  const SRefusedListText& c = GetParam();
  Place({.type = c.type, .name = "Item", .id = 4, .parameters = {{kParamValue, Text(c.value)}}});
  try {
    // This must throw CExportRefused, so the line after it is reached only if the text was
    // written.
    SetupBranch();
    ADD_FAILURE() << c.value << " was written";
  } catch (const CExportRefused& refused) {
    // The message names the text's kind, the control's ID 4 and its quoted name.
    EXPECT_THAT(refused.Text().GetText(), HasSubstr(std::string("the ") + c.what + " of control 4 \"Item\""));
  }
}

// One case each for a list item with '\n', a column name with "\r\n" and a cell with a lone '\r'.
INSTANTIATE_TEST_SUITE_P(
    Texts, HandlerRefusalTest,
    ::testing::Values(SRefusedListText{"kTextPopup", "a;b\nc;", "list item"},
                      SRefusedListText{"kListBrowser", "TRUE;TRUE;FALSE;Na\r\nme.80.0.;", "list-browser column name"},
                      SRefusedListText{"kListBrowser", "TRUE;TRUE;FALSE;Name.80.0.[a\rb,TRUE,0,1];",
                                       "list-browser cell"}),
    CaseNamedBy<&SRefusedListText::what>());

}  // namespace
}  // namespace pls_test
