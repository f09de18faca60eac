// Service 667 and the routine-library protocol: names bound to indices from the
// library's resources, initialise before the first routine, a copy of the caller's
// block, and nested calls on the module stack.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "planora/contract/Services.h"
#include "planora/standin/LibraryRoutines.h"
#include "planora/standin/tests/ProbeFixture.h"

namespace {

namespace fs = std::filesystem;
namespace Svc = Planora::Services;

// Adds a routines.txt to the library folder and two helpers: one calls service 667 by name, the
// other lists the actions the modules received.
class LibraryRoutinesTest : public ProbeResourcesTest {
 protected:
  void SetUp() override {
    ProbeResourcesTest::SetUp();
    // Index 0 is the probe's frame report; index 1, its nested call, is left unbound.
    WriteRoutines(probe::kModuleName, "ReportFrame\r\n\nMemory\n");
  }

  void WriteRoutines(const std::string& module, const std::string& text) {
    fs::create_directories(folder_ / module);
    // Binary mode keeps the "\r\n" as written, so binding must drop the carriage return itself, as
    // the FirstLine and WithLineEnd cases check.
    std::ofstream(folder_ / module / "routines.txt", std::ios::binary) << text;
  }

  int32_t CallByName(const std::string& name, Planora::LibraryParameterBlock* block) {
    // The service takes a counted name: byte 0 holds the length, and the text follows without a
    // terminator.
    unsigned char counted[256] = {static_cast<unsigned char>(name.size())};
    name.copy(reinterpret_cast<char*>(counted + 1), name.size());
    const auto service =
        reinterpret_cast<Svc::CallLibraryRoutine::Fn>(host_.LookupService(Svc::CallLibraryRoutine::kNumber));
    return service(counted, block, -1);
  }

  // The action of each logged module call, oldest first.
  std::vector<int32_t> ActionsCalled() {
    std::vector<int32_t> actions;
    for (const standin::ModuleCall& call : host_.Modules().CallLog()) actions.push_back(call.action);
    return actions;
  }
};

struct BindingCase {
  const char* name;
  std::string routine;
  std::optional<int32_t> index;
};

void PrintTo(const BindingCase& c, std::ostream* out) { *out << c.name; }

class RoutineBindingTest : public LibraryRoutinesTest, public ::testing::WithParamInterface<BindingCase> {};

// A name binds to its line number only on an exact, case-sensitive match. An empty line binds
// nothing, and a name that is absent answers no routine.
TEST_P(RoutineBindingTest, ANameIsBoundToItsLineFromZero) {
  const std::optional<standin::BoundRoutine> bound = standin::FindRoutine(host_, GetParam().routine);
  ASSERT_EQ(bound.has_value(), GetParam().index.has_value());
  if (!bound) return;
  EXPECT_EQ(bound->library->name, probe::kModuleName);
  EXPECT_EQ(bound->index, *GetParam().index);
}

INSTANTIATE_TEST_SUITE_P(Names, RoutineBindingTest,
                         ::testing::Values(BindingCase{"FirstLine", "ReportFrame", 0},
                                           BindingCase{"AfterAnEmptyLine", "Memory", 2},
                                           BindingCase{"EmptyName", "", std::nullopt},
                                           BindingCase{"OtherCase", "reportframe", std::nullopt},
                                           BindingCase{"WithLineEnd", "ReportFrame\r", std::nullopt},
                                           BindingCase{"Unbound", "NestedCall", std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LibraryRoutinesTest, TheFirstLibraryLoadedThatBindsANameRunsIt) {
  std::string error;
  ASSERT_TRUE(host_.Modules().Load("LaterProbe", STANDIN_PROBE_FILE, standin::EntryForm::kLibrary, error)) << error;
  WriteRoutines("LaterProbe", "Memory\nOnlyLater\n");
  EXPECT_EQ(standin::FindRoutine(host_, "Memory")->library->name, probe::kModuleName);
  EXPECT_EQ(standin::FindRoutine(host_, "OnlyLater")->library->name, "LaterProbe");
  EXPECT_EQ(standin::FindRoutine(host_, "OnlyLater")->index, 1);
}

TEST_F(LibraryRoutinesTest, ALibraryIsInitialisedOnceAndWorksOnACopyOfTheCallersBlock) {
  Planora::LibraryParameterBlock block{};
  block.arguments[3].kind = 1;
  block.arguments[3].value[0] = 9;
  // A byte copy of the caller's block, so the memcmp below catches any write a routine made to it.
  const Planora::LibraryParameterBlock before = block;

  EXPECT_EQ(CallByName("ReportFrame", &block), 1);
  EXPECT_EQ(CallByName("Memory", &block), 1);
  EXPECT_EQ(std::memcmp(&block, &before, sizeof block), 0) << "the routines' reports reached the caller's block";
  // The first call initialises the library (-1) before routine 0. Memory then runs as 2 without
  // initialising again, and the unbound "Nothing" answers 0 and calls nothing.
  EXPECT_THAT(ActionsCalled(), ::testing::ElementsAre(-1, 0, 2));
  EXPECT_TRUE(host_.Modules().Find(probe::kModuleName)->initialised);

  EXPECT_EQ(CallByName("Nothing", &block), 0);
  EXPECT_EQ(ActionsCalled().size(), 3u);

  ASSERT_EQ(CallProbe(probe::kActionTerminate), probe::kAnswerDone);
  EXPECT_FALSE(host_.Modules().Find(probe::kModuleName)->initialised);
  EXPECT_EQ(CallByName("ReportFrame", nullptr), 1) << "without a block the routine gets an empty one";
  // Terminate (-2) clears the initialised flag, so the next call initialises again before running
  // routine 0.
  EXPECT_THAT(ActionsCalled(), ::testing::ElementsAre(-1, 0, 2, -2, -1, 0)) << "initialised again after terminate";
  ASSERT_EQ(CallProbe(probe::kActionTerminate), probe::kAnswerDone);
}

// A static std::function lets a plain cdecl function pointer, registered as a host service, run a
// lambda that captures the test's state.
struct CallFromInside {
  static inline std::function<int32_t()> body;
  static int32_t PN_CDECL Run() { return body(); }
};

TEST_F(LibraryRoutinesTest, ARoutineCalledFromInsideAModuleRunsNestedOnTheModuleStack) {
  ASSERT_EQ(CallProbe(probe::kActionInitialise), probe::kAnswerDone);
  std::size_t depthInside = 0;
  CallFromInside::body = [&] {
    Planora::LibraryParameterBlock block{};
    const int32_t answer = CallByName("ReportFrame", &block);
    depthInside = host_.Modules().CallLog().back().depth;
    return answer;
  };
  // The probe's nested-call action calls this service, which in turn calls ReportFrame by name
  // while the probe is still running.
  host_.SetService(probe::NestedCallService::kNumber, reinterpret_cast<void*>(&CallFromInside::Run));

  Planora::LibraryParameterBlock block{};
  ASSERT_EQ(CallProbe(probe::kActionNestedCall, &block), probe::kAnswerDone);
  // The probe writes the inner call's answer, 1, into its result cell.
  EXPECT_EQ(probe::ReadCell<probe::FrameReport>(block.result).nestedAnswer, 1);
  EXPECT_EQ(depthInside, 1u);
  // The inner call logs depth 1 and, with the library already initialised, adds no -1 before the
  // report. Afterwards the module stack is back at depth 0.
  EXPECT_THAT(ActionsCalled(), ::testing::ElementsAre(-1, probe::kActionNestedCall, probe::kActionReportFrame));
  EXPECT_EQ(host_.Modules().Depth(), 0u);
  ASSERT_EQ(CallProbe(probe::kActionTerminate), probe::kAnswerDone);
}

}  // namespace
