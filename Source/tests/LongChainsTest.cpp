// Layouts whose chains run to thousands of controls, each routine run on a thread
// with a small stack: Planora calls the modules on a Windows program's main thread,
// whose stack is 1 MB, and a chain of 30,000 controls must fit in it. No routine may
// need more of the stack for a longer chain. A chain of right neighbours goes through
// every routine that reads the layer; group boxes nested as deep, and steps of right
// and lower neighbours, through arranging, whose passes take up a container's work
// after its contents and a control's after its right neighbours.
//
// The suite's chains are 4,000 controls long, on a stack of 192 KB: when nothing grows
// with the chain, every routine needs less than a third of that (a build with the
// address sanitizer the most); walking the chains by one call per link took more
// than that in every build. FORMWRIGHT_LONG_CHAIN sets another length, on a stack of
// 1 MB per 30,000 controls (never less than 192 KB): 30,000 tries the full length,
// which takes minutes.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#if defined(_WIN32)
#include <windows.h>
#else
#include <pthread.h>
#endif

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "Formwright/ControlData/ControlParameters.h"
#include "PNFC/Math/PNPoint3D.h"
#include "PNFC/Math/PNTransformMatrix.h"
#include "PNFC/Objects/PNParametricObj.h"
#include "Source/tests/XMLLayoutFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Even, for the staircase's steps of two.
int ChainLength() {
  const char* length = std::getenv("FORMWRIGHT_LONG_CHAIN");
  return length != nullptr && std::atoi(length) > 1 ? std::atoi(length) / 2 * 2 : 4000;
}
const int kChainLength = ChainLength();

constexpr std::size_t kStackFloor = 192 * 1024;
// A Windows main thread's stack, and the chain it must hold.
constexpr std::size_t kMainThreadStack = 1024 * 1024;
constexpr std::size_t kFullChain = 30000;
const std::size_t kSmallStack =
    std::max(kStackFloor, (kMainThreadStack * static_cast<std::size_t>(kChainLength)) / kFullChain);

// Runs work on a thread of its own with a stack of that size, and waits for it.
void OnThreadWithStack(std::size_t stackSize, const std::function<void()>& work) {
#if defined(_WIN32)
  const auto run = [](void* argument) -> DWORD {
    (*static_cast<const std::function<void()>*>(argument))();
    return 0;
  };
  const HANDLE thread = CreateThread(nullptr, stackSize, run, const_cast<std::function<void()>*>(&work),
                                     STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
  ASSERT_NE(thread, nullptr);
  ASSERT_EQ(WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0);
  CloseHandle(thread);
#else
  pthread_attr_t attributes;
  ASSERT_EQ(pthread_attr_init(&attributes), 0);
  ASSERT_EQ(pthread_attr_setstacksize(&attributes, stackSize), 0);
  pthread_t thread;
  const auto run = [](void* argument) -> void* {
    (*static_cast<const std::function<void()>*>(argument))();
    return nullptr;
  };
  const int made = pthread_create(&thread, &attributes, run, const_cast<std::function<void()>*>(&work));
  pthread_attr_destroy(&attributes);
  ASSERT_EQ(made, 0);
  ASSERT_EQ(pthread_join(thread, nullptr), 0);
#endif
}

std::string Control(int index, double x, double y, int width, int height, const char* type, const std::string& right,
                    const std::string& below) {
  return "  parametric \"c" + std::to_string(index) + "\"\n    matrix 1 0 0 0 1 0 0 0 1 " + std::to_string(x) + " " +
         std::to_string(y) + " 0\n    record \"FormwrightControl\"\n      text \"__UUID\" \"{" + std::to_string(index) +
         "}\"\n      text \"type\" \"" + type + "\"\n      integer \"ctrlID\" " +
         // Numbered backwards, so that renumbering changes every ID.
         std::to_string(4 + kChainLength - 1 - index) + "\n      text \"ctrlName\" \"c" + std::to_string(index) +
         "\"\n      text \"__RightUUID\" \"" + right + "\"\n      text \"__BottomUUID\" \"" + below +
         "\"\n      real \"__drawWidth\" " + std::to_string(width) + "\n      real \"__drawHeight\" " +
         std::to_string(height) + "\n    end\n  end\n";
}

std::string UUID(int index) { return index < kChainLength ? "{" + std::to_string(index) + "}" : ""; }

// Each control the right neighbour of the one before, spread wider than arranging puts them.
std::string RightNeighbours() {
  std::string layout;
  for (int i = 0; i < kChainLength; ++i) layout += Control(i, 60.0 * i, 0, 40, 20, "kSeparator", UUID(i + 1), "");
  return layout;
}

// Each group box the first item of the one before: inside it, its corner nearest the corner.
std::string NestedGroupBoxes() {
  std::string layout;
  const int outermost = 6 * kChainLength + 100;
  for (int i = 0; i < kChainLength; ++i)
    layout += Control(i, 3.0 * i, -3.0 * i, outermost - 6 * i, outermost - 6 * i, "kStaticTextGroup", "", "");
  return layout;
}

// Steps down and to the right: each control's right neighbour has the next one below it.
std::string Staircase() {
  std::string layout;
  for (int i = 0; i < kChainLength; i += 2) {
    layout += Control(i, 60.0 * i, -30.0 * i, 40, 20, "kSeparator", UUID(i + 1), "");
    layout += Control(i + 1, 60.0 * i + 50, -30.0 * i, 40, 20, "kSeparator", "", UUID(i + 2));
  }
  return layout;
}

const std::string kLast = "c" + std::to_string(kChainLength - 1);

class LongChainsTest : public XMLLayoutTest {
 protected:
  void SetUp() override {
    XMLLayoutTest::SetUp();
    // Thousands of controls' worth of service calls are not what is looked at.
    host_.Recorder().Stop();
  }

  void OpenLayout(const std::string& controls) {
    OpenDrawing("standin-drawing 1\nlayer \"Dialog\" active\n" + controls + "end\n");
    // Help texts in a list of their own: after the controls' texts they would go beyond
    // what one string list holds.
    StoreLayoutData([](Formwright::CLayoutData& layout) {
      layout.HelpStrsInTable = true;
      layout.HelpStrStartID = 2000;
    });
  }

  void RunOnSmallStack(int32_t routine) {
    OnThreadWithStack(kSmallStack, [this, routine] { RunRoutine(routine); });
  }

 public:
  // The file of the run folder names the chain's last control.
  void ExpectNamesTheLast(const std::string& runPath) {
    EXPECT_THAT(ReadFile(RunFolder() / runPath).value_or(""), HasSubstr(kLast)) << runPath;
  }

  // The test script gives each label and help text a number of its own from 1001 to
  // 32767: up to 15,000 controls it is written; beyond 15,881 (two texts a control, five
  // of the dialog's own) it cannot be, and is refused with one alert, writing nothing.
  // Between the two either holds, as the numbers fall; whichever did, it did whole: a
  // written script with no alert, or the alert with the script the library put in place
  // when it started left as it was.
  void ExpectTestScriptWrittenOrRefused() {
    const bool written =
        ReadFile(RunFolder() / "Plug-ins/_Formwright6Test.pls").value_or("").find(kLast) != std::string::npos;
    if (kChainLength <= 15000) {
      EXPECT_TRUE(written) << "a script of " << kChainLength << " controls";
    }
    if (kChainLength > 15881) {
      EXPECT_FALSE(written) << "a script of " << kChainLength << " controls";
    }
    if (written)
      EXPECT_THAT(CriticalAlerts(), IsEmpty());
    else
      EXPECT_THAT(CriticalAlerts(), ElementsAre(HasSubstr("the test script numbers its texts up to 32767")));
  }

  // Where the control of that name stands.
  std::pair<double, double> PlaceOf(const std::string& name) {
    std::pair<double, double> place;
    AsModuleCall([&] {
      PNFC::Math::PNTransformMatrix matrix;
      PNFC::PNObjects::PNParametricObj(host_.Drawing().Content().FindByName(name)).GetEntityMatrix(matrix);
      place = {matrix.GetOffset().x, matrix.GetOffset().y};
    });
    return place;
  }
  int32_t IDOf(const std::string& name) {
    int32_t id = 0;
    AsModuleCall([&] {
      id = PNFC::PNObjects::PNParametricObj(host_.Drawing().Content().FindByName(name))
               .GetParameterLong(Formwright::kParamCtrlID);
    });
    return id;
  }
};

struct SRoutineCase {
  const char* name;
  int32_t routine;
  // What the file dialog answers, in the run folder; null for a routine that asks for none.
  const char* chosenFile;
  // What must hold afterwards.
  std::function<void(LongChainsTest&)> check;
};

void PrintTo(const SRoutineCase& c, std::ostream* out) { *out << c.name; }

class RightNeighboursTest : public LongChainsTest, public ::testing::WithParamInterface<SRoutineCase> {};

TEST_P(RightNeighboursTest, TheRoutineWorksOnAChainOfRightNeighbours) {
  OpenLayout(RightNeighbours());
  if (GetParam().chosenFile != nullptr) host_.FileChooser().QueueFile(RunFolder() / GetParam().chosenFile);
  RunOnSmallStack(GetParam().routine);
  GetParam().check(*this);
  if (GetParam().routine != FormwrightLibraryTest::kExportTestScript) {
    EXPECT_THAT(CriticalAlerts(), IsEmpty());
  }
}

struct SNestingCase {
  const char* name;
  std::function<std::string()> layout;
  // Where arranging places the last control.
  double x;
  double y;
};

void PrintTo(const SNestingCase& c, std::ostream* out) { *out << c.name; }

class DeepNestingTest : public LongChainsTest, public ::testing::WithParamInterface<SNestingCase> {};

TEST_P(DeepNestingTest, ArrangingWorks) {
  OpenLayout(GetParam().layout());
  RunOnSmallStack(kAutomaticArrange);
  EXPECT_EQ(PlaceOf(kLast), std::make_pair(GetParam().x, GetParam().y));
  EXPECT_THAT(CriticalAlerts(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Chains, DeepNestingTest,
    ::testing::Values(
        // Each 10 in and down from the corner of the one before.
        SNestingCase{"NestedGroupBoxes", &NestedGroupBoxes, 10.0 * (kChainLength - 1), -10.0 * (kChainLength - 1)},
        // Each step 50 to the right and 30 down; the last control the right neighbour on the last step.
        SNestingCase{"Staircase", &Staircase, 50.0 * (kChainLength / 2), -30.0 * (kChainLength / 2 - 1)}),
    [](const ::testing::TestParamInfo<SNestingCase>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Routines, RightNeighboursTest,
    ::testing::Values(SRoutineCase{"PlanoScriptExport", FormwrightLibraryTest::kExportPLSScript, "Out.pls",
                                   [](LongChainsTest& test) { test.ExpectNamesTheLast("Out.pls"); }},
                      SRoutineCase{"TestScriptExport", FormwrightLibraryTest::kExportTestScript, nullptr,
                                   [](LongChainsTest& test) { test.ExpectTestScriptWrittenOrRefused(); }},
                      SRoutineCase{"CPPExport", FormwrightLibraryTest::kExportCPPDialog, "Out.cpp",
                                   [](LongChainsTest& test) { test.ExpectNamesTheLast("Out.cpp"); }},
                      SRoutineCase{"XMLExport", FormwrightLibraryTest::kExportLayout, "Out.xml",
                                   [](LongChainsTest& test) { test.ExpectNamesTheLast("Out.xml"); }},
                      SRoutineCase{"Arranging", FormwrightLibraryTest::kAutomaticArrange, nullptr,
                                   [](LongChainsTest& test) {
                                     EXPECT_EQ(test.PlaceOf(kLast), std::make_pair(50.0 * (kChainLength - 1), 0.0));
                                   }},
                      SRoutineCase{"Renumbering", FormwrightLibraryTest::kAutomaticRenumber, nullptr,
                                   [](LongChainsTest& test) {
                                     EXPECT_EQ(test.IDOf("c0"), 4);
                                     EXPECT_EQ(test.IDOf(kLast), 4 + kChainLength - 1);
                                   }},
                      // Regenerates every control, which no module here serves: that it ends is what counts.
                      SRoutineCase{"Reset", FormwrightLibraryTest::kResetElements, nullptr, [](LongChainsTest&) {}}),
    [](const ::testing::TestParamInfo<SRoutineCase>& info) { return std::string(info.param.name); });

}  // namespace
