// The tool's message protocol, message after message as Planora sends them: what each
// answers, and that after each the interface references are all released and Planora's
// memory holds exactly what the tool keeps (its block and its record from message 1 to
// message 2, and the storage of its picks once it has one).

#include "modules/renumber/tests/RenumberToolFixture.h"

#include "planora/contract/ToolServices.h"

namespace {

namespace Message = Planora::ToolMessage;
using standin::MemoryDoor;

struct ProtocolRow {
  const char* step;
  int32_t message;
  intptr_t argument1;
  intptr_t argument2;
  int32_t answer;
  std::size_t allocatorBlocks;  // the tool's block and record
  std::size_t serviceBlocks;    // the storage of the picks
};

std::size_t LiveThrough(const standin::AllocationLedger& ledger, MemoryDoor door) {
  std::size_t count = 0;
  for (const auto& [block, live] : ledger.LiveBlocks()) count += live.door == door ? 1 : 0;
  return count;
}

TEST_F(RenumberToolTest, EveryMessageAnswersAsTabledWithReferencesAndMemoryBalanced) {
  host_.Tool().SetAnswer(649, 31);
  const ProtocolRow rows[] = {
      {"a click before the tool is initialised", 100, 0, 0, 0, 0, 0},
      {"initialise", 1, 0, 0, 1, 2, 0},
      {"set up a fresh mode bar", 3, 0, 0, 1, 2, 0},
      {"choose click mode", 7, 1, 2, 1, 2, 0},
      {"cursor over nothing", 5, 0, 0, 147, 2, 0},
      {"click on nothing", 100, 0, 0, 1, 2, 1},
      {"draw", 103, 0, 0, 1, 2, 1},
      {"status in click mode", 105, 0, 0, 31, 2, 1},
      {"undo the click", 106, 0, 0, 1, 2, 1},
      {"complete without picks", 104, 0, 0, 1, 2, 1},
      {"save the mode bar", 4, 1, 0, 1, 2, 1},
      {"message 102", 102, 0, 0, 8, 2, 1},
      {"help", 115, 0, 0, 10, 2, 1},
      {"properties", 108, 7, 0, 1, 2, 1},
      {"message 113 without a record", 113, 0, 0, 1, 2, 1},
      {"message 107", 107, 0, 0, 1, 2, 1},
      {"message 116", 116, 0, 0, 1, 2, 1},
      {"an unassigned message", 6, 0, 0, 0, 2, 1},
      {"a message beyond the last", 117, 0, 0, 0, 2, 1},
      {"terminate", 2, 0, 0, 1, 0, 0},
      {"the cursor after termination", 5, 0, 0, 0, 0, 0},
  };
  standin::LoadedModule& tool = *host_.Modules().Find(kTool);
  for (const ProtocolRow& row : rows) {
    SCOPED_TRACE(row.step);
    if (row.message == Message::kModeBarEvent) host_.Tool().Group(1)->mode = static_cast<int32_t>(row.argument2);
    EXPECT_EQ(Send(row.message, row.argument1, row.argument2), row.answer);
    EXPECT_THAT(host_.Interfaces().Problems(), ::testing::IsEmpty());
    EXPECT_THAT(host_.Memory().Errors(), ::testing::IsEmpty());
    EXPECT_EQ(LiveThrough(host_.Memory(), MemoryDoor::kAllocatorInterface), row.allocatorBlocks);
    EXPECT_EQ(LiveThrough(host_.Memory(), MemoryDoor::kAllocateService), row.serviceBlocks);
    EXPECT_EQ(tool.userData != 0, row.allocatorBlocks != 0);
  }
  // Help goes to Planora's one help service, whichever kind of module asks.
  EXPECT_THAT(host_.Dialogs().EventLog(), ::testing::Contains("help shown for -none-"));
}

TEST_F(RenumberToolTest, AFreshBarShowsTheAutomaticModeWithNextIdFour) {
  Select();
  EXPECT_EQ(ModeBar(), "mode 1/2, 13002, 13003, 12003 disabled, 12002");
  EXPECT_EQ(Message(), "Automatic renumbering: press Return to number the layout from ID 4.");
  EXPECT_EQ(Send(Message::kCursor), 103);
  EXPECT_EQ(Send(Message::kDraw), 1);
  EXPECT_THAT(host_.Tool().Feedback(), ::testing::ElementsAre("service 650"));
}

// Planora saves the mode when it takes the bar down and hands it back when it rebuilds it.
TEST_F(RenumberToolTest, ARestoredBarComesBackInTheSavedMode) {
  Select();
  ChooseMode(RenumberToolData::kModeClick);
  EXPECT_EQ(Send(Message::kSaveModeBar, 1), 1);
  EXPECT_EQ(Data().mode, RenumberToolData::kModeClick);

  host_.Tool().ModeBar().clear();
  host_.Recorder().Clear();
  EXPECT_EQ(Send(Message::kSetUpModeBar, 1), 1);
  EXPECT_EQ(ModeBar(), "mode 2/2, 13002, 13003, 12003, 12002");
  EXPECT_EQ(Message(), "Click the controls in their new order. Next ID: 4");
  EXPECT_EQ(CallsOf(39), 0u) << "a restored bar keeps the states Planora gives it";
}

// An initialise while the tool still holds its block would orphan the old data: the
// old tool is ended first, and the new one starts afresh.
TEST_F(RenumberToolTest, ASecondInitialiseEndsTheOldToolInsteadOfLeakingIt) {
  Select();
  Press(CFWRenumbererToolApp::kItemNextId);
  EXPECT_EQ(Data().nextId, 5);
  EXPECT_EQ(Send(Message::kInitialise), 1);
  EXPECT_EQ(Data().nextId, 4);
  EXPECT_EQ(LiveThrough(host_.Memory(), MemoryDoor::kAllocatorInterface), 2u);
}

// The memory managers fall back to the run-time heap: the block and the record come from there.
TEST_F(RenumberToolTest, WithoutPlanorasAllocatorTheToolStillWorksOnTheRunTimeHeap) {
  host_.Interfaces().Refuse(Planora::IID_IHostAllocator);
  Select();
  EXPECT_EQ(Message(), "Automatic renumbering: press Return to number the layout from ID 4.");
  EXPECT_EQ(Send(Message::kTerminate), 1);
  EXPECT_EQ(host_.Modules().Find(kTool)->userData, 0);
}

}  // namespace
