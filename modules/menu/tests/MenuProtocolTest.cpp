// Planora's menu actions as both menu modules answer them: the answer, the user-data
// word afterwards, and the host's ledgers balanced after every call.

#include "modules/menu/tests/MenuModuleFixture.h"
#include "planora/standin/MenuModules.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr intptr_t kUserDataBefore = 0x5A;

enum class Argument { kZero, kItemBlock, kSelectionMessage, kNull };

struct ProtocolRow {
  int32_t action;
  Argument argument;
  int32_t menuAnswer;
  int32_t uuidmintAnswer;
  // Every action but 5 and 6 sets the word to what the command gives back: 0.
  bool userDataWritten;
};

constexpr ProtocolRow kProtocol[] = {
    {1, Argument::kZero, 0, 0, true},
    {3, Argument::kItemBlock, 0, 0, true},  // an item that runs nothing
    {3, Argument::kNull, 0, 0, true},       // no parameter block: nothing is read
    {4, Argument::kZero, 0, 0, true},
    {5, Argument::kZero, 0, 0, false},
    {6, Argument::kSelectionMessage, 0, 0, false},
    {7, Argument::kZero, 3, 3, true},  // enabled
    {8, Argument::kZero, 0, 0, true},
    {9, Argument::kZero, 0, 0, true},
    {10, Argument::kZero, 0, 0, true},
    {11, Argument::kZero, 9, 0, true},  // "-none-" counts as shown; Uuidmint has no topic
    {12, Argument::kZero, 0, 0, true},
    {0, Argument::kZero, 0, 0, true},
    {-1, Argument::kZero, 0, 0, true},
    {2, Argument::kZero, 0, 0, true},
};

class MenuProtocolTest : public MenuModuleTest {
 protected:
  void SetUp() override {
    MenuModuleTest::SetUp();
    LoadMenuModule(kMenu);
    LoadMenuModule(kUuidmint);
  }

  intptr_t ArgumentOf(Argument argument) {
    switch (argument) {
      case Argument::kItemBlock:
        return reinterpret_cast<intptr_t>(itemBlock_);
      case Argument::kSelectionMessage:
        return standin::kSelectionChangedMessage;
      case Argument::kZero:
      case Argument::kNull:
        return 0;
    }
    return 0;
  }

  // Item 0 at offset 6.
  unsigned char itemBlock_[16] = {};
};

TEST_F(MenuProtocolTest, EachActionAnswersAndLeavesTheUserDataWordAndTheLedgersAsItShould) {
  for (const char* module : {kMenu, kUuidmint}) {
    for (const ProtocolRow& row : kProtocol) {
      SCOPED_TRACE(std::string(module) + " action " + std::to_string(row.action));
      Module(module).userData = kUserDataBefore;
      const int32_t answer = Send(module, row.action, ArgumentOf(row.argument));
      EXPECT_EQ(answer, std::string(module) == kMenu ? row.menuAnswer : row.uuidmintAnswer);
      EXPECT_EQ(Module(module).userData, row.userDataWritten ? 0 : kUserDataBefore);
      EXPECT_THAT(host_.LedgerProblems(), IsEmpty());
    }
  }
}

TEST_F(MenuProtocolTest, OnlyTheLayoutMenuRegistersForTheSelectionMessageWhileItRuns) {
  Send(kUuidmint, 1, 0);
  EXPECT_THAT(host_.Notifications().registrations, IsEmpty());

  Send(kMenu, 1, 0);
  EXPECT_TRUE(host_.Notifications().IsRegistered(Module(kMenu).pluginId, standin::kSelectionChangedMessage));
  EXPECT_EQ(host_.Notifications().registrations.size(), 1u);

  Send(kMenu, 2, 0);
  EXPECT_THAT(host_.Notifications().registrations, IsEmpty());
}

TEST_F(MenuProtocolTest, HelpIsAskedForOnlyByTheCommandThatHasATopic) {
  EXPECT_EQ(Send(kUuidmint, 11, 0), 0);
  EXPECT_THAT(host_.Dialogs().EventLog(), IsEmpty());

  // A placeholder topic counts as shown whether Planora shows it or not.
  EXPECT_EQ(Send(kMenu, 11, 0), 9);
  host_.Dialogs().QueueHelpShown(true);
  EXPECT_EQ(Send(kMenu, 11, 0), 9);
  EXPECT_THAT(host_.Dialogs().EventLog(), ElementsAre("help shown for -none-", "help shown for -none-"));
}

}  // namespace
