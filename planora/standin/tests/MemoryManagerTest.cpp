// The framework's memory managers over the stand-in's allocator: where blocks come
// from, that each goes back to the allocator that made it, and the references held.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PNFC/MemoryManager/MManager.h"
#include "PNFC/Strings/TXString.h"
#include "planora/standin/tests/FrameworkFixture.h"
#include "planora/standin/tests/ProbeFixture.h"

namespace {

using PNFC::MemoryManager::IAllocationTracker;
using PNFC::MemoryManager::IAllocationTrackerOps;
using PNFC::MemoryManager::MManager;
using standin::InterfaceKind;
using standin::MemoryDoor;

// ---- An allocation tracker that writes down what it is told ------------------------

struct TrackedEvent {
  // Which callback wrote the event: OnFree leaves size, sourceFile and line at 0 or empty, so only
  // "allocate" events carry a size and a source tag.
  std::string what;  // "allocate" or "free"
  int32_t kind;
  void* block;
  uint32_t size;
  std::string sourceFile;
  int32_t line;
};

// Of turns the face pointer back into the whole tracker by a cast, which works only while face
// stays the first member. Moving it would make every callback write into the wrong memory.
struct RecordingTracker {
  IAllocationTracker face;
  std::vector<TrackedEvent> events;
  int32_t releases = 0;

  // The manager calls back with the IAllocationTracker* it was given, so this cast is how each
  // static callback finds its own tracker's events and release count.
  static RecordingTracker& Of(IAllocationTracker* self) { return *reinterpret_cast<RecordingTracker*>(self); }

  // Counts the releases; the tests expect exactly 1 once the manager that held the tracker has
  // ended.
  static int32_t PN_STDCALL Release(IAllocationTracker* self) { return ++Of(self).releases; }
  static void PN_STDCALL OnAllocate(IAllocationTracker* self, int32_t kind, void* block, uint32_t size,
                                    const TXString& sourceFile, int32_t line) {
    // GetText is copied into a std::string so the event keeps the tag after the caller's TXString
    // is gone.
    Of(self).events.push_back({"allocate", kind, block, size, sourceFile.GetText(), line});
  }
  static void PN_STDCALL OnFree(IAllocationTracker* self, int32_t kind, void* block) {
    Of(self).events.push_back({"free", kind, block, 0, "", 0});
  }

  // Only the release, allocate and free slots are filled; the other six are null, so a manager
  // calling any of them on these trackers would call through a null pointer.
  static inline const IAllocationTrackerOps kOps = {nullptr, nullptr, &Release, &OnAllocate, &OnFree,
                                                    nullptr, nullptr, nullptr,  nullptr};
  // Every tracker shares the one static ops table and differs only by the address of its face.
  RecordingTracker() : face{&kOps} {}
};

// ---- The manager in the test's own copy of the framework ------------------------------

class MManagerTest : public FrameworkTest {
 protected:
  // Ends any global managers a test installed before the ledgers are read, so their allocator
  // references and blocks do not show up as leaks; the base TearDown runs last.
  void TearDown() override {
    PNFC::MemoryManager::ReplaceMManagers(nullptr, nullptr);
    EXPECT_THAT(host_.LedgerProblems(), ::testing::IsEmpty());
    FrameworkTest::TearDown();
  }
};

// The inner scope ends the manager before the last three checks, so the allocator free and the
// trackers' release are checked after its destructor.
TEST_F(MManagerTest, BlocksComeFromTheHostAllocatorWithTheirSourceTag) {
  RecordingTracker tracker;
  RecordingTracker fallback;
  {
    MManager manager;
    ASSERT_TRUE(manager.UsesHostAllocator());
    // The first tracker hears about host-allocator blocks and the second about runtime-heap
    // blocks, as this test and the next show between them.
    manager.AttachTrackers(&tracker.face, &fallback.face);

    void* block = manager.Allocate(12, "LayerTraverser", 51);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(host_.Memory().LiveBlocks().size(), 1u);
    EXPECT_EQ(host_.Memory().AllocationsThrough(MemoryDoor::kAllocatorInterface), 1);
    manager.Free(block);
    // Freeing null adds no event: the tracker still holds exactly two.
    manager.Free(nullptr);

    ASSERT_EQ(tracker.events.size(), 2u);
    EXPECT_EQ(tracker.events[0].what, "allocate");
    EXPECT_EQ(tracker.events[0].kind, PNFC::MemoryManager::kTrackedHostMemory);
    EXPECT_EQ(tracker.events[0].block, block);
    EXPECT_EQ(tracker.events[0].size, 12u);
    EXPECT_EQ(tracker.events[0].sourceFile, "LayerTraverser");
    EXPECT_EQ(tracker.events[0].line, 51);
    EXPECT_EQ(tracker.events[1].what, "free");
    EXPECT_EQ(tracker.events[1].block, block);
    EXPECT_THAT(fallback.events, ::testing::IsEmpty());
  }
  EXPECT_EQ(host_.Memory().FreesThrough(MemoryDoor::kAllocatorInterface), 1);
  EXPECT_EQ(tracker.releases, 1) << "the manager gives its trackers back when it ends";
  EXPECT_EQ(fallback.releases, 1);
}

TEST_F(MManagerTest, WithoutTheAllocatorBlocksComeFromTheRuntimeHeap) {
  // Refused before the manager is built, because the manager settles at construction whether it
  // uses the host allocator.
  host_.Interfaces().Refuse(Planora::IID_IHostAllocator);
  RecordingTracker tracker;
  RecordingTracker fallback;
  MManager manager;
  EXPECT_FALSE(manager.UsesHostAllocator());
  manager.AttachTrackers(&tracker.face, &fallback.face);

  void* block = manager.Allocate(20, "ControlFactory", 33);
  ASSERT_NE(block, nullptr);
  manager.Free(block);

  EXPECT_EQ(host_.Memory().AllocationsThrough(MemoryDoor::kAllocatorInterface), 0);
  EXPECT_THAT(tracker.events, ::testing::IsEmpty());
  // Runtime-heap blocks go to the fallback tracker, tagged kTrackedRuntimeHeap, with the same
  // source tag as a host block.
  ASSERT_EQ(fallback.events.size(), 2u);
  EXPECT_EQ(fallback.events[0].kind, PNFC::MemoryManager::kTrackedRuntimeHeap);
  EXPECT_EQ(fallback.events[0].sourceFile, "ControlFactory");
  EXPECT_EQ(fallback.events[1].block, block);
}

TEST_F(MManagerTest, ARefusedAllocationReturnsNull) {
  MManager manager;
  // Only the next allocation is refused: the first Allocate gets null and the second succeeds.
  host_.Memory().FailNextAllocations(1);
  EXPECT_EQ(manager.Allocate(8, "FormwrightRoutines", 105), nullptr);
  void* block = manager.Allocate(8, "FormwrightRoutines", 105);
  EXPECT_NE(block, nullptr);
  manager.Free(block);
}

TEST_F(MManagerTest, EachManagerHoldsOneAllocatorReferenceUntilItEnds) {
  // Even with null out-pointers two managers are made, one allocator reference each, so the count
  // becomes 2.
  PNFC::MemoryManager::CreateMManagers(nullptr, nullptr);
  EXPECT_EQ(host_.Interfaces().LiveReferences(InterfaceKind::kAllocator), 2);

  MManager* outerPrimary = nullptr;
  MManager* outerSecondary = nullptr;
  PNFC::MemoryManager::CreateMManagers(&outerPrimary, &outerSecondary);
  // The pair handed back adds two more references: 4 in all.
  EXPECT_EQ(host_.Interfaces().LiveReferences(InterfaceKind::kAllocator), 4);

  // Replacing ends the two installed managers (4 to 2) and makes the outer pair the globals.
  PNFC::MemoryManager::ReplaceMManagers(outerPrimary, outerSecondary);
  EXPECT_EQ(host_.Interfaces().LiveReferences(InterfaceKind::kAllocator), 2);
  EXPECT_EQ(PNFC::MemoryManager::gPrimaryMManager, outerPrimary);

  // Replacing with null ends the outer pair too, leaving no reference.
  PNFC::MemoryManager::ReplaceMManagers(nullptr, nullptr);
  EXPECT_EQ(host_.Interfaces().LiveReferences(InterfaceKind::kAllocator), 0);
}

// A block that outlives its call is freed by a later call's manager, which may have
// found the allocator when the first did not, or the reverse.
TEST_F(MManagerTest, RuntimeHeapBlockFreedByAManagerWithTheAllocatorGoesBackToTheHeap) {
  host_.Interfaces().Refuse(Planora::IID_IHostAllocator);
  void* block = nullptr;
  {
    MManager maker;
    block = maker.Allocate(4, "FormwrightRoutines", 105);
  }
  // Accepted again before freer is built, so freer has the allocator and must still send the heap
  // block back to the heap.
  host_.Interfaces().Accept(Planora::IID_IHostAllocator);
  MManager freer;
  ASSERT_TRUE(freer.UsesHostAllocator());
  freer.Free(block);
  // No free went through the allocator, and the allocator logged no error about a foreign block.
  EXPECT_EQ(host_.Memory().FreesThrough(MemoryDoor::kAllocatorInterface), 0);
  EXPECT_THAT(host_.Memory().Errors(), ::testing::IsEmpty());
}

TEST_F(MManagerTest, HostBlockFreedByAManagerWithoutTheAllocatorGoesBackToTheHost) {
  void* block = nullptr;
  {
    MManager maker;
    block = maker.Allocate(4, "FormwrightRoutines", 105);
  }
  // Refused only while freer is built, so freer has no allocator of its own; accepting again
  // afterwards lets it reach one for this host block.
  host_.Interfaces().Refuse(Planora::IID_IHostAllocator);
  MManager freer;
  ASSERT_FALSE(freer.UsesHostAllocator());
  host_.Interfaces().Accept(Planora::IID_IHostAllocator);
  freer.Free(block);
  // The host block went back through the allocator interface although freer never had the
  // allocator.
  EXPECT_EQ(host_.Memory().FreesThrough(MemoryDoor::kAllocatorInterface), 1);
  EXPECT_TRUE(host_.Memory().LiveBlocks().empty());
}

TEST_F(MManagerTest, HostBlockStaysAllocatedWhileNoAllocatorIsToBeHad) {
  MManager maker;
  // A host block, since the allocator is still accepted when maker allocates.
  void* block = maker.Allocate(4, "MainEntry_Tool", 59);
  host_.Interfaces().Refuse(Planora::IID_IHostAllocator);
  {
    MManager freer;
    freer.Free(block);
  }
  // While no allocator can be had the free leaves the block live rather than passing it to the
  // runtime heap.
  EXPECT_EQ(host_.Memory().LiveBlocks().size(), 1u) << "never handed to the runtime heap";
  EXPECT_EQ(host_.Memory().FreesThrough(MemoryDoor::kAllocatorInterface), 0);
  // maker still holds the allocator, so this returns the block and keeps the TearDown ledgers
  // balanced.
  maker.Free(block);
}

// ---- The managers inside a loaded module ------------------------------------------------

TEST_F(ProbeTest, ModuleMemoryGoesThroughBothDoorsAndComesBack) {
  // Zero-filled; the probe writes its MemoryReport into block.result, read back through ReadCell.
  Planora::LibraryParameterBlock block{};
  ASSERT_EQ(CallProbe(probe::kActionMemory, &block), probe::kAnswerDone);
  const auto report = probe::ReadCell<probe::MemoryReport>(block.result);
  EXPECT_EQ(report.managerUsesHostAllocator, 1);
  EXPECT_EQ(report.managerBlockMade, 1);
  EXPECT_EQ(report.serviceBlockMade, 1);
  EXPECT_EQ(host_.Memory().AllocationsThrough(MemoryDoor::kAllocatorInterface), 1);
  EXPECT_EQ(host_.Memory().FreesThrough(MemoryDoor::kAllocatorInterface), 1);

  const auto allocations = host_.Recorder().CallsOf(Planora::Services::AllocateMemory::kNumber);
  const auto frees = host_.Recorder().CallsOf(Planora::Services::FreeMemory::kNumber);
  ASSERT_EQ(allocations.size(), 1u);
  ASSERT_EQ(frees.size(), 1u);
  // The service allocation the probe made asked for 40 bytes, its only recorded argument.
  EXPECT_EQ(allocations[0].arguments, std::vector<standin::RecordedValue>{int64_t{40}});
  EXPECT_EQ(host_.Interfaces().LiveReferences(InterfaceKind::kAllocator), 0);
}

TEST_F(ProbeTest, ModuleSeesARefusedAllocationAsNull) {
  // A single refusal: the report shows it reached the manager's block, not the service's.
  host_.Memory().FailNextAllocations(1);
  Planora::LibraryParameterBlock block{};
  ASSERT_EQ(CallProbe(probe::kActionMemory, &block), probe::kAnswerDone);
  const auto report = probe::ReadCell<probe::MemoryReport>(block.result);
  EXPECT_EQ(report.managerBlockMade, 0);
  EXPECT_EQ(report.serviceBlockMade, 1);
  EXPECT_EQ(host_.Memory().RefusedAllocations(), 1);
}

struct KeptBlockCase {
  const char* name;
  bool allocatorAtInitialise;
  bool allocatorAtTerminate;
  // 1 only when the user data block came from the host allocator at initialise; heap blocks go
  // back without the allocator.
  int32_t expectedHostFrees;
};

// Makes gtest show the case name instead of raw bytes in failure messages.
void PrintTo(const KeptBlockCase& c, std::ostream* out) { *out << c.name; }

class KeptBlockTest : public ProbeTest, public ::testing::WithParamInterface<KeptBlockCase> {};

TEST_P(KeptBlockTest, TheUserDataBlockGoesBackToWhereItCameFrom) {
  const KeptBlockCase& c = GetParam();
  // Refused before initialise so the user data block the probe keeps is made on the runtime heap.
  if (!c.allocatorAtInitialise) host_.Interfaces().Refuse(Planora::IID_IHostAllocator);
  ASSERT_EQ(CallProbe(probe::kActionInitialise), probe::kAnswerDone);
  EXPECT_NE(host_.Modules().Find(probe::kModuleName)->userData, 0);

  // The allocator state at terminate is set apart from initialise, so a block can be freed by a
  // manager that found the allocator when its maker did not.
  if (c.allocatorAtTerminate)
    host_.Interfaces().Accept(Planora::IID_IHostAllocator);
  else
    host_.Interfaces().Refuse(Planora::IID_IHostAllocator);
  ASSERT_EQ(CallProbe(probe::kActionTerminate), probe::kAnswerDone);

  // Terminate frees the kept block and clears userData.
  EXPECT_EQ(host_.Modules().Find(probe::kModuleName)->userData, 0);
  EXPECT_EQ(host_.Memory().FreesThrough(MemoryDoor::kAllocatorInterface), c.expectedHostFrees);
  EXPECT_THAT(host_.Memory().Errors(), ::testing::IsEmpty());
}

// The lambda turns each case's name into the test name's suffix.
INSTANTIATE_TEST_SUITE_P(Doors, KeptBlockTest,
                         ::testing::Values(KeptBlockCase{"HostToHost", true, true, 1},
                                           KeptBlockCase{"HeapToManagerWithAllocator", false, true, 0},
                                           KeptBlockCase{"HeapToHeap", false, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
