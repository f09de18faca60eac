// The plug-in built from the generated dialog classes loads into the stand-in (every
// name the generated code uses resolved by the framework when the module is opened)
// and builds and destroys each dialog class within a routine call, giving back
// everything it took. Where Planora cannot make the dialog's layout, running it shows
// nothing.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "planora/contract/Records.h"
#include "planora/standin/Host.h"

namespace {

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

TEST_F(GeneratedDialogsTest, EveryGeneratedClassIsBuiltAndDestroyedInARoutineCall) {
  ASSERT_EQ(Call(kInitialise), kDispatched);
  for (int32_t routine = 0; routine < 3; ++routine) EXPECT_EQ(Call(routine), kDispatched) << routine;
  EXPECT_EQ(Call(kTerminate), kDispatched);
  EXPECT_THAT(host_.LedgerProblems(), ::testing::IsEmpty());
}

}  // namespace
