// The allocation ledger: frees Planora would not survive are recorded, never fatal.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "planora/contract/Services.h"
#include "planora/standin/Host.h"
#include "planora/standin/tests/CaseNames.h"

namespace {

using standin::AllocationLedger;
using standin::MemoryDoor;
using standin::MemoryError;
using ::testing::IsEmpty;

// act drives a fresh ledger into exactly one bad free and answers the address the recorded error
// should carry.
struct BadFreeCase {
  std::string name;
  std::function<const void*(AllocationLedger&)> act;  // answers the block the error is about
  MemoryError::Kind expected;
};

void PrintTo(const BadFreeCase& c, std::ostream* out) { *out << c.name; }

class BadFreeTest : public ::testing::TestWithParam<BadFreeCase> {};

// For every kind the ledger records one error about that block, and no block stays live. Even the
// wrong-door block is taken out, so Problems holds only the error itself.
TEST_P(BadFreeTest, IsRecordedAndTheLedgerGoesOn) {
  AllocationLedger ledger;
  const void* block = GetParam().act(ledger);
  ASSERT_EQ(ledger.Errors().size(), 1u);
  EXPECT_EQ(ledger.Errors()[0].kind, GetParam().expected);
  EXPECT_EQ(ledger.Errors()[0].block, block);
  EXPECT_TRUE(ledger.LiveBlocks().empty());
  EXPECT_EQ(ledger.Problems().size(), 1u);
}

// A static object the ledger never allocated, so freeing its address can only be an unknown
// pointer.
int gNotFromTheLedger = 0;

INSTANTIATE_TEST_SUITE_P(Kinds, BadFreeTest,
                         ::testing::Values(BadFreeCase{"DoubleFree",
                                                       [](AllocationLedger& ledger) {
                                                         void* block =
                                                             ledger.Allocate(16, MemoryDoor::kAllocateService);
                                                         ledger.Free(block, MemoryDoor::kAllocateService);
                                                         // The first free is valid. The second, of the same
                                                         // address with nothing allocated in between, is the
                                                         // double free.
                                                         ledger.Free(block, MemoryDoor::kAllocateService);
                                                         return block;
                                                       },
                                                       MemoryError::Kind::kDoubleFree},
                                           BadFreeCase{"UnknownPointer",
                                                       [](AllocationLedger& ledger) {
                                                         ledger.Free(&gNotFromTheLedger,
                                                                     MemoryDoor::kAllocatorInterface);
                                                         return static_cast<const void*>(&gNotFromTheLedger);
                                                       },
                                                       MemoryError::Kind::kUnknownPointer},
                                           BadFreeCase{"WrongDoor",
                                                       [](AllocationLedger& ledger) {
                                                         void* block =
                                                             ledger.Allocate(16, MemoryDoor::kAllocatorInterface);
                                                         // Allocated through the allocator interface but
                                                         // freed through the allocate service, so the doors
                                                         // differ.
                                                         ledger.Free(block, MemoryDoor::kAllocateService);
                                                         return block;
                                                       },
                                                       MemoryError::Kind::kWrongDoor}),
                         [](const auto& info) { return info.param.name; });

TEST(AllocationLedger, KnowsEveryLiveBlockWithItsSizeAndDoor) {
  AllocationLedger ledger;
  void* a = ledger.Allocate(8, MemoryDoor::kAllocateService);
  // A zero size still answers a distinct, non-null block, which the ledger tracks like any other.
  void* b = ledger.Allocate(0, MemoryDoor::kAllocatorInterface);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr) << "a zero size still gets a block of its own";
  ASSERT_EQ(ledger.LiveBlocks().size(), 2u);
  EXPECT_EQ(ledger.LiveBlocks().at(a).size, 8u);
  EXPECT_EQ(ledger.LiveBlocks().at(b).door, MemoryDoor::kAllocatorInterface);
  // Problems counts each live block too, here 2, so a test ending with blocks still allocated
  // fails its ledger check.
  EXPECT_EQ(ledger.Problems().size(), 2u) << "live blocks are problems when the ledger is checked";

  // Freeing null is accepted without an error.
  ledger.Free(nullptr, MemoryDoor::kAllocateService);
  ledger.Free(a, MemoryDoor::kAllocateService);
  ledger.Free(b, MemoryDoor::kAllocatorInterface);
  EXPECT_THAT(ledger.Problems(), IsEmpty());
}

// A long run must not keep every address it ever freed: only the latest 65,536 frees
// are told apart as double frees, an older one is still an error.
TEST(AllocationLedger, ADoubleFreeLongAfterTheFirstIsStillAnError) {
  // 1 << 16 is 65,536, exactly the number of frees the ledger remembers.
  constexpr std::size_t kLaterFrees = std::size_t{1} << 16;
  AllocationLedger ledger;
  void* early = ledger.Allocate(8, MemoryDoor::kAllocateService);
  std::vector<void*> later;
  for (std::size_t i = 0; i < kLaterFrees; ++i) later.push_back(ledger.Allocate(8, MemoryDoor::kAllocateService));
  // early is freed first, so the 65,536 frees after it push its address out of the remembered
  // window.
  ledger.Free(early, MemoryDoor::kAllocateService);
  for (void* block : later) ledger.Free(block, MemoryDoor::kAllocateService);

  // later.back() is the newest free, still in the window, so this is recorded as a double free.
  ledger.Free(later.back(), MemoryDoor::kAllocateService);
  // early's address was forgotten, so its second free is recorded as an unknown pointer. Errors
  // keep the order they happened in.
  ledger.Free(early, MemoryDoor::kAllocateService);
  ASSERT_EQ(ledger.Errors().size(), 2u);
  EXPECT_EQ(ledger.Errors()[0].kind, MemoryError::Kind::kDoubleFree);
  EXPECT_EQ(ledger.Errors()[1].kind, MemoryError::Kind::kUnknownPointer) << "forgotten, but not let through";
}

TEST(AllocationLedger, FailsExactlyTheNextAllocationsAsked) {
  AllocationLedger ledger;
  // The next two allocations answer null whatever the door. The third succeeds, and
  // RefusedAllocations counts only the two refused.
  ledger.FailNextAllocations(2);
  EXPECT_EQ(ledger.Allocate(4, MemoryDoor::kAllocateService), nullptr);
  EXPECT_EQ(ledger.Allocate(4, MemoryDoor::kAllocatorInterface), nullptr);
  void* block = ledger.Allocate(4, MemoryDoor::kAllocateService);
  EXPECT_NE(block, nullptr);
  EXPECT_EQ(ledger.RefusedAllocations(), 2);
  // Freed so the ledger ends balanced.
  ledger.Free(block, MemoryDoor::kAllocateService);
}

TEST(AllocationLedger, AnAddressHandedOutAgainIsNoLongerADoubleFree) {
  AllocationLedger ledger;
  // malloc is free to hand the same address out again; until then a second free is a double free.
  for (int round = 0; round < 8; ++round) {
    // Each block is freed before the next allocation, so the same address may come back. Once it
    // is handed out again, freeing it is valid, and eight rounds leave no errors.
    void* block = ledger.Allocate(32, MemoryDoor::kAllocateService);
    ledger.Free(block, MemoryDoor::kAllocateService);
  }
  EXPECT_THAT(ledger.Errors(), IsEmpty());
}

// ---- The host's own services --------------------------------------------------------

template <class Service>
typename Service::Fn ServiceOf(standin::Host& host) {
  // Looks the service up by its number and casts it to the function type the contract declares for
  // it. The call is only right if Service::Fn matches what the host registered under kNumber.
  return reinterpret_cast<typename Service::Fn>(host.LookupService(Service::kNumber));
}

TEST(HostServices, MemoryServicesGoThroughTheLedgerAndAreRecorded) {
  standin::Host host;
  // Recording starts here, so the three memory calls below make up the whole log.
  host.Recorder().Start();
  auto allocate = ServiceOf<Planora::Services::AllocateMemory>(host);
  auto release = ServiceOf<Planora::Services::FreeMemory>(host);
  void* block = allocate(24);
  ASSERT_NE(block, nullptr);
  // A block from the allocate service is filed under kAllocateService, the door the free below
  // must match.
  EXPECT_EQ(host.Memory().LiveBlocks().at(block).door, MemoryDoor::kAllocateService);
  release(block);
  release(nullptr);
  EXPECT_THAT(host.LedgerProblems(), IsEmpty());

  const auto& calls = host.Recorder().Calls();
  // Three calls: the allocation, the free of the block and the free of null, each recorded with
  // its argument.
  ASSERT_EQ(calls.size(), 3u);
  // The description shows the service number 503 and the size 24 it was asked for.
  EXPECT_EQ(standin::Describe(calls[0]), "service 503(24)");
  EXPECT_EQ(calls[1].arguments[0], standin::RecordedValue{static_cast<const void*>(block)});
  EXPECT_EQ(calls[2].arguments[0], standin::RecordedValue{static_cast<const void*>(nullptr)});
}

TEST(HostServices, CodedServiceHandsOutTheInterfaceEntryOnlyFor499) {
  standin::Host host;
  host.Recorder().Start();
  auto callService = ServiceOf<Planora::Services::CallService>(host);
  Planora::HostInterfaceEntry* entry = nullptr;
  // Only the interface-entry code writes the entry through the third argument and answers 1.
  EXPECT_EQ(callService(Planora::kServiceCodeInterfaceEntry, nullptr, &entry, 1), 1);
  EXPECT_EQ(entry, host.Interfaces().Entry());

  // A double sentinel: any write through the pointer by the unknown code 1000 would change it.
  double untouched = 1e100;
  EXPECT_EQ(callService(1000, nullptr, &untouched, 1), 0);
  EXPECT_EQ(untouched, 1e100);
  // The recorder keeps all four arguments in order: the code as a 64-bit integer, both pointers
  // and the trailing 1.
  const std::vector<standin::RecordedValue> recorded = {int64_t{1000}, static_cast<const void*>(nullptr),
                                                        static_cast<const void*>(&untouched), int64_t{1}};
  EXPECT_EQ(host.Recorder().Calls().at(1).arguments, recorded) << "the trailing 1 is recorded too";
}

// mode picks the comparison rule. expected is 1 for equal and 0 for different.
struct EqualityCase {
  const char* title;
  const char* a;
  const char* b;
  int32_t mode;
  int32_t expected;
};

void PrintTo(const EqualityCase& c, std::ostream* out) { *out << c.title; }

class EqualStringsTest : public ::testing::TestWithParam<EqualityCase> {};

// The failure message prints "null" for a null argument instead of passing it to the stream.
TEST_P(EqualStringsTest, ComparesByTheDocumentedRule) {
  standin::Host host;
  auto equal = ServiceOf<Planora::Services::EqualStrings>(host);
  EXPECT_EQ(equal(GetParam().a, GetParam().b, GetParam().mode), GetParam().expected)
      << '"' << (GetParam().a ? GetParam().a : "null") << "\" vs \"" << (GetParam().b ? GetParam().b : "null")
      << "\" mode " << GetParam().mode;
}

// In mode 2 only ASCII letters fold. "@[" and "`{" differ from each other by 0x20 like a letter
// pair but sit just outside A–Z and a–z, so they stay unequal. Mode 0 compares exactly. A null
// answers 0 even against another null.
INSTANTIATE_TEST_SUITE_P(Cases, EqualStringsTest,
                         ::testing::Values(EqualityCase{"UpperAndLower", "TRUE", "true", 2, 1},
                                           EqualityCase{"MixedCase", "Yes", "yES", 2, 1},
                                           EqualityCase{"BothEmpty", "", "", 2, 1},
                                           EqualityCase{"LastLetterDiffers", "abc", "abd", 2, 0},
                                           EqualityCase{"FirstShorter", "abc", "abcd", 2, 0},
                                           EqualityCase{"FirstLonger", "abcd", "abc", 2, 0},
                                           EqualityCase{"NeighboursOfTheLetters", "@[", "`{", 2, 0},
                                           EqualityCase{"NoFoldingAboveASCII", "\xC4", "\xE4", 2, 0},
                                           EqualityCase{"CaseMattersInMode0", "Yes", "yes", 0, 0},
                                           EqualityCase{"EqualInMode0", "yes", "yes", 0, 1},
                                           EqualityCase{"NullAndEmpty", nullptr, "", 2, 0},
                                           EqualityCase{"BothNull", nullptr, nullptr, 2, 0}),
                         CaseNamedBy<&EqualityCase::title>());

}  // namespace
