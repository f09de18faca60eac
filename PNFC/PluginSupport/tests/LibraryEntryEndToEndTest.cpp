// The library entry inside real modules loaded by the stand-in host: outstanding
// initialisations and the memory managers they keep, a routine run by name from
// another module, and a nested call of the same library.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "PNFC/PluginSupport/tests/plugins/TestLibraryProtocol.h"
#include "planora/contract/Services.h"
#include "planora/standin/Host.h"
#include "planora/standin/tests/CaseNames.h"
#include "planora/standin/tests/TestFolder.h"

namespace {

namespace fs = std::filesystem;
using standin::InterfaceKind;
using ::testing::IsEmpty;

// Loads a routine library module and a caller module into a standin::Host, then drives the
// library's entry with action numbers and parameter blocks through the host. A fresh folder with
// one strings file per module and a routine list for the library is written before either module
// loads. The tests check the report the library writes into the result cell, the allocator
// references the host counts as live, the host's log of module calls with their nesting depth, and
// recorded service calls. kInitialise and kTerminate are the negative actions, and kDispatched is
// the answer each routine call is expected to give. Every test must end with no ledger problems
// and must terminate what it initialised.
constexpr int32_t kInitialise = -1;
constexpr int32_t kTerminate = -2;
constexpr int32_t kDispatched = 4;

// Holds ModuleCall's module, action and depth so ElementsAre can compare whole log entries with
// the defaulted ==. PrintTo makes a failed match print readably.
struct LoggedCall {
  std::string module;
  int32_t action;
  std::size_t depth;
  bool operator==(const LoggedCall&) const = default;
};

void PrintTo(const LoggedCall& call, std::ostream* out) {
  *out << call.module << " action " << call.action << " at depth " << call.depth;
}

class LibraryEntryEndToEnd : public ::testing::Test {
 protected:
  // The recorder starts before anything else so the module loads are recorded too. The folder is
  // removed and recreated so nothing from an earlier run is left. Each module gets a
  // strings-12000.txt with different text, so a routine can show whose resources were served. The
  // folder must be set before the loads, and an ASSERT in SetUp stops the test with the loader's
  // error text.
  void SetUp() override {
    // These tests look at the services the code called.
    host_.Recorder().Start();
    folder_ = TestFolder("library-entry");
    fs::remove_all(folder_);
    fs::create_directories(folder_ / testlib::kLibraryName);
    fs::create_directories(folder_ / testlib::kCallerName);
    std::string names;
    // Each name is followed by a newline, so the list also ends with one.
    for (const char* name : testlib::kRoutineNames) names += std::string(name) + "\n";
    Write(fs::path(testlib::kLibraryName) / "routines.txt", names);
    Write(fs::path(testlib::kLibraryName) / "strings-12000.txt", "the library's own\n");
    Write(fs::path(testlib::kCallerName) / "strings-12000.txt", "the caller's\n");
    host_.Resources().SetFolder(folder_);

    std::string error;
    ASSERT_TRUE(
        host_.Modules().Load(testlib::kLibraryName, TEST_ROUTINE_LIBRARY_FILE, standin::EntryForm::kLibrary, error))
        << error;
    ASSERT_TRUE(
        host_.Modules().Load(testlib::kCallerName, TEST_ROUTINE_CALLER_FILE, standin::EntryForm::kLibrary, error))
        << error;
  }

  // Runs after every test. Any ledger problem the host found fails the test even when every
  // expectation passed.
  void TearDown() override {
    EXPECT_THAT(host_.LedgerProblems(), IsEmpty());
    fs::remove_all(folder_);
  }

  void Write(const fs::path& relative, const std::string& text) {
    // The temporary stream writes and closes at the end of the statement. Binary mode keeps each
    // "\n" as one byte.
    std::ofstream(folder_ / relative, std::ios::binary) << text;
  }

  // The block pointer travels as an intptr_t, so a null block arrives as 0. An unloaded module
  // fails the expectation and yields -1, so the caller's own comparison fails too.
  int32_t Call(const char* module, int32_t action, Planora::LibraryParameterBlock* block = nullptr) {
    const std::optional<int32_t> answer =
        host_.Modules().CallLibrary(module, action, reinterpret_cast<intptr_t>(block), host_.Callback());
    EXPECT_TRUE(answer.has_value()) << module << " is not loaded";
    return answer.value_or(-1);
  }

  int32_t CallLibrary(int32_t action, Planora::LibraryParameterBlock* block = nullptr) {
    return Call(testlib::kLibraryName, action, block);
  }

  // Argument 0 is marked kind 1 and holds the short. The library's set-bits routine must answer
  // kDispatched, and the ASSERT stops the test otherwise.
  void SetInitializeBits(int16_t bits) {
    Planora::LibraryParameterBlock block{};
    block.arguments[0].kind = 1;
    testlib::WriteCell(block.arguments[0], bits);
    ASSERT_EQ(CallLibrary(testlib::kSetInitializeBits, &block), kDispatched);
  }

  // The result cell of a zeroed block is read back as a LibraryReport.
  testlib::LibraryReport Report() {
    Planora::LibraryParameterBlock block{};
    EXPECT_EQ(CallLibrary(testlib::kReport, &block), kDispatched);
    return testlib::ReadCell<testlib::LibraryReport>(block.result);
  }

  // The caller runs routineName with the given shorts as its arguments 0 and up.
  testlib::CallerReport CallThroughCaller(const std::string& routineName, std::vector<int16_t> arguments = {}) {
    Planora::LibraryParameterBlock block{};
    // The name goes into argument 0 with its length in the first value byte, followed by the
    // characters and no terminator. For "Echo" that is 4, 'E', 'c', 'h', 'o'. Argument 0's kind
    // stays 0, and routine argument i is placed in cell i + 1.
    block.arguments[0].value[0] = static_cast<uint8_t>(routineName.size());
    routineName.copy(reinterpret_cast<char*>(block.arguments[0].value + 1), routineName.size());
    for (std::size_t i = 0; i < arguments.size(); ++i) {
      block.arguments[i + 1].kind = 1;
      testlib::WriteCell(block.arguments[i + 1], arguments[i]);
    }
    // The caller's entry is called with action 0.
    EXPECT_EQ(Call(testlib::kCallerName, 0, &block), kDispatched);
    return testlib::ReadCell<testlib::CallerReport>(block.result);
  }

  std::vector<LoggedCall> CallLog() {
    std::vector<LoggedCall> log;
    for (const standin::ModuleCall& call : host_.Modules().CallLog())
      log.push_back({call.module, call.action, call.depth});
    return log;
  }

  // Counts the allocator interfaces the host sees as still referenced.
  int32_t AllocatorReferences() { return host_.Interfaces().LiveReferences(InterfaceKind::kAllocator); }

  fs::path folder_;
  standin::Host host_;
};

// ---- Outstanding initialisations ----------------------------------------------------------

struct InitialiseBitsCase {
  const char* name;
  int16_t bits;
  int32_t answer;
  int32_t outstanding;
};

void PrintTo(const InitialiseBitsCase& c, std::ostream* out) { *out << c.name; }

class InitialiseBitsTest : public LibraryEntryEndToEnd, public ::testing::WithParamInterface<InitialiseBitsCase> {};

// The initialise answer is bits | 4, so 8 gives 12, 9 gives 13, 0 gives 4 and 0x100 gives 0x104.
// An initialisation stays outstanding only when the value-8 bit is set, and 0x100 does not count.
// A kept initialisation holds two allocator references, one per manager. A Report must leave that
// count unchanged, and terminating must bring both the count and the outstanding number back to 0.
TEST_P(InitialiseBitsTest, OnlyTheBitOfValue8KeepsTheManagersBetweenCalls) {
  const InitialiseBitsCase& c = GetParam();
  SetInitializeBits(c.bits);

  EXPECT_EQ(CallLibrary(kInitialise), c.answer);
  const int32_t keptReferences = c.outstanding > 0 ? 2 : 0;
  EXPECT_EQ(AllocatorReferences(), keptReferences) << "one IHostAllocator per kept manager";
  EXPECT_EQ(Report().outstandingInitialisations, c.outstanding);
  EXPECT_EQ(AllocatorReferences(), keptReferences);

  EXPECT_EQ(CallLibrary(kTerminate), kDispatched);
  EXPECT_EQ(AllocatorReferences(), 0);
  EXPECT_EQ(Report().outstandingInitialisations, 0);
}

INSTANTIATE_TEST_SUITE_P(Bits, InitialiseBitsTest,
                         ::testing::Values(InitialiseBitsCase{"Eight", 8, 12, 1},
                                           InitialiseBitsCase{"EightAndOne", 9, 13, 1},
                                           InitialiseBitsCase{"None", 0, 4, 0},
                                           InitialiseBitsCase{"BitNumberEight", 0x100, 0x104, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LibraryEntryEndToEnd, RoutineCallsUseTheKeptManagersAndTheCountNeverGoesBelowZero) {
  // Without SetInitializeBits the library answers 12, the same as the value-8 case, so its
  // managers are kept. The allocator query count taken here must not grow across the two Report
  // calls.
  ASSERT_EQ(CallLibrary(kInitialise), 12);
  const int32_t queries = host_.Interfaces().QueriesAnswered(InterfaceKind::kAllocator);
  EXPECT_EQ(Report().outstandingInitialisations, 1);
  EXPECT_EQ(Report().outstandingInitialisations, 1);
  EXPECT_EQ(host_.Interfaces().QueriesAnswered(InterfaceKind::kAllocator), queries)
      << "routine calls made managers of their own";

  // The second terminate comes when nothing is outstanding, and the count must stay at 0 rather
  // than go negative.
  EXPECT_EQ(CallLibrary(kTerminate), kDispatched);
  EXPECT_EQ(CallLibrary(kTerminate), kDispatched);
  EXPECT_EQ(Report().outstandingInitialisations, 0);
  EXPECT_EQ(AllocatorReferences(), 0);
}

// ---- Routines run by name ------------------------------------------------------------------

TEST_F(LibraryEntryEndToEnd, ARoutineRunByNameRunsWithTheCallersArgumentsInItsOwnLibrary) {
  // Echo gets 42 and -7 as its arguments. An answer of 1 means the routine ran. ownResultKind 0
  // means the library worked on a copy and left the caller's result cell alone.
  const testlib::CallerReport first = CallThroughCaller("Echo", {42, -7});
  EXPECT_EQ(first.answer, 1);
  EXPECT_EQ(first.ownResultKind, 0) << "the library wrote into the caller's block instead of a copy";

  // Exactly one CallLibraryRoutine service call is expected, with -1 recorded as its third
  // argument.
  const auto calls = host_.Recorder().CallsOf(Planora::Services::CallLibraryRoutine::kNumber);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].arguments[2], standin::RecordedValue{int64_t{-1}});

  const testlib::EchoRecord echo = Report().echo;
  EXPECT_EQ(echo.count, 1);
  EXPECT_EQ(echo.index, testlib::kEcho);
  EXPECT_EQ(echo.kinds[0], 1);
  EXPECT_EQ(echo.kinds[1], 1);
  EXPECT_EQ(echo.values[0], 42);
  EXPECT_EQ(echo.values[1], -7);
  EXPECT_STREQ(echo.servedText, "the library's own") << "the library was not the module being served";

  // The routine's word came back through the library's own slot.
  const auto* words = reinterpret_cast<const intptr_t*>(host_.Modules().Find(testlib::kLibraryName)->userData);
  ASSERT_NE(words, nullptr);
  EXPECT_EQ(words[0], 42);

  // This call passes one argument, and the block is zeroed, so cell 2 reaches Echo as kind 0.
  EXPECT_EQ(CallThroughCaller("Echo", {3}).answer, 1);
  EXPECT_EQ(Report().echo.values[0], 3);
  EXPECT_EQ(Report().echo.kinds[1], 0) << "an argument the caller did not set reads as kind 0";

  const std::string library = testlib::kLibraryName;
  const std::string caller = testlib::kCallerName;
  // The first caller call (depth 0) nests the library's initialise and Echo at depth 1. Each
  // Report appears as library action 0 at depth 0. The second caller call nests only Echo, so
  // initialisation happens once. The loads in SetUp do not appear in this log.
  EXPECT_THAT(CallLog(), ::testing::ElementsAre(LoggedCall{caller, 0, 0}, LoggedCall{library, kInitialise, 1},
                                                LoggedCall{library, testlib::kEcho, 1}, LoggedCall{library, 0, 0},
                                                LoggedCall{caller, 0, 0}, LoggedCall{library, testlib::kEcho, 1},
                                                LoggedCall{library, 0, 0}, LoggedCall{library, 0, 0}))
      << "the library is initialised once, before its first routine, and runs nested in the caller";

  // Terminates so the kept managers are released before TearDown checks the ledger.
  EXPECT_EQ(CallLibrary(kTerminate), kDispatched);
}

class UnboundNameTest : public LibraryEntryEndToEnd, public ::testing::WithParamInterface<const char*> {};

// Each name fails to match: one is unknown, one differs only in case, one has a trailing space,
// and one is empty (length byte 0). The caller answers 0, and it is the only module in the call
// log. The library is never initialised.
TEST_P(UnboundNameTest, AnswersZeroAndCallsNoLibrary) {
  EXPECT_EQ(CallThroughCaller(GetParam(), {1}).answer, 0);
  ASSERT_EQ(host_.Modules().CallLog().size(), 1u);
  EXPECT_EQ(host_.Modules().CallLog()[0].module, testlib::kCallerName);
  EXPECT_FALSE(host_.Modules().Find(testlib::kLibraryName)->initialised);
}

INSTANTIATE_TEST_SUITE_P(Names, UnboundNameTest, ::testing::Values("NoSuchRoutine", "echo", "Echo ", ""),
                         CaseNamedByItself());

// ---- A library called again while one of its routines runs -----------------------------------

TEST_F(LibraryEntryEndToEnd, ANestedCallLeavesTheManagersOfTheCallItInterrupted) {
  // With bits 0, initialise keeps no managers and answers 4, which is kDispatched.
  SetInitializeBits(0);
  ASSERT_EQ(CallLibrary(kInitialise), kDispatched);

  Planora::LibraryParameterBlock block{};
  block.arguments[0].kind = 1;
  testlib::WriteCell(block.arguments[0], int16_t{5});
  // The call-by-name routine, running inside the library, runs Echo by name with 5, so the library
  // is entered again while one of its routines runs.
  ASSERT_EQ(CallLibrary(testlib::kCallByName, &block), kDispatched);
  const auto report = testlib::ReadCell<testlib::NestingReport>(block.result);

  EXPECT_EQ(report.nestedAnswer, 1);
  EXPECT_EQ(report.echo.values[0], 5);
  // sameSecondaryManager is 1 when the outer call's manager survived the nested call, and
  // managerStillAllocates is 1 when that manager could still allocate afterwards.
  EXPECT_EQ(report.sameSecondaryManager, 1) << "the nested call freed the managers of the outer call";
  EXPECT_EQ(report.managerStillAllocates, 1);
  EXPECT_EQ(AllocatorReferences(), 0) << "the outer call freed its managers at its end";

  EXPECT_EQ(CallLibrary(kTerminate), kDispatched);
}

}  // namespace
