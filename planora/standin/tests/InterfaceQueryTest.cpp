// The framework's interface door against the stand-in's entry: answer codes, the
// caller's pointer on failure, and references handed out and given back exactly once.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "PNFC/Host/HostInterfaces.h"
#include "planora/standin/tests/FrameworkFixture.h"

namespace {

using standin::InterfaceKind;

// Answers 0, the success code, but never writes the out pointer. The last test hands it to the
// holder through gEntryStoringNothing and expects kQueryNoQueryFunction even though this function
// answered zero.
int32_t PN_CDECL QueryAnsweringZeroWithoutInterface(const Planora::GUID*, void**) { return 0; }

// An entry whose query slot, the second member as gEntryStoringNothing shows, is null. The
// EntryWithoutQuery case installs it and expects kQueryNoQueryFunction.
Planora::HostInterfaceEntry gEntryWithoutQuery{nullptr, nullptr};
Planora::HostInterfaceEntry gEntryStoringNothing{nullptr, &QueryAnsweringZeroWithoutInterface};

// One refused query: arrange changes the host or the framework's globals away from the state SetUp
// left, interfaceId is the interface asked for, and expectedAnswer is the code QueryHostInterface
// must return.
struct FailedQueryCase {
  std::string name;
  std::function<void(standin::Host&)> arrange;
  Planora::GUID interfaceId;
  int32_t expectedAnswer;
};

// Lets gtest print a case by its name instead of dumping the std::function and GUID bytes.
void PrintTo(const FailedQueryCase& c, std::ostream* out) { *out << c.name; }

class FailedQueryTest : public FrameworkTest, public ::testing::WithParamInterface<FailedQueryCase> {};

// Each case starts from a fresh host whose callback and entry FrameworkTest::SetUp has already
// installed, so arrange only undoes or refuses what the case needs.
TEST_P(FailedQueryTest, AnswersItsCodeAndLeavesTheCallersPointer) {
  GetParam().arrange(host_);
  // The out pointer starts non-null so the check below can tell "left untouched" apart from "set
  // to null" on failure.
  int preset = 0;
  void* out = &preset;
  EXPECT_EQ(QueryHostInterface(&GetParam().interfaceId, &out), GetParam().expectedAnswer);
  EXPECT_EQ(out, &preset);
  // A refused query must hand out no reference, so the ledgers stay balanced.
  EXPECT_THAT(host_.LedgerProblems(), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Answers, FailedQueryTest,
    ::testing::Values(
        FailedQueryCase{"NoEntryYet", [](standin::Host&) { gHostInterfaceEntry = nullptr; },
                        Planora::IID_IHostAllocator, kQueryNoInterfaceEntry},
        FailedQueryCase{"EntryWithoutQuery", [](standin::Host&) { gHostInterfaceEntry = &gEntryWithoutQuery; },
                        Planora::IID_IHostAllocator, kQueryNoQueryFunction},
        FailedQueryCase{"UnknownInterface", [](standin::Host&) {}, Planora::GUID{0x12345678, 1, 2, {3}},
                        standin::kQueryUnknownInterface},
        FailedQueryCase{"RefusedInterface",
                        [](standin::Host& host) { host.Interfaces().Refuse(Planora::IID_IHostAllocator); },
                        Planora::IID_IHostAllocator, standin::kQueryRefusedInterface}),
    [](const auto& info) { return info.param.name; });

// The allocator is a single object, so both queries answer the same pointer and its count rises
// once per query.
TEST_F(FrameworkTest, EverySuccessfulQueryHandsOutOneReference) {
  void* first = nullptr;
  void* second = nullptr;
  ASSERT_EQ(QueryHostInterface(&Planora::IID_IHostAllocator, &first), 0);
  ASSERT_EQ(QueryHostInterface(&Planora::IID_IHostAllocator, &second), 0);
  EXPECT_EQ(first, second) << "one allocator for the whole run";
  EXPECT_EQ(host_.Interfaces().LiveReferences(InterfaceKind::kAllocator), 2);
  // AddRef and Release answer the count after the change: 2 becomes 3, then 2, 1 and 0. An empty
  // ledger at the end shows the counts came back even.
  EXPECT_EQ(AddRefHostInterface(first), 3);
  EXPECT_EQ(ReleaseHostInterface(first), 2);
  EXPECT_EQ(ReleaseHostInterface(first), 1);
  EXPECT_EQ(ReleaseHostInterface(second), 0);
  EXPECT_THAT(host_.LedgerProblems(), ::testing::IsEmpty());
}

// Each services query creates its own object, so two holders give two distinct pointers and two
// live references, which the holders' destructors give back.
TEST_F(FrameworkTest, ServicesAreAFreshObjectPerQuery) {
  HostInterfacePtr first(Planora::IID_IHostServices);
  HostInterfacePtr second(Planora::IID_IHostServices);
  ASSERT_NE(first.Get(), nullptr);
  EXPECT_NE(first.Get(), second.Get());
  EXPECT_EQ(host_.Interfaces().LiveReferences(InterfaceKind::kServices), 2);
}

// A release with the count already at 0 still answers 0 and leaves one ledger problem instead of
// stopping the run.
TEST_F(FrameworkTest, ReleasingTooOftenIsRecordedNotFatal) {
  void* allocator = nullptr;
  ASSERT_EQ(QueryHostInterface(&Planora::IID_IHostAllocator, &allocator), 0);
  EXPECT_EQ(ReleaseHostInterface(allocator), 0);
  EXPECT_EQ(ReleaseHostInterface(allocator), 0);
  EXPECT_THAT(host_.LedgerProblems(), ::testing::ElementsAre(::testing::HasSubstr("no reference left")));
}

TEST_F(FrameworkTest, HolderReleasesExactlyOnce) {
  {
    HostInterfacePtr holder(Planora::IID_IHostAllocator);
    ASSERT_NE(holder.Get(), nullptr);
    EXPECT_EQ(host_.Interfaces().LiveReferences(InterfaceKind::kAllocator), 1);
    // Release answers the remaining count and empties the holder, so the second Release finds
    // nothing to give back.
    EXPECT_EQ(holder.Release(), 0);
    EXPECT_EQ(holder.Get(), nullptr);
    EXPECT_EQ(holder.Release(), 0) << "an empty holder calls nothing";
  }
  EXPECT_EQ(host_.Interfaces().LiveReferences(InterfaceKind::kAllocator), 0);
  // The destructor ran at the closing brace above, and an empty ledger shows it did not release a
  // second time.
  EXPECT_THAT(host_.LedgerProblems(), ::testing::IsEmpty()) << "the destructor released nothing a second time";
}

TEST_F(FrameworkTest, HolderOfAFailedQueryHoldsNothingAndReleasesNothing) {
  // With the allocator refused, the holder never gets a pointer, so its destructor has nothing to
  // release.
  host_.Interfaces().Refuse(Planora::IID_IHostAllocator);
  {
    HostInterfacePtr holder(Planora::IID_IHostAllocator);
    EXPECT_EQ(holder.Get(), nullptr);
  }
  EXPECT_THAT(host_.LedgerProblems(), ::testing::IsEmpty());
}

TEST_F(FrameworkTest, QueryOnAHolderThatHoldsReleasesTheOldInterfaceFirst) {
  HostInterfacePtr holder(Planora::IID_IHostAllocator);
  ASSERT_EQ(host_.Interfaces().LiveReferences(InterfaceKind::kAllocator), 1);

  // Querying again first releases the allocator it held, which is why its count drops to 0 as
  // services reach 1.
  EXPECT_EQ(holder.Query(Planora::IID_IHostServices), 0);
  EXPECT_EQ(host_.Interfaces().LiveReferences(InterfaceKind::kAllocator), 0);
  EXPECT_EQ(host_.Interfaces().LiveReferences(InterfaceKind::kServices), 1);

  host_.Interfaces().Refuse(Planora::IID_IHostAllocator);
  EXPECT_EQ(holder.Query(Planora::IID_IHostAllocator), standin::kQueryRefusedInterface);
  EXPECT_EQ(holder.Get(), nullptr);
  // The old reference is given back even when the new query fails, and the holder is left empty.
  EXPECT_EQ(host_.Interfaces().LiveReferences(InterfaceKind::kServices), 0) << "released before the failed query";
  EXPECT_THAT(host_.LedgerProblems(), ::testing::IsEmpty());
}

TEST_F(FrameworkTest, QueryAnsweringZeroWithoutAnInterfaceAnswers15) {
  HostInterfacePtr holder(Planora::IID_IHostAllocator);
  gHostInterfaceEntry = &gEntryStoringNothing;
  EXPECT_EQ(holder.Query(Planora::IID_IHostAllocator), kQueryNoQueryFunction);
  EXPECT_EQ(holder.Get(), nullptr);
  EXPECT_THAT(host_.LedgerProblems(), ::testing::IsEmpty()) << "the old interface was released";
}

using FrameworkDeathTest = FrameworkTest;

TEST_F(FrameworkDeathTest, AnOperationTheStandInLacksStopsTheRunWithItsSlot) {
  HostInterfacePtr holder(Planora::IID_IHostServices);
  auto* services = holder.As<Planora::IHostServices>();
  ASSERT_NE(services, nullptr);
  using Operation = void(PN_STDCALL*)(Planora::IHostServices*);
  // The table read as words by slot number, as Planora's side lays it out.
  const auto missingSlot = reinterpret_cast<Operation>(reinterpret_cast<void* const*>(services->ops)[1339]);
  EXPECT_DEATH(missingSlot(services), "IHostServices operation 1339");
}

}  // namespace
