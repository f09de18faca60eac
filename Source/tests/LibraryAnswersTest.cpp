// FormwrightLibrary's plugin_main as Planora sees it: the answer to every action, the
// routine's user-data block kept through Planora's word, memory managers that live
// for one call, and the routines bound to their names.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>
#include <vector>

#include "Source/tests/LibraryFixture.h"
#include "planora/contract/Services.h"

namespace {

using standin::InterfaceKind;

TEST_F(FormwrightLibraryTest, EveryLifecycleAndRoutineActionAnswers4) {
  EXPECT_EQ(Call(kInitialise, 1, 0), kDispatched);
  // The eleven routine indices 0 to 10, the index just past them, large and extreme values, and
  // negatives beyond the hooks -3 to -5 are all expected to answer 4.
  for (const int32_t action : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 4096, INT32_MAX, -6, -7, INT32_MIN}) {
    SCOPED_TRACE("action " + std::to_string(action));
    // Every routine call, known index or not, hands the routine its word and so makes its block.
    EXPECT_EQ(Call(action, 1, 1), kDispatched);
  }
  EXPECT_EQ(Call(kTerminate, 0, 0), kDispatched);
}

// Initialise is expected to leave one words block and no user-data block; every routine call after
// it leaves one of each, whatever its index; and terminate leaves neither.
TEST_F(FormwrightLibraryTest, RoutineIndex11RunsNothing) {
  ASSERT_EQ(Call(kInitialise, 1, 0), kDispatched);
  // Clearing the recorder and counting file events here keeps initialisation's service calls and
  // files out of what is checked.
  host_.Recorder().Clear();
  const std::size_t fileEvents = host_.Files().Log().size();

  EXPECT_EQ(Call(11, 1, 1), kDispatched);

  // The set drops repeats, so CallService may be called any number of times, but no other service
  // number may appear.
  std::set<int32_t> servicesCalled;
  for (const standin::RecordedCall& call : host_.Recorder().Calls()) servicesCalled.insert(call.number);
  EXPECT_THAT(servicesCalled, ::testing::ElementsAre(Planora::Services::CallService::kNumber))
      << "only the call's own set-up reaches Planora";
  EXPECT_EQ(host_.Files().Log().size(), fileEvents);
  EXPECT_EQ(Call(kTerminate, 0, 0), kDispatched);
}

// ---- The hooks ---------------------------------------------------------------------------------

constexpr intptr_t kSomeObject = 0x5A5A0;

// The case names call -3 query, -4 acquire and -5 release; nullSlot passes no slot at all, and
// slotBefore and slotAfter are the slot's value before and after the call.
struct HookCase {
  const char* name;
  int32_t action;
  int32_t code;
  bool nullSlot;
  intptr_t slotBefore;
  int32_t answer;
  intptr_t slotAfter;
};

// Makes gtest print the case's name in place of its bytes.
void PrintTo(const HookCase& c, std::ostream* out) { *out << c.name; }

class HookTest : public FormwrightLibraryTest, public ::testing::WithParamInterface<HookCase> {};

// The hooks are called without initialising, so no words block, no user-data block and no
// allocator reference may be left.
TEST_P(HookTest, AnswersAndSetsTheSlot) {
  const HookCase& c = GetParam();
  intptr_t slot = c.slotBefore;
  const auto answer =
      host_.Modules().CallHook(kModule, c.action, c.code, c.nullSlot ? nullptr : &slot, host_.Callback());
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(*answer, c.answer);
  EXPECT_EQ(slot, c.slotAfter);
  ExpectOnlyKeptBlocks(0, 0);
  EXPECT_EQ(host_.Interfaces().LiveReferences(InterfaceKind::kAllocator), 0);
}

// Query answers 0 and leaves the slot alone. Acquire always leaves the slot at 0, answering 15 for
// code 0 and 12 otherwise. Release answers 0 only when the code is nonzero and the slot holds an
// object (ReleaseObject); otherwise it answers 15, and the slot keeps its value either way.
INSTANTIATE_TEST_SUITE_P(Hooks, HookTest,
                         ::testing::Values(HookCase{"QueryAnswersZero", -3, 7, false, kSomeObject, 0, kSomeObject},
                                           HookCase{"QueryWithCodeZero", -3, 0, false, 0, 0, 0},
                                           HookCase{"AcquireCodeZero", -4, 0, false, kSomeObject, 15, 0},
                                           HookCase{"AcquireFindsNothing", -4, 7, false, kSomeObject, 12, 0},
                                           HookCase{"AcquireWithoutSlot", -4, 7, true, 0, 12, 0},
                                           HookCase{"ReleaseEmptySlotCodeZero", -5, 0, false, 0, 15, 0},
                                           HookCase{"ReleaseEmptySlot", -5, 7, false, 0, 15, 0},
                                           HookCase{"ReleaseWithoutSlot", -5, 7, true, 0, 15, 0},
                                           HookCase{"ReleaseObjectCodeZero", -5, 0, false, kSomeObject, 15,
                                                    kSomeObject},
                                           HookCase{"ReleaseObject", -5, 7, false, kSomeObject, 0, kSomeObject}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormwrightLibraryTest, AHookCalledLikeAnyActionLeavesTheLibrarysWordAlone) {
  ASSERT_EQ(Call(kInitialise, 1, 0), kDispatched);
  // Taken after initialising, when the words block exists.
  void** const words = Words();
  for (const int32_t hook : {-3, -4, -5}) {
    // Code 0: acquire and release would clear the slot they were given.
    EXPECT_TRUE(host_.Modules().CallLibrary(kModule, hook, 0, host_.Callback()).has_value());
    EXPECT_EQ(Words(), words) << "hook " << hook;
  }
  EXPECT_EQ(Call(kTerminate, 0, 0), kDispatched);
}

// ---- The routine's user-data block ---------------------------------------------------------------

TEST_F(FormwrightLibraryTest, TheUserDataBlockIsMadeByTheFirstRoutineAndFreedByTerminate) {
  ASSERT_EQ(Call(kInitialise, 1, 0), kDispatched);
  ASSERT_NE(Words(), nullptr);
  EXPECT_EQ(Words()[0], nullptr) << "a fresh word per routine";

  // The first routine call makes the user-data block, and its first int32 starts at zero.
  ASSERT_EQ(Call(1, 1, 1), kDispatched);
  void* const block = Words()[0];
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(*static_cast<int32_t*>(block), 0) << "no seed yet";

  ASSERT_EQ(Call(7, 1, 1), kDispatched);
  EXPECT_EQ(Words()[0], block) << "the block is kept through Planora's word";

  ASSERT_EQ(Call(kTerminate, 0, 0), kDispatched);
  // Terminate clears the library's user-data word and frees exactly one block through
  // IHostAllocator, the routine's block.
  EXPECT_EQ(host_.Modules().Find(kModule)->userData, 0);
  EXPECT_EQ(host_.Memory().FreesThrough(standin::MemoryDoor::kAllocatorInterface), 1);
}

TEST_F(FormwrightLibraryTest, EveryCallMakesAndFreesItsOwnManagers) {
  for (const int32_t action : {kInitialise, 0, 3, kTerminate}) {
    const int32_t queriesBefore = host_.Interfaces().QueriesAnswered(InterfaceKind::kAllocator);
    // Terminate keeps no words block and negative actions keep no user-data block, so the expected
    // counts are (1,0), (1,1), (1,1) and (0,0).
    Call(action, action == kTerminate ? 0 : 1, action >= 0 ? 1 : 0);
    // Two queries per call, and no reference left afterwards.
    EXPECT_EQ(host_.Interfaces().QueriesAnswered(InterfaceKind::kAllocator), queriesBefore + 2)
        << "action " << action << ": one IHostAllocator per manager";
    EXPECT_EQ(host_.Interfaces().LiveReferences(InterfaceKind::kAllocator), 0) << "action " << action;
  }
}

// ---- Routines by name --------------------------------------------------------------------------

TEST_F(FormwrightLibraryTest, EachRoutineNameRunsItsIndexAfterOneInitialisation) {
  // Listed in index order: the name at position i is expected to run routine i.
  const std::vector<std::string> names = {"FW_ResetElements",    "FW_ExportTestScript",  "FW_ShowLayoutProps",
                                          "FW_ExportPLSScript",  "FW_ExportCPPDialog",   "FW_ShowCPPCtrlIDs",
                                          "FW_AutomaticArrange", "FW_AutomaticRenumber", "FW_ConvertOldFW",
                                          "FW_ImportLayout",     "FW_ExportLayout"};
  // Planora's service for calling a library routine by name, looked up by number and cast to its
  // function type.
  const auto callByName = reinterpret_cast<Planora::Services::CallLibraryRoutine::Fn>(
      host_.LookupService(Planora::Services::CallLibraryRoutine::kNumber));
  ASSERT_NE(callByName, nullptr);

  for (const std::string& name : names) {
    // A counted string: the length in the first byte and then the characters, with no terminator,
    // so a name may hold at most 255 characters.
    unsigned char counted[256] = {static_cast<unsigned char>(name.size())};
    name.copy(reinterpret_cast<char*>(counted + 1), name.size());
    Planora::LibraryParameterBlock block{};
    EXPECT_EQ(callByName(counted, &block, -1), 1) << name;
    // After each named call, the words block and the routine's user-data block stay live.
    ExpectOnlyKeptBlocks(1, 1);
  }

  std::vector<int32_t> actions;
  for (const standin::ModuleCall& call : host_.Modules().CallLog()) actions.push_back(call.action);
  // Initialisation appears once, before the first routine, and not again for any later name.
  EXPECT_THAT(actions, ::testing::ElementsAre(kInitialise, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10));

  EXPECT_EQ(Call(kTerminate, 0, 0), kDispatched);
}

}  // namespace
