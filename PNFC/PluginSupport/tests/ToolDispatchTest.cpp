// The message table of a tool module's entry, run on an application object that
// records which operation each message reached and with what, and answers what the
// test chose: the answers the dispatch makes itself, the arguments it reads out of
// a message's numbers and records, and what it keeps in the tool's block.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>
#include <string>

#include "PNFC/PluginSupport/PNPluginToolApp.h"
#include "PNFC/PluginSupport/ToolEntry.h"
#include "planora/contract/ToolServices.h"

namespace {

using PNFC::PluginSupport::DispatchToolMessage;
using PNFC::PluginSupport::IToolDrawProvider;
using PNFC::PluginSupport::IToolModeBarInitProvider;
using PNFC::PluginSupport::IToolPropertiesProvider;
using PNFC::PluginSupport::IToolStatusProvider;
using PNFC::PluginSupport::PNPluginToolApp;
using PNFC::PluginSupport::ToolBlock;

// What the probe saw, and what it answers; reset before every message.
struct ProbeLog {
  // Runs DispatchToolMessage with a factory that placement-news a ProbeToolApp into malloc'd
  // memory, passing a message number, two arguments and a ToolBlock. Every overridden operation
  // goes through Reach, which logs the operation, its arguments, the result at entry and whether
  // action data was present. Reach then either throws or adds resultStep to the result. The
  // fixture zeroes block_ and sets applicationData to 99, so the tests can see it handed in as
  // user data and replaced by GetUserData's 4242. The tests cover each message's answer, the
  // arguments decoded from numbers and records, help, refusals, a missing application and a raised
  // exception.
  std::string reached;
  std::string arguments;
  intptr_t userDataIn = -1;
  int32_t resultSeen = 0;
  // When set, Init and SetupModeBar answer false.
  bool refuse = false;
  // When set, Reach throws after logging and before changing the result.
  bool raise = false;
  // The value OnToolMessage102 returns.
  bool answer102 = true;
  // What each operation adds to the result, which most messages answer.
  int32_t resultStep = 6;
  TXString helpTopic;
  bool hadModeBar = false;
  bool destroyed = false;
};
ProbeLog gLog;

class ProbeToolApp : public PNPluginToolApp {
 public:
  ~ProbeToolApp() override { gLog.destroyed = true; }

  // The comma operator runs Reach first and then yields the returned value.
  bool Init() override { return Reach("Init"), !gLog.refuse; }
  void Terminate() override { Reach("Terminate"); }
  intptr_t GetUserData() override { return 4242; }
  void SetUserData(intptr_t data) override { gLog.userDataIn = data; }
  TXString GetHelpTopic() override { return Reach("GetHelpTopic"), gLog.helpTopic; }
  void OnProperties(IToolPropertiesProvider&) override { Reach("OnProperties"); }
  void OnToolMessage109() override { Reach("OnToolMessage109"); }
  void OnToolMessage113Kind1() override { Reach("Kind1"); }
  void OnToolMessage113Kind2() override { Reach("Kind2"); }
  void OnToolMessage113Kind3() override { Reach("Kind3"); }
  void OnToolMessage113Kind4(int16_t value, const TXString& text) override {
    Reach("Kind4", std::to_string(value) + " " + text.GetText());
  }
  void OnToolMessage113Kind5(int32_t value) override { Reach("Kind5", std::to_string(value)); }
  bool SetupModeBar(bool restoring, IToolModeBarInitProvider&) override {
    return Reach("SetupModeBar", restoring ? "restoring" : "fresh"), !gLog.refuse;
  }
  void OnToolMessage4(bool saving, IToolModeBarInitProvider&) override {
    Reach("OnToolMessage4", saving ? "saving" : "not saving");
  }
  void OnToolMessage9() override { Reach("OnToolMessage9"); }
  void OnToolMessage10() override { Reach("OnToolMessage10"); }
  void OnToolMessage116(intptr_t argument, IToolModeBarInitProvider&) override {
    Reach("OnToolMessage116", std::to_string(argument));
  }
  int32_t GetCursor() override { return Reach("GetCursor"), 154; }
  int32_t GetStatus(IToolStatusProvider&) override { return Reach("GetStatus"), 31; }
  void OnMouseDown() override { Reach("OnMouseDown"); }
  void OnUndo(bool all) override { Reach("OnUndo", all ? "all" : "last"); }
  void Draw(IToolDrawProvider&) override { Reach("Draw"); }
  void OnToolMessage101() override { Reach("OnToolMessage101"); }
  void Complete() override { Reach("Complete"); }
  void OnModeBarEvent(int32_t item, int32_t value, int32_t valueHigh) override {
    Reach("OnModeBarEvent", std::to_string(item) + " " + std::to_string(value) + " " + std::to_string(valueHigh));
  }
  void OnToolMessage8() override { Reach("OnToolMessage8"); }
  bool OnToolMessage102() override { return Reach("OnToolMessage102"), gLog.answer102; }
  void OnToolMessage107() override { Reach("OnToolMessage107"); }
  int32_t HandleAction(int32_t message, intptr_t argument1, intptr_t argument2) override {
    Reach("HandleAction", std::to_string(message) + " " + std::to_string(argument1) + " " + std::to_string(argument2));
    return 55;
  }

 private:
  // Logging comes before any throw, so an operation that raises still shows as reached.
  void Reach(const char* operation, std::string arguments = {}) {
    gLog.reached = operation;
    gLog.arguments = std::move(arguments);
    gLog.resultSeen = GetResult();
    gLog.hadModeBar = GetActionData() != nullptr;
    if (gLog.raise) throw std::runtime_error("probe");
    SetResult(GetResult() + gLog.resultStep);
  }
};

// Answers nullptr when malloc fails.
PNPluginToolApp* MakeProbe() {
  void* memory = std::malloc(sizeof(ProbeToolApp));
  return memory != nullptr ? new (memory) ProbeToolApp() : nullptr;
}

PNPluginToolApp* MakeNothing() { return nullptr; }

class ToolDispatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gLog = ProbeLog{};
    std::memset(&block_, 0, sizeof block_);
    block_.applicationData = 99;
  }
  // Only reached and arguments are cleared, so a message that reaches nothing leaves them empty.
  // Flags such as refuse and raise carry over between Sends within a test.
  int32_t Send(int32_t message, intptr_t argument1 = 0, intptr_t argument2 = 0) {
    gLog.reached.clear();
    gLog.arguments.clear();
    return DispatchToolMessage(&MakeProbe, message, argument1, argument2, block_);
  }
  ToolBlock block_{};
};

struct MessageRow {
  int32_t message;
  intptr_t argument1;
  const char* reached;
  const char* arguments;
  int32_t answer;
};

// Operations that change the result answer it (1 + 6 = 7); 2, 107 and 116 answer 1
// whatever the operation did; cursor and status answer the operation's own value.
TEST_F(ToolDispatchTest, EveryMessageReachesItsOperationAndAnswersByItsRule) {
  // The result starts at 1 and each operation adds 6, giving 7. Messages 2, 107 and 116 answer 1,
  // while 5 and 105 answer the operation's own 154 and 31. argument1 picks restoring (1) or fresh
  // (2) for 3, saving when nonzero for 4, and all when 1 for 106. Messages without an entry (6,
  // 117, 0, -3, 50) go to HandleAction with both arguments and answer its 55.
  const MessageRow rows[] = {
      {1, 0, "Init", "", 7},
      {2, 0, "Terminate", "", 1},
      {3, 1, "SetupModeBar", "restoring", 7},
      {3, 2, "SetupModeBar", "fresh", 7},
      {4, 1, "OnToolMessage4", "saving", 7},
      {4, 0, "OnToolMessage4", "not saving", 7},
      {5, 0, "GetCursor", "", 154},
      {8, 0, "OnToolMessage8", "", 7},
      {9, 0, "OnToolMessage9", "", 7},
      {10, 0, "OnToolMessage10", "", 7},
      {100, 0, "OnMouseDown", "", 7},
      {101, 0, "OnToolMessage101", "", 7},
      {103, 0, "Draw", "", 7},
      {104, 0, "Complete", "", 7},
      {105, 0, "GetStatus", "", 31},
      {106, 1, "OnUndo", "all", 7},
      {106, 0, "OnUndo", "last", 7},
      {107, 0, "OnToolMessage107", "", 1},
      {108, 5, "OnProperties", "", 7},
      {109, 0, "OnToolMessage109", "", 7},
      {116, 3, "OnToolMessage116", "3", 1},
      {6, 11, "HandleAction", "6 11 0", 55},
      {117, 0, "HandleAction", "117 0 0", 55},
      {0, 0, "HandleAction", "0 0 0", 55},
      {-3, 0, "HandleAction", "-3 0 0", 55},
      {50, 0, "HandleAction", "50 0 0", 55},
  };
  for (const MessageRow& row : rows) {
    SCOPED_TRACE("message " + std::to_string(row.message));
    EXPECT_EQ(Send(row.message, row.argument1), row.answer);
    EXPECT_EQ(gLog.reached, row.reached);
    EXPECT_EQ(gLog.arguments, row.arguments);
    EXPECT_EQ(gLog.resultSeen, 1) << "the result is 1 when a message starts";
    EXPECT_EQ(gLog.userDataIn, 99);
    // Action data is present for every message, not only the mode bar ones.
    EXPECT_TRUE(gLog.hadModeBar);
    EXPECT_TRUE(gLog.destroyed);
    EXPECT_EQ(block_.applicationData, 4242);
    // Puts 99 back so the next row can again see the user data handed in.
    block_.applicationData = 99;
  }
}

TEST_F(ToolDispatchTest, ModeBarEventsCountFromZeroWithTheTopByteApart) {
  struct Case {
    intptr_t argument1;
    intptr_t argument2;
    const char* reached;
  };
  // The item is argument1 - 1, never below 0. The value is argument2's low 24 bits minus 1, never
  // below 0, and the top byte is passed apart. So 3, 5 gives "2 4 0", and 1, 0x03000011 gives "0
  // 16 3".
  const Case cases[] = {
      {0, 0, "0 0 0"}, {-5, -7, "0 0 0"}, {1, 1, "0 0 0"}, {3, 5, "2 4 0"}, {1, 0x03000011, "0 16 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reached);
    EXPECT_EQ(Send(Planora::ToolMessage::kModeBarEvent, c.argument1, c.argument2), 7);
    EXPECT_EQ(gLog.arguments, c.reached);
  }
}

TEST_F(ToolDispatchTest, Message113ReadsItsRecordByKind) {
  // A kind-4 payload is a short, then a length byte, then that many characters: -2, 3 and "abc"
  // become "-2 abc".
  unsigned char payload[2 + 4] = {};
  const int16_t value = -2;
  std::memcpy(payload, &value, sizeof value);
  payload[2] = 3;
  std::memcpy(payload + 3, "abc", 3);

  Planora::HostToolRecord record{};
  for (int32_t kind : {1, 2, 3}) {
    // Kinds 1 to 3 reach their operations whatever the record's second field holds.
    record = {kind, 0};
    EXPECT_EQ(Send(Planora::ToolMessage::kRecord, reinterpret_cast<intptr_t>(&record)), 7);
    EXPECT_EQ(gLog.reached, "Kind" + std::to_string(kind));
  }
  record = {4, reinterpret_cast<intptr_t>(payload)};
  EXPECT_EQ(Send(Planora::ToolMessage::kRecord, reinterpret_cast<intptr_t>(&record)), 7);
  EXPECT_EQ(gLog.reached, "Kind4");
  EXPECT_EQ(gLog.arguments, "-2 abc");

  // For kind 5 the second field itself is the value.
  record = {5, 123456};
  EXPECT_EQ(Send(Planora::ToolMessage::kRecord, reinterpret_cast<intptr_t>(&record)), 7);
  EXPECT_EQ(gLog.arguments, "123456");

  // Nothing is called for a null record, a kind-4 record without its payload, or another kind.
  EXPECT_EQ(Send(Planora::ToolMessage::kRecord, 0), 1);
  EXPECT_EQ(gLog.reached, "");
  record = {4, 0};
  EXPECT_EQ(Send(Planora::ToolMessage::kRecord, reinterpret_cast<intptr_t>(&record)), 1);
  EXPECT_EQ(gLog.reached, "");
  record = {6, 1};
  EXPECT_EQ(Send(Planora::ToolMessage::kRecord, reinterpret_cast<intptr_t>(&record)), 1);
  EXPECT_EQ(gLog.reached, "");
}

// No Planora here: help cannot be shown, so only a topic that names no page answers 10.
TEST_F(ToolDispatchTest, HelpAnswersTenForAPlaceholderTopicAndOneOtherwise) {
  // "-none-", "_x", ".x" and " x" answer 10. An ordinary topic and the empty topic answer 1.
  const std::pair<const char*, int32_t> topics[] = {{"-none-", 10}, {"_x", 10},         {".x", 10},
                                                    {" x", 10},     {"Renumbering", 1}, {"", 1}};
  for (const auto& [topic, answer] : topics) {
    SCOPED_TRACE(topic);
    gLog.helpTopic = topic;
    EXPECT_EQ(Send(Planora::ToolMessage::kHelp), answer);
  }
}

TEST_F(ToolDispatchTest, Message102AnswersEightOrTheResultSetBeforeIt) {
  // With resultStep 0, message 102 sees a result of 2 instead of the usual 1. A true answer makes
  // the dispatch answer 8, and false answers that 2.
  gLog.resultStep = 0;
  EXPECT_EQ(Send(102), 8);
  EXPECT_EQ(gLog.resultSeen, 2);
  gLog.answer102 = false;
  EXPECT_EQ(Send(102), 2);
}

TEST_F(ToolDispatchTest, RefusedInitialiseAndSetUpAnswerMinusOne) {
  gLog.refuse = true;
  // A refused Init and a refused SetupModeBar each answer -1 instead of the result.
  EXPECT_EQ(Send(Planora::ToolMessage::kInitialise), -1);
  gLog.refuse = true;
  EXPECT_EQ(Send(Planora::ToolMessage::kSetUpModeBar, 1), -1);
}

TEST_F(ToolDispatchTest, WithoutAnApplicationTheMessageAnswersOneAndTheBlockStays) {
  // With no application the message answers 1 and the block keeps 99.
  EXPECT_EQ(DispatchToolMessage(&MakeNothing, Planora::ToolMessage::kMouseDown, 0, 0, block_), 1);
  EXPECT_EQ(block_.applicationData, 99);
}

// What the tool keeps is taken back even when its operation raised, so it is not lost.
TEST_F(ToolDispatchTest, AnOperationThatRaisesIsContainedAndTheDataTakenBack) {
  gLog.raise = true;
  // A raising mouse-down answers 0, yet the object is destroyed and its user data is stored. A
  // raising Init answers -1.
  EXPECT_EQ(Send(Planora::ToolMessage::kMouseDown), 0);
  EXPECT_TRUE(gLog.destroyed);
  EXPECT_EQ(block_.applicationData, 4242);
  gLog.raise = true;
  EXPECT_EQ(Send(Planora::ToolMessage::kInitialise), -1);
}

}  // namespace
