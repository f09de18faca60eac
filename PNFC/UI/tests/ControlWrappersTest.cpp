// The control wrappers and the data exchange on a layout made in code, against the
// stand-in host's dialogs, without running the dialog: what reaches the items, what
// comes back, and what the host reports when a module misuses an item.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "PNFC/Host/HostCallback.h"
#include "PNFC/PluginSupport/EntryGuard.h"
#include "PNFC/UI/PNDialog.h"
#include "planora/contract/Services.h"
#include "planora/standin/Host.h"
#include "planora/standin/Palette.h"

namespace {

using namespace PNFC::PNUI;
using PNFC::Tools::CRGBColor;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// These must match the IDs given to the members of CodeDialog, because Item() and the typed
// getters look items up by these numbers.
constexpr long kEdit = 4;
constexpr long kBrowser = 5;
constexpr long kList = 6;
constexpr long kPopup = 7;
constexpr long kCheck = 8;

// A layout made in code with one item of each kind the tests use.
class CodeDialog : public PNDialog {
 public:
  // The empty layout comes first, and each control is created before it is placed. Each placement
  // is relative to a control already added, so edit_ is the anchor that starts the chain.
  bool CreateDialogLayout() override {
    if (!CreateEmptyDialogLayout("Code", "OK", "Cancel", false, false, false)) return false;
    edit_.CreateControl(this, "", 35, 1);
    browser_.CreateControl(this, 100, 100);
    list_.CreateControl(this, 50, 50);
    popup_.CreateControl(this);
    check_.CreateControl(this, "Check");
    AddControl(&edit_);
    AddControlBelow(&edit_, &browser_, 0, 0);
    AddControlBelow(&browser_, &list_, 0, 0);
    AddControlRight(&list_, &popup_, 0, 0);
    AddControlRight(&popup_, &check_, 0, 0);
    return true;
  }
  // This is left empty because each test adds the bindings it needs.
  void OnDDXInitialize() override {}

  PNEditTextCtrl edit_{kEdit};
  PNListBrowserCtrl browser_{kBrowser};
  PNListBoxCtrl list_{kList};
  PNColorPopupCtrl popup_{kPopup};
  PNCheckButtonCtrl check_{kCheck};
};

class ControlWrappersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The recorder starts before the callback and the layout, so the calls made while the layout
    // is built are recorded too.
    host_.Recorder().Start();  // these tests look at the services the code called
    SetHostCallback(host_.Callback());
    // Every test begins with all five items existing, so Item() lookups find them.
    ASSERT_TRUE(dialog_.CreateDialogLayout());
  }
  void TearDown() override { gHostCallback = nullptr; }

  // Both lookups are dereferenced directly, so the dialog and the item must exist.
  standin::DialogItem& Item(long id) {
    return *host_.Dialogs().Find(static_cast<int32_t>(dialog_.GetControlID()))->Find(static_cast<int32_t>(id));
  }

  standin::Host host_;
  CodeDialog dialog_;
};

// Dialog IDs start at kFirstDialogId and each new dialog gets a larger one, so they stay clear of
// the small item IDs.
TEST_F(ControlWrappersTest, DialogIdsNeverMeetItemIds) {
  EXPECT_GE(dialog_.GetControlID(), standin::kFirstDialogId);
  CodeDialog second;
  ASSERT_TRUE(second.CreateDialogLayout());
  EXPECT_GT(second.GetControlID(), dialog_.GetControlID());
  dialog_.SetTitle("Renamed");
  EXPECT_STREQ(dialog_.GetTitle().GetText(), "Renamed");
}

TEST_F(ControlWrappersTest, TypedGettersAnswerOneWrapperPerItemAndClass) {
  // A getter returns the wrapper that already exists for an item, or nullptr when that item
  // belongs to another class. For the unknown ID 40, it makes a slider once and returns it on
  // later calls, after which the check-button getter gives nullptr.
  PNListBoxCtrl* first = dialog_.GetListBoxCtrlByID(kList);
  EXPECT_EQ(first, &dialog_.list_);
  EXPECT_EQ(dialog_.GetPullDownMenuCtrlByID(kList), nullptr);
  PNSliderCtrl* made = dialog_.GetSliderCtrlByID(40);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(dialog_.GetSliderCtrlByID(40), made);
  EXPECT_EQ(dialog_.GetCheckButtonCtrlByID(40), nullptr);
}

TEST_F(ControlWrappersTest, ShortTextsAreCutAndLongTextsArriveWhole) {
  const std::string long300(300, 'q');
  // The count taken before and checked after shows that the long write and read release every host
  // block; read lives in its own scope so it is gone before the check.
  const std::size_t handles = host_.Handles().LiveCount();
  dialog_.edit_.SetText(long300.c_str());
  EXPECT_EQ(Item(kEdit).text.size(), 255u);
  dialog_.edit_.SetLongText(long300.c_str());
  EXPECT_EQ(Item(kEdit).text, long300);
  {
    TXString read;
    dialog_.edit_.GetLongText(read);
    EXPECT_EQ(read.GetLength(), 300);
  }
  EXPECT_EQ(host_.Handles().LiveCount(), handles);
  EXPECT_THAT(host_.LedgerProblems(), IsEmpty());
}

// Without a block from Planora the long read takes the short way: a text cut at 255
// characters is better than an empty one, which OK would store over the field.
TEST_F(ControlWrappersTest, ALongReadWithoutABlockFallsBackToTheShortRead) {
  // With this service gone, GetLongText has no block to read from.
  host_.RemoveService(Planora::Services::GetItemTextHandle::kNumber);
  const std::string long300(300, 'q');
  // Both the 5-character and the 300-character text read back as their first 255 characters.
  // Starting from "stale" shows that the read replaces the content instead of keeping it.
  for (const std::string& text : {std::string("Lobby"), long300}) {
    dialog_.edit_.SetLongText(text.c_str());
    TXString read("stale");
    dialog_.edit_.GetLongText(read);
    EXPECT_EQ(std::string(read.GetText()), text.substr(0, 255));
  }
  EXPECT_THAT(host_.LedgerProblems(), IsEmpty());
}

TEST_F(ControlWrappersTest, ListBrowserCellsRowsAndSelection) {
  // Columns are numbered from 0 in the order they are added.
  EXPECT_EQ(dialog_.browser_.AddColumn("Name", 80).GetColumnIndex(), 0);
  PNListBrowserColumn value = dialog_.browser_.AddColumn("Value", 40);
  EXPECT_EQ(value.GetColumnIndex(), 1);
  // Kind 1 sends nothing to the host, while kind 3 calls service 931 once.
  value.SetHostColumnKind(1);
  EXPECT_THAT(host_.Recorder().CallsOf(931), IsEmpty());
  value.SetHostColumnKind(3);
  EXPECT_EQ(host_.Recorder().CallsOf(931).size(), 1u);

  // Writing a cell in row 5 creates rows 0 to 5, so the count becomes 6, and cells never written
  // read as empty.
  dialog_.browser_.GetCell(5, 1).SetText("five");
  EXPECT_EQ(dialog_.browser_.GetRowCount(), 6);
  EXPECT_STREQ(dialog_.browser_.GetCell(5, 1).GetText().GetText(), "five");
  EXPECT_STREQ(dialog_.browser_.GetCell(0, 0).GetText().GetText(), "");

  long row = 0;
  // With no selection the first row is -1; the rows {1, 3} are then set directly on the host item,
  // and the walk gives 1, then 3, then false.
  EXPECT_EQ(dialog_.browser_.GetFirstSelectedRow(), -1);
  Item(kBrowser).selectedRows = {1, 3};
  row = dialog_.browser_.GetFirstSelectedRow();
  EXPECT_EQ(row, 1);
  EXPECT_TRUE(dialog_.browser_.GetNextSelectedRow(row));
  EXPECT_EQ(row, 3);
  EXPECT_FALSE(dialog_.browser_.GetNextSelectedRow(row));
}

TEST_F(ControlWrappersTest, ReplacingAListItemKeepsTheSelection) {
  // Replacing the text of the selected item, or of another item, leaves item 1 selected.
  for (const char* text : {"a", "b", "c"}) dialog_.list_.AddItem(text);
  dialog_.list_.SelectItem(1);
  dialog_.list_.SetItemText(1, "B");
  EXPECT_EQ(dialog_.list_.GetSelectedItem(), 1);
  dialog_.list_.SetItemText(2, "C");
  EXPECT_EQ(dialog_.list_.GetSelectedItem(), 1);
  EXPECT_THAT(Item(kList).choices, ::testing::ElementsAre("a", "B", "C"));
}

TEST_F(ControlWrappersTest, ColourPopupSwapsBlackAndWhiteWhenThePreferenceAsks) {
  CRGBColor colour;  // black
  dialog_.AddDDXBinding({kDDXColorPopup, kPopup, &colour, nullptr, nullptr, 1});
  const CRGBColor grey(153, 153, 153);

  // With preference 16 set to 1, the black variable shows as white and reading white back gives
  // black again (red 0). Grey makes the round trip unchanged.
  ASSERT_TRUE(host_.Settings().SetPreferenceValue(16, uint8_t{1}));
  dialog_.ExchangeDDX(true);
  EXPECT_EQ(Item(kPopup).colorIndex, standin::kPaletteWhite);
  EXPECT_EQ(colour.red, 0);  // the variable itself is not changed
  Item(kPopup).colorIndex = standin::kPaletteWhite;
  dialog_.ExchangeDDX(false);
  EXPECT_EQ(colour.red, 0);
  colour = grey;
  dialog_.ExchangeDDX(true);
  dialog_.ExchangeDDX(false);
  EXPECT_EQ(colour.red, grey.red);

  colour = CRGBColor();
  // With the preference at 0, black is shown as black.
  ASSERT_TRUE(host_.Settings().SetPreferenceValue(16, uint8_t{0}));
  dialog_.ExchangeDDX(true);
  EXPECT_EQ(Item(kPopup).colorIndex, standin::kPaletteBlack);
}

TEST_F(ControlWrappersTest, TwoBindingsOfOneItemAreServedInOrder) {
  // Both bindings run in order on the same check box, so the last one, false, decides the state.
  // The byte binding added after them, with value 9, then ticks it because the byte is nonzero.
  bool first = true;
  bool second = false;
  dialog_.AddDDX_CheckButton(kCheck, &first);
  dialog_.AddDDX_CheckButton(kCheck, &second);
  dialog_.ExchangeDDX(true);
  EXPECT_FALSE(Item(kCheck).state);
  uint8_t byte = 9;
  dialog_.AddDDXBinding({kDDXCheckButtonByte, kCheck, &byte, nullptr, nullptr, 0});
  dialog_.ExchangeDDX(true);
  EXPECT_TRUE(Item(kCheck).state);
}

TEST_F(ControlWrappersTest, TheHostReportsItemsMissingOrOfAnotherKind) {
  // A wrapper that takes the edit box for a check box.
  PNCheckButtonCtrl wrong(kEdit);
  wrong.SetDialog(&dialog_);
  wrong.SetState(true);
  PNEditIntegerCtrl* missing = dialog_.GetEditIntegerCtrlByID(99);
  EXPECT_EQ(missing->GetValue(), 0);
  const std::vector<std::string> problems = host_.LedgerProblems();
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_THAT(problems[0], HasSubstr("item 4 of dialog"));
  EXPECT_THAT(problems[0], HasSubstr("is a edit-text item"));
  EXPECT_THAT(problems[1], HasSubstr("has no item 99"));
}

TEST(DialogEventArgsTest, ANegativeItemHitNamesItsControl) {
  int32_t row = 4;
  // A negative item number names control 7 and sets IsNegative. The event data is the address of
  // an int32_t, read as 4, and a data value of 0 reads as 0.
  PNDialogEventArgs args(100000, -7, reinterpret_cast<intptr_t>(&row));
  EXPECT_EQ(args.GetControlID(), 7);
  EXPECT_TRUE(args.IsNegative());
  EXPECT_EQ(args.GetEventDataValue(), 4);
  EXPECT_EQ(PNDialogEventArgs(100000, 7, 0).GetEventDataValue(), 0);
}

struct KeyCase {
  const char* name;
  const char* subName;
  const char* key;
};

class SettingsKeyDialog : public PNDialog {
 public:
  bool CreateDialogLayout() override { return false; }
  void OnDDXInitialize() override {}
};

// Characters that are not letters or digits are dropped, and a digit may not start the name, so
// "3D View" becomes "DView". The sub-name keeps its leading digit ("1stPane"), and '/' joins the
// two parts.
TEST(DialogSettingsKeyTest, KeepsLettersDigitsNotFirstAndSlashes) {
  const KeyCase cases[] = {
      {"My Dlg", "1st Pane", "MyDlg/1stPane"}, {"3D View", "Top", "DView/Top"}, {"a-b_c", "x.y", "abc/xy"}};
  for (const KeyCase& c : cases) {
    SettingsKeyDialog dialog;
    dialog.SetSavedSettingsName(c.name, c.subName);
    EXPECT_STREQ(dialog.SavedSettingsKey().GetText(), c.key) << c.name;
  }
}

}  // namespace
