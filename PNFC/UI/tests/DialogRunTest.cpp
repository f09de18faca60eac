// Dialogs run in this process against the stand-in host: the saved placement, and a
// class written as the C++ dialog generator writes one (its macros and registrations
// must compile and dispatch).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "PNFC/Host/HostCallback.h"
#include "PNFC/PluginSupport/EntryGuard.h"
#include "PNFC/UI/PNDialog.h"
#include "planora/standin/Host.h"

namespace {

using namespace PNFC::PNUI;
using namespace PNFC;
using ::testing::IsEmpty;

class PlacedDialog : public PNDialog {
 public:
  PlacedDialog() { SetSavedSettingsName("My Dlg"); }
  bool CreateDialogLayout() override { return CreateEmptyDialogLayout("1st Pane", "OK", "Cancel", false, true, true); }
  void OnDDXInitialize() override {}
};

class DialogRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host_.Recorder().Start();  // these tests look at the services the code called
    SetHostCallback(host_.Callback());
  }
  void TearDown() override {
    EXPECT_THAT(host_.LedgerProblems(), IsEmpty());
    gHostCallback = nullptr;
  }

  std::string& Saved(const char* key) { return host_.Dialogs().SavedSettings()[{"MyDlg/1stPane", key}]; }

  standin::Host host_;
};

TEST_F(DialogRunTest, ThePlacementIsSavedAtSetDownAndRestoredAtSetUp) {
  {
    PlacedDialog dialog;
    EXPECT_EQ(dialog.RunDialogLayout(), kCancel);
  }
  EXPECT_EQ(Saved("x"), "100");
  EXPECT_EQ(Saved("y"), "100");
  EXPECT_EQ(Saved("width"), "400");
  EXPECT_EQ(Saved("height"), "300");

  Saved("x") = "30";
  Saved("width") = "250";
  host_.Recorder().Clear();
  {
    PlacedDialog dialog;
    dialog.RunDialogLayout();
  }
  const std::vector<standin::RecordedCall> moved = host_.Recorder().CallsOf(959);
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(std::get<int64_t>(moved[0].arguments[1]), 30);
  const std::vector<standin::RecordedCall> sized = host_.Recorder().CallsOf(990);
  ASSERT_EQ(sized.size(), 1u);
  EXPECT_EQ(std::get<int64_t>(sized[0].arguments[1]), 250);
}

TEST_F(DialogRunTest, AWidthOfZeroLeavesTheDialogWherePlanoraPutsIt) {
  host_.Dialogs().SavedSettings() = {{{"MyDlg/1stPane", "x"}, "10"},
                                     {{"MyDlg/1stPane", "y"}, "10"},
                                     {{"MyDlg/1stPane", "width"}, "0"},
                                     {{"MyDlg/1stPane", "height"}, "50"}};
  PlacedDialog dialog;
  dialog.RunDialogLayout();
  EXPECT_THAT(host_.Recorder().CallsOf(959), IsEmpty());
}

// ---- A class in the generator's own form --------------------------------------------

#define kDialogID 200
#define kName 4
#define kApply 5

class CGenerated : public PNDialog {
 public:
  CGenerated() = default;
  virtual ~CGenerated() {}

  // virtuals
  virtual bool CreateDialogLayout();
  virtual void OnInizializeContent();
  virtual void OnDDXInitialize();
  virtual void OnUpdateUI();

  DEFINE_EVENT_DISPATH_MAP;
  void OnApply(long controlID, PNDialogEventArgs& eventArgs);

  TXString fName;
  bool fEnable = false;
  double fWidth = 0.0;
  short fPatternIndex = 0;
  Tools::CRGBColor fPatternColor;
  TXString fClass;
  SMarkerPopupValue fMarker;
  int applied = 0;
};

EVENT_DISPATCH_MAP_BEGIN(CGenerated);
ADD_DISPATCH_EVENT(kApply, OnApply);
EVENT_DISPATCH_MAP_END;

bool CGenerated::CreateDialogLayout() { return this->CreateDialogLayoutFromRsrc(kDialogID); }

void CGenerated::OnInizializeContent() { PNDialog::OnInizializeContent(); }

void CGenerated::OnDDXInitialize() {
  this->AddDDX_EditText(kName, &fName, false);
  this->AddDDX_CheckButton(6, &fEnable);
  this->AddDDX_EditReal(7, &fWidth, PNEditRealCtrl::kEditControlDimension);
  this->AddDDX_PatternPopup(8, &fPatternIndex, &fPatternColor);
  this->AddDDX_ChooseClassPopup(9, &fClass);
  this->AddDDX_MarkerPopup(10, &fMarker);
}

void CGenerated::OnUpdateUI() { PNDialog::OnUpdateUI(); }

void CGenerated::OnApply(long controlID, PNDialogEventArgs& eventArgs) {
  if (controlID == kApply && eventArgs.GetControlID() == kApply) ++applied;
}

// Outside a run: events before the set-up change nothing; OK and Cancel close through
// the item-hit word; help without a topic leaves the word alone.
TEST_F(DialogRunTest, AGeneratedClassAnswersTheEventsItGetsBeforeItsSetUp) {
  CGenerated dialog;
  int32_t hit = kApply;
  dialog.DispatchHostEvent(&hit, 0);
  EXPECT_EQ(hit, kApply);
  EXPECT_EQ(dialog.applied, 0);
  hit = kOK;
  dialog.DispatchHostEvent(&hit, 0);
  EXPECT_EQ(hit, kOK);
  hit = kCancel;
  dialog.DispatchHostEvent(&hit, 0);
  EXPECT_EQ(hit, kCancel);
  hit = kDialogHelpEvent;
  dialog.DispatchHostEvent(&hit, 0);
  EXPECT_EQ(hit, kDialogHelpEvent);
}

class HelpDialog : public PNDialog {
 public:
  explicit HelpDialog(const char* topic) : topic_(topic) {}
  bool CreateDialogLayout() override { return false; }
  void OnDDXInitialize() override {}
  TXString GetHelpTopic() override { return topic_; }

 private:
  TXString topic_;
};

// Help: the word becomes -12610 only when there is a topic and Planora showed it.
TEST_F(DialogRunTest, HelpIsHandledOnlyWhenATopicWasShown) {
  struct Case {
    const char* topic;
    bool shown;
    int32_t word;
  };
  for (const Case c : {Case{"", true, kDialogHelpEvent}, Case{"topic", false, kDialogHelpEvent},
                       Case{"topic", true, kDialogHelpHandled}}) {
    host_.Dialogs().QueueHelpShown(c.shown);
    HelpDialog dialog(c.topic);
    int32_t hit = kDialogHelpEvent;
    dialog.DispatchHostEvent(&hit, 0);
    EXPECT_EQ(hit, c.word) << c.topic << " " << c.shown;
    // An answer the module never asked for is not left for the next.
    if (c.topic[0] == '\0') host_.Dialogs().TakeHelpAnswer();
  }
}

}  // namespace
