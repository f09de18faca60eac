// The event table of a parametric module's entry, run on an application object that
// records which operation each event reached and with what, and answers what the test
// chose: the rows whose answer the dispatch makes itself, and the arguments it reads
// out of an event's record.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>

#include "PNFC/PluginSupport/PNPluginParametricApp.h"
#include "PNFC/PluginSupport/ParametricEntry.h"

namespace {

using PNFC::PluginSupport::DispatchParametricEvent;
using PNFC::PluginSupport::PNPluginParametricApp;

// What the probe saw, and what it answers; reset before every event.
struct ProbeLog {
  // Names the last operation reached. It stays empty when the dispatch answered without calling
  // any operation.
  std::string reached;
  intptr_t argument = 0;
  int32_t event = 0;
  // A value of -1 shows that SetUserData was never called; the tests keep the word at 5, so 0
  // would be ambiguous.
  intptr_t userDataIn = -1;
  // This and the next two fields are the answers the probe gives for events 41, 43 and 49, set by
  // a test before it dispatches.
  bool answer41 = false;
  TXString text43;
  int32_t answer49 = 0;
  // Set by the destructor, showing that the object created for the event was destroyed within the
  // same dispatch.
  bool destroyed = false;
};
// The log is global because the probe exists only during one dispatch, so nothing kept on the
// object would survive for the test to read.
ProbeLog gLog;

class ProbeApp : public PNPluginParametricApp {
 public:
  explicit ProbeApp(HostObjectHandle object) : PNPluginParametricApp(object) {}
  ~ProbeApp() override { gLog.destroyed = true; }
  int32_t OnRecalculate() override { return Reach("OnRecalculate", 0, 11); }
  int32_t OnInitProperties(intptr_t argument) override { return Reach("OnInitProperties", argument, 12); }
  int32_t OnUIButtonHit(intptr_t argument) override { return Reach("OnUIButtonHit", argument, 13); }
  // The comma operator records the call first and then answers the value the test chose.
  bool OnEvent41(int32_t word) override { return Reach("OnEvent41", word, 0), gLog.answer41; }
  int32_t OnEvent44(intptr_t argument) override { return Reach("OnEvent44", argument, 14); }
  int32_t OnEvent36To40Or50(int32_t event, intptr_t argument) override {
    gLog.event = event;
    return Reach("OnEvent36To40Or50", argument, 15);
  }
  TXString GetEvent43Text() override { return Reach("GetEvent43Text", 0, 0), gLog.text43; }
  void OnEvent45(int32_t word) override { Reach("OnEvent45", word, 0); }
  void OnEvent46(intptr_t argument) override { Reach("OnEvent46", argument, 0); }
  void OnEvent48(intptr_t argument) override { Reach("OnEvent48", argument, 0); }
  void OnEvent51(intptr_t argument) override { Reach("OnEvent51", argument, 0); }
  int32_t OnEvent49(int32_t word) override { return Reach("OnEvent49", word, gLog.answer49); }
  int32_t HandleEvent(int32_t event, intptr_t argument) override {
    gLog.event = event;
    return Reach("HandleEvent", argument, 16);
  }
  // 77 differs from the test's kept word 5, so the tests can see that the dispatch wrote the
  // object's word back.
  intptr_t GetUserData() override { return 77; }
  void SetUserData(intptr_t value) override { gLog.userDataIn = value; }

 private:
  // Each operation passes a fixed answer, 11 to 16, so the returned value alone shows which
  // operation ran.
  static int32_t Reach(const char* name, intptr_t argument, int32_t answer) {
    gLog.reached = name;
    gLog.argument = argument;
    return answer;
  }
};

PNPluginParametricApp* CreateProbe(HostObjectHandle object) {
  // Built with placement new in memory from malloc. A failed allocation yields null, just as
  // CreateNothing does.
  void* memory = std::malloc(sizeof(ProbeApp));
  return memory == nullptr ? nullptr : new (memory) ProbeApp(object);
}

// Lets a test reach the case where no application object exists.
PNPluginParametricApp* CreateNothing(HostObjectHandle /*object*/) { return nullptr; }

class ParametricDispatchTest : public ::testing::Test {
 protected:
  void SetUp() override { gLog = ProbeLog{}; }

  int32_t Dispatch(int32_t event, intptr_t argument) {
    // Passes a null object handle and the address of the kept word, which the dispatch hands to
    // the object and then overwrites.
    return DispatchParametricEvent(&CreateProbe, event, nullptr, argument, &userData_);
  }

  // The value 5 differs from the probe's 77 and from 0, so both directions of the exchange are
  // visible.
  intptr_t userData_ = 5;
};

struct DirectRow {
  int32_t event;
  const char* reached;
  int32_t answer;
};

TEST_F(ParametricDispatchTest, EventsWithAnOperationOfTheirOwnAnswerWhatItAnswers) {
  // Events 0, 6, 42, 47, 52 and -1 have no operation of their own, so they fall through to
  // HandleEvent and answer 16.
  const DirectRow rows[] = {
      {3, "OnRecalculate", 11},      {5, "OnInitProperties", 12},   {35, "OnUIButtonHit", 13},
      {36, "OnEvent36To40Or50", 15}, {40, "OnEvent36To40Or50", 15}, {50, "OnEvent36To40Or50", 15},
      {0, "HandleEvent", 16},        {6, "HandleEvent", 16},        {42, "HandleEvent", 16},
      {47, "HandleEvent", 16},       {52, "HandleEvent", 16},       {-1, "HandleEvent", 16},
  };
  for (const DirectRow& row : rows) {
    SCOPED_TRACE(row.event);
    gLog = ProbeLog{};
    userData_ = 5;
    EXPECT_EQ(Dispatch(row.event, 1234), row.answer);
    EXPECT_EQ(gLog.reached, row.reached);
    // OnRecalculate takes no argument, so the probe records 0 for it.
    EXPECT_EQ(gLog.argument, row.reached == std::string("OnRecalculate") ? 0 : 1234);
    if (row.reached == std::string("HandleEvent") || row.reached == std::string("OnEvent36To40Or50")) {
      EXPECT_EQ(gLog.event, row.event);
    }
    EXPECT_EQ(gLog.userDataIn, 5) << "the kept word is handed in";
    EXPECT_EQ(userData_, 77) << "and the object's word taken back";
    EXPECT_TRUE(gLog.destroyed);
  }
}

TEST_F(ParametricDispatchTest, Event41AsksTheOperationOnlyForARecordWithAThirdWord) {
  // The third word is what event 41 passes on; while it is 0, the operation is not asked.
  int32_t record[3] = {1, 2, 0};
  EXPECT_EQ(Dispatch(41, 0), 0);
  EXPECT_EQ(Dispatch(41, reinterpret_cast<intptr_t>(record)), 0);
  EXPECT_EQ(gLog.reached, "") << "neither a null argument nor a third word of 0 reaches the operation";

  record[2] = 9;
  EXPECT_EQ(Dispatch(41, reinterpret_cast<intptr_t>(record)), 0);
  EXPECT_EQ(gLog.reached, "OnEvent41");
  EXPECT_EQ(gLog.argument, 9);
  gLog.answer41 = true;
  // When OnEvent41 answers true the event answers -8, and when it answers false the event answers
  // 0.
  EXPECT_EQ(Dispatch(41, reinterpret_cast<intptr_t>(record)), -8);
}

TEST_F(ParametricDispatchTest, Event43OverwritesTheTextAndAnswersByWhetherItIsEmpty) {
  TXString text("stale");
  // An empty text from the operation empties the stale text and the event answers 0. A non-empty
  // text replaces it and the event answers -8.
  EXPECT_EQ(Dispatch(43, reinterpret_cast<intptr_t>(&text)), 0);
  EXPECT_EQ(text.GetLength(), 0);

  gLog.text43 = "shown";
  EXPECT_EQ(Dispatch(43, reinterpret_cast<intptr_t>(&text)), -8);
  EXPECT_STREQ(text.GetText(), "shown");

  gLog.reached.clear();
  EXPECT_EQ(Dispatch(43, 0), 0);
  EXPECT_EQ(gLog.reached, "");
}

TEST_F(ParametricDispatchTest, RecordEventsReadAndWriteTheirWords) {
  // Event 45 passes the record's second word, and only when that word is not 0.
  int32_t record45[2] = {4, 0};
  EXPECT_EQ(Dispatch(45, reinterpret_cast<intptr_t>(record45)), 0);
  EXPECT_EQ(gLog.reached, "") << "a second word of 0 is not passed on";
  record45[1] = 6;
  EXPECT_EQ(Dispatch(45, reinterpret_cast<intptr_t>(record45)), 0);
  EXPECT_EQ(gLog.reached, "OnEvent45");
  EXPECT_EQ(gLog.argument, 6);

  int32_t record49[3] = {21, 22, 23};
  gLog.answer49 = 99;
  // Event 49 passes the first word and writes the operation's answer into the third word, leaving
  // the second untouched; the event itself still answers 0.
  EXPECT_EQ(Dispatch(49, reinterpret_cast<intptr_t>(record49)), 0);
  EXPECT_EQ(gLog.argument, 21);
  EXPECT_THAT(record49, ::testing::ElementsAre(21, 22, 99));
}

TEST_F(ParametricDispatchTest, NullArgumentsReachOnlyTheOperationsThatTakeThem) {
  struct NullRow {
    int32_t event;
    const char* reached;
  };
  // With a null argument, events 44, 45, 46 and 49 skip their operation, while 48 and 51 still
  // call theirs.
  const NullRow rows[] = {{44, ""}, {45, ""}, {46, ""}, {49, ""}, {48, "OnEvent48"}, {51, "OnEvent51"}};
  for (const NullRow& row : rows) {
    SCOPED_TRACE(row.event);
    gLog = ProbeLog{};
    EXPECT_EQ(Dispatch(row.event, 0), 0);
    EXPECT_EQ(gLog.reached, row.reached);
  }
  EXPECT_EQ(Dispatch(44, 3), 14) << "with an argument, 44 answers its operation's answer";
  EXPECT_EQ(Dispatch(46, 3), 0);
  EXPECT_EQ(gLog.reached, "OnEvent46");
}

TEST_F(ParametricDispatchTest, WithoutAnApplicationObjectTheAnswerIs0AndTheWordStays) {
  // The factory returns null, so the answer is 0 and the kept word is left at 5.
  EXPECT_EQ(DispatchParametricEvent(&CreateNothing, 4, nullptr, 0, &userData_), 0);
  EXPECT_EQ(userData_, 5);
}

TEST(ParametricAppBase, AnswersTheDefaults) {
  // A base object on a null handle answers the defaults that the probe's overrides replace.
  PNPluginParametricApp app(nullptr);
  EXPECT_EQ(app.OnEvent4(), -3);
  EXPECT_EQ(app.OnRecalculate(), 0);
  EXPECT_FALSE(app.OnEvent41(1));
  EXPECT_EQ(app.GetEvent43Text().GetLength(), 0);
  app.SetUserData(42);
  EXPECT_EQ(app.GetUserData(), 0) << "the base keeps nothing";
}

}  // namespace
