// The plug-in built from the generated dialog classes loads into the stand-in (every
// name the generated code uses resolved by the framework when the module is opened)
// and builds and destroys each dialog class within a routine call, giving back
// everything it took; where Planora has no layout for a class, running it shows
// nothing. The class of the layout with every control type also runs on a layout
// resource of its own, both ways of its data exchange seen.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Source/PNFCExporter/tests/TestDialogStep.h"
#include "planora/contract/Records.h"
#include "planora/standin/Dialogs.h"
#include "planora/standin/Host.h"
#include "planora/standin/ScriptedAlerts.h"

namespace {

using cpp_test::Step;

constexpr const char* kModule = "GeneratedDialogs";
constexpr int32_t kInitialise = -1;
constexpr int32_t kTerminate = -2;
constexpr int32_t kDispatched = 4;

class GeneratedDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(host_.Modules().Load(kModule, GENERATED_DIALOGS_FILE, standin::EntryForm::kLibrary, error)) << error;
  }

  int32_t Call(int32_t action) {
    Planora::LibraryParameterBlock block{};
    const std::optional<int32_t> answer =
        host_.Modules().CallLibrary(kModule, action, reinterpret_cast<intptr_t>(&block), host_.Callback());
    EXPECT_TRUE(answer.has_value());
    EXPECT_THAT(host_.Interfaces().Problems(), ::testing::IsEmpty());
    EXPECT_THAT(host_.Memory().Errors(), ::testing::IsEmpty());
    return answer.value_or(-1);
  }

  standin::Host host_;
};

// The class of the layout with every control type, run on its layout resource: the
// values given to its members show in its items when it opens, value-initialised
// members show as zero, and what the user changed is in the members after OK.
TEST_F(GeneratedDialogsTest, MembersShowInTheItemsAndReadBackAfterOK) {
  using Kind = standin::DialogStep::Kind;
  for (const standin::DialogStep& step : {
           Step(Kind::kExpectTitle, 0, "All the controls"),
           Step(Kind::kExpectValue, 10, "1"),
           Step(Kind::kExpectValue, 12, "0"),
           Step(Kind::kExpectText, 13, "42"),
           Step(Kind::kExpectText, 14, "2.5"),
           Step(Kind::kExpectText, 15, "short"),
           Step(Kind::kExpectValue, 30, "1"),
           Step(Kind::kExpectValue, 31, "0"),
           Step(Kind::kTick, 10),
           Step(Kind::kTick, 12),
           Step(Kind::kType, 13, "7"),
           Step(Kind::kType, 14, "7.25"),
           Step(Kind::kType, 15, "typed"),
           Step(Kind::kTick, 30),
           Step(Kind::kPress, 1),
       })
    host_.Dialogs().Queue(step);
  host_.Resources().SetFolder(GENERATED_DIALOGS_RESOURCES);

  ASSERT_EQ(Call(kInitialise), kDispatched);
  EXPECT_EQ(Call(0), kDispatched);
  EXPECT_EQ(Call(kTerminate), kDispatched);

  EXPECT_THAT(host_.Dialogs().Failures(), ::testing::IsEmpty());
  EXPECT_EQ(host_.Dialogs().PendingSteps(), 0u);
  ASSERT_EQ(host_.Alerts().Shown().size(), 1u);
  EXPECT_EQ(host_.Alerts().Shown().front().text, "closed 1");
  // The pull-down's list is empty (the class fills no control): no row is chosen.
  EXPECT_EQ(host_.Alerts().Shown().front().advice,
            "check=0 radio=1 int=7 real=7.25 text=typed pull=-1 group=0 radiogroup=0 weight=0 style=0");
  EXPECT_THAT(host_.Dialogs().Problems(), ::testing::IsEmpty());
}

TEST_F(GeneratedDialogsTest, EveryGeneratedClassIsBuiltAndDestroyedInARoutineCall) {
  ASSERT_EQ(Call(kInitialise), kDispatched);
  for (int32_t routine = 0; routine < 3; ++routine) EXPECT_EQ(Call(routine), kDispatched) << routine;
  EXPECT_EQ(Call(kTerminate), kDispatched);
  EXPECT_THAT(host_.LedgerProblems(), ::testing::IsEmpty());
}

}  // namespace
