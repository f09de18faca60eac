// The routine library application: registry, dispatch of Planora's actions, the
// routines' words that Planora keeps between calls, and the argument table.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

#include "PNFC/Host/HostCallback.h"
#include "PNFC/PluginSupport/PNPluginLibraryApp.h"
#include "planora/contract/Services.h"
#include "planora/standin/Host.h"

using namespace PNFC::PluginSupport;

namespace {

// Planora's allocation service as these tests see it: every block, and the order of events.
std::map<void*, uint32_t> gLiveBlocks;
// Tests PNPluginLibraryApp and PNPluginLibraryArgTable against a standin::Host whose
// AllocateMemory and FreeMemory services are TestAllocate and TestFree. Those two keep the live
// blocks, every requested size and every freed block in globals. Dispatch takes an action (-1
// initialise, -2 terminate, others for routines), an argument table and a pointer to the word
// Planora keeps. ScriptedRoutine records what it executed and what user data it received, and
// answers fixed bits. TearDown requires every allocated block to have been freed. The argument
// table tests check the byte layout of a LibraryParameterBlock directly.
std::vector<uint32_t> gAllocatedSizes;
std::vector<void*> gFreedBlocks;

void* PN_CDECL TestAllocate(uint32_t size) {
  // A zero-size request still mallocs one byte, while the recorded size stays 0.
  void* block = std::malloc(size == 0 ? 1 : size);
  gLiveBlocks[block] = size;
  gAllocatedSizes.push_back(size);
  return block;
}

void PN_CDECL TestFree(void* block) {
  gFreedBlocks.push_back(block);
  gLiveBlocks.erase(block);
  std::free(block);
}

class ScriptedRoutine : public PNPluginLibraryRoutine {
 public:
  explicit ScriptedRoutine(int32_t initBits = 0, int32_t termBits = 0, int32_t queryAnswer = 0)
      : initBits_(initBits), termBits_(termBits), queryAnswer_(queryAnswer) {}

  // The bits returned here and by Terminate are ORed into the dispatch answer together with 4.
  int32_t Initialize() override { return initBits_; }
  int32_t Terminate() override { return termBits_; }
  // Each SetUserData call is appended, so the order in which words were handed over can be
  // checked.
  void SetUserData(void* data) override { received.push_back(data); }
  void* GetUserData() override { return handBack; }
  void Execute(int32_t routineIndex, PNPluginLibraryArgTable& arguments) override {
    executed.push_back(routineIndex);
    lastArgument0 = arguments.GetArgument(0).GetShort();
  }
  int32_t Query(int32_t) override {
    ++queries;
    return queryAnswer_;
  }

  std::vector<void*> received;
  std::vector<int32_t> executed;
  void* handBack = nullptr;
  int16_t lastArgument0 = 0;
  int queries = 0;

 private:
  int32_t initBits_, termBits_, queryAnswer_;
};

class PluginLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gLiveBlocks.clear();
    gAllocatedSizes.clear();
    gFreedBlocks.clear();
    host_.SetService(Planora::Services::AllocateMemory::kNumber,
                     reinterpret_cast<void*>(static_cast<Planora::Services::AllocateMemory::Fn>(&TestAllocate)));
    host_.SetService(Planora::Services::FreeMemory::kNumber,
                     reinterpret_cast<void*>(static_cast<Planora::Services::FreeMemory::Fn>(&TestFree)));
    // Points the plugin code at this host so the replaced services are the ones it calls. TearDown
    // clears it again.
    SetHostCallback(host_.Callback());
  }
  void TearDown() override {
    SetHostCallback(nullptr);
    EXPECT_TRUE(gLiveBlocks.empty()) << "a words block was not given back";
  }

  standin::Host host_;
};

TEST_F(PluginLibraryTest, RegistryIgnoresNullAndKeepsAtMost255Routines) {
  PNPluginLibraryApp app;
  ScriptedRoutine routine;
  app.AddRoutine(nullptr);
  EXPECT_EQ(app.RoutineCount(), 0);
  // The same routine is added 256 times and each addition counts until the registry stops at 255.
  // The earlier null was not counted.
  for (int i = 0; i < 256; ++i) app.AddRoutine(&routine);
  EXPECT_EQ(app.RoutineCount(), 255);
}

TEST_F(PluginLibraryTest, WordsLiveFromInitialiseToTerminateAndCarryEachRoutinesData) {
  PNPluginLibraryApp app;
  ScriptedRoutine first(0x10, 0x100), second(0x20, 0x200);
  app.AddRoutine(&first);
  app.AddRoutine(&second);
  intptr_t planorasWord = 0;
  PNPluginLibraryArgTable table;

  // 0x10 | 0x20 | 4 is 0x34. One block of two pointers, a word per routine, is allocated and
  // zero-filled, and its address goes into Planora's word.
  EXPECT_EQ(app.Dispatch(-1, &table, &planorasWord), 0x10 | 0x20 | 4);
  ASSERT_EQ(gAllocatedSizes, (std::vector<uint32_t>{2 * sizeof(void*)}));
  auto* words = reinterpret_cast<void**>(planorasWord);
  ASSERT_NE(words, nullptr);
  EXPECT_EQ(words[0], nullptr);
  EXPECT_EQ(words[1], nullptr);

  int seed = 0;
  first.handBack = &seed;
  table.GetArgument(0).SetShort(3);
  // Action 1 reaches first with routine index 1. Afterwards first's GetUserData value is stored in
  // words[0], and words[1] is untouched.
  EXPECT_EQ(app.Dispatch(1, &table, &planorasWord), 4);
  EXPECT_EQ(first.executed, std::vector<int32_t>{1});
  EXPECT_EQ(first.lastArgument0, 3);
  EXPECT_EQ(words[0], &seed);
  EXPECT_EQ(words[1], nullptr);

  // The next call hands the kept word back before the routine runs.
  EXPECT_EQ(app.Dispatch(0, &table, &planorasWord), 4);
  EXPECT_EQ(first.received, (std::vector<void*>{nullptr, &seed}));

  // Terminate ORs both Terminate bits with 4, frees the words block once and zeroes Planora's
  // word.
  EXPECT_EQ(app.Dispatch(-2, &table, &planorasWord), 0x100 | 0x200 | 4);
  EXPECT_EQ(gFreedBlocks, std::vector<void*>{words});
  EXPECT_EQ(planorasWord, 0);
}

TEST_F(PluginLibraryTest, InitialiseWithNoRoutinesStillMakesAnEmptyBlock) {
  PNPluginLibraryApp app;
  intptr_t planorasWord = 0;
  // A null table is accepted, and even with no routines a zero-size block is allocated and then
  // freed.
  EXPECT_EQ(app.Dispatch(-1, nullptr, &planorasWord), 4);
  EXPECT_EQ(gAllocatedSizes, std::vector<uint32_t>{0});
  EXPECT_NE(planorasWord, 0);
  app.Dispatch(-2, nullptr, &planorasWord);
  EXPECT_EQ(planorasWord, 0);
}

TEST_F(PluginLibraryTest, NegativeActionsBeyondTerminateRunNothingAndKeepTheWord) {
  PNPluginLibraryApp app;
  ScriptedRoutine routine(1, 2);
  app.AddRoutine(&routine);
  PNPluginLibraryArgTable table;
  intptr_t planorasWord = 0x1234;
  // Actions below -2 answer 4, keep the word and call no routine at all.
  for (int32_t action : {-6, -7, -1000}) {
    EXPECT_EQ(app.Dispatch(action, &table, &planorasWord), 4) << action;
    EXPECT_EQ(planorasWord, 0x1234);
  }
  EXPECT_TRUE(routine.executed.empty());
  EXPECT_TRUE(routine.received.empty());
}

TEST_F(PluginLibraryTest, WithoutPlanorasMemoryRoutinesGetNoWordAndNothingIsStoredBack) {
  // Without an allocation service no block is made: the word stays 0, the routine receives nullptr
  // and its handBack is not stored.
  host_.RemoveService(Planora::Services::AllocateMemory::kNumber);
  PNPluginLibraryApp app;
  ScriptedRoutine routine;
  int kept = 0;
  routine.handBack = &kept;
  app.AddRoutine(&routine);
  PNPluginLibraryArgTable table;
  intptr_t planorasWord = 0;

  EXPECT_EQ(app.Dispatch(-1, &table, &planorasWord), 4);
  EXPECT_EQ(planorasWord, 0);
  app.Dispatch(5, &table, &planorasWord);
  EXPECT_EQ(routine.received, std::vector<void*>{nullptr});
  EXPECT_EQ(planorasWord, 0);
  app.Dispatch(-2, &table, &planorasWord);
  EXPECT_TRUE(gFreedBlocks.empty()) << "no block was made, so none may be freed";
}

TEST_F(PluginLibraryTest, QueryStopsAtTheFirstRoutineThatAnswers) {
  PNPluginLibraryApp app;
  ScriptedRoutine silent(0, 0, 0), answering(0, 0, 7), later(0, 0, 9);
  app.AddRoutine(&silent);
  app.AddRoutine(&answering);
  app.AddRoutine(&later);
  // Routines are asked in order until one answers nonzero. Here the second answers 7, and the
  // third is never asked.
  EXPECT_EQ(app.DispatchQuery(3), 7);
  EXPECT_EQ(silent.queries, 1);
  EXPECT_EQ(answering.queries, 1);
  EXPECT_EQ(later.queries, 0);
}

TEST(PluginLibraryArgTable, CellsSitWherePlanoraPutsThem) {
  Planora::LibraryParameterBlock block;
  std::memset(&block, 0, sizeof block);
  auto* bytes = reinterpret_cast<unsigned char*>(&block);
  PNPluginLibraryArgTable table(&block);
  EXPECT_EQ(table.GetParameterBlock(), &block);
  for (int i = 0; i < 10; ++i) {
    // Argument i starts at byte 258 * i with a two-byte kind, followed by its value. Bytes i + 1
    // and 0x80 read low byte first, so i = 0 gives 0x8001.
    bytes[258 * i + 2] = static_cast<unsigned char>(i + 1);
    bytes[258 * i + 3] = 0x80;
    EXPECT_EQ(table.GetArgument(i).GetShort(), static_cast<int16_t>(0x8000 | (i + 1))) << i;
  }
  // The result cell follows the ten arguments at byte 2580 (10 * 258). SetShort writes kind 1
  // there and the value low byte first.
  table.GetResult().SetShort(0x0102);
  EXPECT_EQ(bytes[2580], 1);  // kind, low byte
  EXPECT_EQ(bytes[2582], 0x02);
  EXPECT_EQ(bytes[2583], 0x01);
}

TEST(PluginLibraryArgTable, SetShortKeepsKindTwoAndOtherwiseMakesKindOne) {
  struct Case {
    int16_t kindBefore, kindAfter;
  };
  // SetShort turns kind 0 into 1, keeps 1, and leaves kind 2 unchanged.
  for (const Case c : {Case{0, 1}, Case{1, 1}, Case{2, 2}}) {
    Planora::LibraryParameterBlock block;
    std::memset(&block, 0, sizeof block);
    block.arguments[4].kind = c.kindBefore;
    PNPluginLibraryArgTable table(&block);
    table.GetArgument(4).SetShort(-2);
    EXPECT_EQ(block.arguments[4].kind, c.kindAfter) << c.kindBefore;
    EXPECT_EQ(table.GetArgument(4).GetShort(), -2);
  }
}

TEST(PluginLibraryArgTable, ACallersOwnTableReadsZeroEverywhere) {
  // A default-constructed table has a block of its own, which must be all zero bytes.
  PNPluginLibraryArgTable table;
  const auto* bytes = reinterpret_cast<const unsigned char*>(table.GetParameterBlock());
  for (size_t i = 0; i < sizeof(Planora::LibraryParameterBlock); ++i) ASSERT_EQ(bytes[i], 0) << "byte " << i;
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(table.GetArgument(i).GetKind(), 0);
    EXPECT_EQ(table.GetArgument(i).GetShort(), 0);
  }
  // An index outside the ten cells reaches no cell.
  table.GetArgument(10).SetShort(5);
  EXPECT_EQ(table.GetArgument(10).GetShort(), 0);
  EXPECT_EQ(table.GetResult().GetShort(), 0);
}

}  // namespace
