// Items 1 to 8 of Formwright Menu run their library routines by name through Planora,
// each with an empty argument table; an item Planora cannot run is reported.

#include "modules/menu/tests/MenuModuleFixture.h"
#include "planora/standin/ScriptedAlerts.h"

namespace {

using ::testing::IsEmpty;
using ::testing::SizeIs;

struct ItemCase {
  int16_t item;
  const char* routine;
  int32_t libraryIndex;  // the routine's index in FormwrightLibrary
};

constexpr ItemCase kItems[] = {
    {1, "FW_ExportTestScript", 1}, {2, "FW_ShowLayoutProps", 2}, {3, "FW_ResetElements", 0},
    {4, "FW_AutomaticArrange", 6}, {5, "FW_ShowCPPCtrlIDs", 5},  {6, "FW_ConvertOldFW", 8},
    {7, "FW_ImportLayout", 9},     {8, "FW_ExportLayout", 10},
};

class MenuItemsTest : public MenuModuleTest {
 protected:
  void SetUp() override {
    MenuModuleTest::SetUp();
    host_.Recorder().Start();  // these tests look at the services the code called
    LoadMenuModule(kMenu);
  }
};

TEST_F(MenuItemsTest, WithoutTheLibraryEachItemAsksForItsRoutineAndTellsTheUser) {
  for (const ItemCase& c : kItems) {
    SCOPED_TRACE(c.routine);
    host_.RoutineRequests().clear();
    const std::size_t alertsBefore = host_.Alerts().Shown().size();
    EXPECT_EQ(Choose(kMenu, c.item), 0);

    ASSERT_THAT(host_.RoutineRequests(), SizeIs(1));
    const standin::RoutineRequest& request = host_.RoutineRequests()[0];
    EXPECT_EQ(request.name, c.routine);
    EXPECT_TRUE(request.emptyArguments);
    EXPECT_EQ(request.trailing, -1);
    EXPECT_EQ(request.answer, 0);

    ASSERT_THAT(host_.Alerts().Shown(), SizeIs(alertsBefore + 1));
    const standin::ShownAlert& alert = host_.Alerts().Shown().back();
    EXPECT_EQ(alert.kind, standin::AlertKind::kCritical);
    EXPECT_EQ(alert.text, std::string("Planora could not run the library routine ") + c.routine);
    EXPECT_THAT(alert.advice, ::testing::HasSubstr("FormwrightLibrary"));
  }
}

TEST_F(MenuItemsTest, ItemsOutsideOneToEightRunNothing) {
  for (const int16_t item : {int16_t{0}, int16_t{10}, int16_t{-3}, int16_t{32767}}) {
    SCOPED_TRACE(item);
    EXPECT_EQ(Choose(kMenu, item), 0);
  }
  // Without Planora's parameter block there is no item to read.
  EXPECT_EQ(Send(kMenu, 3, 0), 0);
  EXPECT_THAT(host_.RoutineRequests(), IsEmpty());
  EXPECT_THAT(host_.Alerts().Shown(), IsEmpty());
}

TEST_F(MenuItemsTest, WithTheLibraryEachItemRunsItsRoutineInsideTheMenuCall) {
  LoadLibraries();
  for (const ItemCase& c : kItems) {
    SCOPED_TRACE(c.routine);
    // The file dialogs of the import and the export are cancelled: no file is chosen.
    const std::size_t logged = host_.Modules().CallLog().size();
    host_.RoutineRequests().clear();
    EXPECT_EQ(Choose(kMenu, c.item), 0);
    ASSERT_THAT(host_.RoutineRequests(), SizeIs(1));
    EXPECT_EQ(host_.RoutineRequests()[0].answer, 1);

    // The library ran the routine's index, nested inside the menu's call.
    bool ran = false;
    for (std::size_t i = logged; i < host_.Modules().CallLog().size(); ++i) {
      const standin::ModuleCall& call = host_.Modules().CallLog()[i];
      if (call.module == kLibrary && call.action == c.libraryIndex) {
        ran = true;
        EXPECT_EQ(call.depth, 1u);
      }
    }
    EXPECT_TRUE(ran);
  }
  for (const standin::ShownAlert& alert : host_.Alerts().Shown())
    EXPECT_THAT(alert.text, ::testing::Not(::testing::HasSubstr("could not run the library routine")));
  // Planora initialised the library for the first routine; it terminates it on quitting.
  host_.Modules().CallLibrary(kLibrary, -2, 0, host_.Callback());
}

}  // namespace
