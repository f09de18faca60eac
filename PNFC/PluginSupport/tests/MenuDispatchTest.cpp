// The action table of a menu command's entry, run on an application object that
// records which operation each action reached and answers what the test chose.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "PNFC/Host/HostCallback.h"
#include "PNFC/PluginSupport/MenuEntry.h"
#include "PNFC/PluginSupport/PNPluginMenuApp.h"

namespace {

using PNFC::PluginSupport::DispatchMenuAction;
using PNFC::PluginSupport::DispatchMenuNotification;
using PNFC::PluginSupport::MenuItemRecord;
using PNFC::PluginSupport::NewMenuApp;
using PNFC::PluginSupport::PNPluginMenuApp;

// What the probe saw, and what it answers; reset before every action.
struct ProbeLog {
  // Runs DispatchMenuAction and DispatchMenuNotification with a factory that makes a ProbeCommand.
  // Each overridden operation writes what it reached and with what into the global gLog, and
  // answers from values the test put there. The fixture clears gLog and sets gHostCallback to null
  // for each test, restoring it afterwards, so every service call finds no host. The tests check
  // each action's answer, the operation it reached, the user data passed in and written back, and
  // that the object is destroyed after each dispatch.
  std::string reached;
  intptr_t argument = 0;
  int16_t itemInRecord = -1;
  int16_t chosenItem = -1;
  intptr_t userDataIn = -1;
  bool itemState = true;
  int32_t result = 0;
  const char* topic = "";
  bool destroyed = false;
};
ProbeLog gLog;

class ProbeCommand : public PNPluginMenuApp {
 public:
  // Lets each row check that the dispatch deleted the object it made.
  ~ProbeCommand() override { gLog.destroyed = true; }
  void Init() override { gLog.reached = "Init"; }
  void Terminate() override { gLog.reached = "Terminate"; }
  TXString GetHelpTopic() override {
    gLog.reached = "GetHelpTopic";
    return TXString(gLog.topic);
  }
  void Execute() override {
    gLog.reached = "Execute";
    gLog.chosenItem = GetChosenItem();
    SetResult(gLog.result);
  }
  void OnNotification(int32_t message) override {
    gLog.reached = "OnNotification";
    gLog.argument = message;
  }
  bool QueryItemState() override {
    gLog.reached = "QueryItemState";
    // The action data is read as a MenuItemRecord. For argument 0x12340009 the test expects item
    // 9, the low 16 bits.
    gLog.itemInRecord = reinterpret_cast<const MenuItemRecord*>(GetActionData())->item;
    SetResult(gLog.result);
    return gLog.itemState;
  }
  // A fixed 77 tells written-back user data apart from the fixture's 5.
  intptr_t GetUserData() override { return 77; }
  void SetUserData(intptr_t value) override { gLog.userDataIn = value; }
  int32_t HandleAction(int32_t action, intptr_t argument) override {
    gLog.reached = "HandleAction " + std::to_string(action);
    gLog.argument = argument;
    return 21;
  }
};

// A factory that makes no object, for the case where nothing may run.
PNPluginMenuApp* NoMemory() { return nullptr; }

class MenuDispatchTest : public ::testing::Test {
 protected:
  // No Planora behind the dispatch: services answer as missing ones do.
  void SetUp() override {
    gLog = ProbeLog{};
    // The callback is saved so TearDown can restore it for the tests that follow.
    savedCallback_ = gHostCallback;
    gHostCallback = nullptr;
  }
  void TearDown() override { gHostCallback = savedCallback_; }

  int32_t Dispatch(int32_t action, intptr_t argument) {
    // userData_ is passed by address so the dispatch can both read it and write GetUserData's
    // value back.
    return DispatchMenuAction(&NewMenuApp<ProbeCommand>, action, argument, &userData_);
  }

  intptr_t userData_ = 5;
  HostCallback savedCallback_ = nullptr;
};

TEST_F(MenuDispatchTest, TheEnableTestAnswersTheItemStateOrTheCommandsResult) {
  struct Row {
    bool itemState;
    int32_t result;
    int32_t answer;
  };
  // With result 0, action 7 answers 3 for an enabled item and 4 for a disabled one. A nonzero
  // result the command set (17, -2) is answered instead of either.
  for (const Row row : {Row{true, 0, 3}, Row{false, 0, 4}, Row{false, 17, 17}, Row{true, -2, -2}}) {
    gLog = ProbeLog{};
    gLog.itemState = row.itemState;
    gLog.result = row.result;
    EXPECT_EQ(Dispatch(7, 0x12340009), row.answer);
    EXPECT_EQ(gLog.reached, "QueryItemState");
    // The record carries the argument's low 16 bits where the parameter block has the item.
    EXPECT_EQ(gLog.itemInRecord, 9);
  }
}

TEST_F(MenuDispatchTest, DoInterfaceReadsTheItemAndAnswersTheResult) {
  // Bytes 6 and 7 hold the item low byte first, so 0x2A, 0x00 reads as 42.
  unsigned char block[8] = {0, 0, 0, 0, 0, 0, 0x2A, 0x00};
  gLog.result = 6;
  EXPECT_EQ(Dispatch(3, reinterpret_cast<intptr_t>(block)), 6);
  EXPECT_EQ(gLog.chosenItem, 42);
  // Without a parameter block there is no item.
  EXPECT_EQ(Dispatch(3, 0), 6);
  EXPECT_EQ(gLog.chosenItem, 0);
}

TEST_F(MenuDispatchTest, HelpAnswersNineForATopicPlanoraShowsOrAPlaceholder) {
  // No callback: Planora shows nothing, so only placeholders count.
  struct Row {
    const char* topic;
    int32_t answer;
  };
  // Action 11 answers 9 for "-none-", "_x" and ".y". The empty topic, an ordinary topic and " -"
  // all answer 0.
  for (const Row row : {Row{"", 0}, Row{"-none-", 9}, Row{"_x", 9}, Row{".y", 9}, Row{"Topic", 0}, Row{" -", 0}}) {
    gLog.topic = row.topic;
    EXPECT_EQ(Dispatch(11, 0), row.answer) << row.topic;
  }
}

TEST_F(MenuDispatchTest, EachActionReachesItsOperationAndTheUserDataComesBackExceptForMessages) {
  struct Row {
    int32_t action;
    const char* reached;
    int32_t answer;
    bool userDataWritten;
  };
  // Actions 4, 8, 9 and 10 reach nothing and answer 0. Actions without an entry (12, 0, -7) go to
  // HandleAction and answer its 21. Actions 5 and 6 go through DispatchMenuNotification, and only
  // there is the user data not written back.
  const Row rows[] = {
      {1, "Init", 0, true},
      {2, "Terminate", 0, true},
      {4, "", 0, true},
      {8, "", 0, true},
      {9, "", 0, true},
      {10, "", 0, true},
      {12, "HandleAction 12", 21, true},
      {0, "HandleAction 0", 21, true},
      {-7, "HandleAction -7", 21, true},
      {5, "", 0, false},
      {6, "OnNotification", 0, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.action);
    gLog = ProbeLog{};
    userData_ = 5;
    const bool message = row.action == 5 || row.action == 6;
    const int32_t answer = message
                               ? DispatchMenuNotification(&NewMenuApp<ProbeCommand>, row.action, 0x53454C43, &userData_)
                               : Dispatch(row.action, 0x53454C43);
    EXPECT_EQ(answer, row.answer);
    EXPECT_EQ(gLog.reached, row.reached);
    // Every action, messages included, receives the stored user data 5.
    EXPECT_EQ(gLog.userDataIn, 5);
    EXPECT_EQ(userData_, row.userDataWritten ? 77 : 5);
    EXPECT_TRUE(gLog.destroyed);
  }
  // gLog is reset for every row, so this checks the last row: action 6's OnNotification received
  // the argument whole.
  EXPECT_EQ(gLog.argument, 0x53454C43);
}

TEST_F(MenuDispatchTest, WithoutAnApplicationObjectNothingRunsAndTheUserDataStays) {
  // Both entries answer 0 when the factory makes nothing, and neither touches the user data.
  EXPECT_EQ(DispatchMenuAction(&NoMemory, 7, 0, &userData_), 0);
  EXPECT_EQ(DispatchMenuNotification(&NoMemory, 6, 0, &userData_), 0);
  EXPECT_EQ(userData_, 5);
  EXPECT_EQ(gLog.reached, "");
}

}  // namespace
