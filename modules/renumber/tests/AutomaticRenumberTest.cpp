// Automatic mode: completion runs the library's "FW_AutomaticRenumber" by name with the
// next ID; the mode bar's two library buttons run "FW_ResetElements" and "FW_ShowLayoutProps".

#include "modules/renumber/tests/RenumberToolFixture.h"

#include <algorithm>

#include "planora/contract/ParameterCells.h"
#include "planora/contract/Services.h"
#include "planora/contract/ToolServices.h"
#include "planora/standin/HostService.h"

namespace {

namespace Message = Planora::ToolMessage;
namespace Svc = Planora::Services;
using Item = CFWRenumbererToolApp;

// Routine calls by name, with the first argument cell as the caller filled it, passed
// on to the host's own service.
struct RoutineCall {
  std::string name;
  int16_t kind;
  int16_t firstArgument;
};
std::vector<RoutineCall> gRoutineCalls;
Svc::CallLibraryRoutine::Fn gHostsRoutineService = nullptr;

int32_t PN_CDECL KeepRoutineCall(const unsigned char* name, Planora::LibraryParameterBlock* block, int32_t minusOne) {
  gRoutineCalls.push_back({std::string(reinterpret_cast<const char*>(name + 1), name[0]), block->arguments[0].kind,
                           Planora::ReadCell<int16_t>(block->arguments[0])});
  return gHostsRoutineService(name, block, minusOne);
}

class AutomaticRenumberTest : public RenumberToolTest {
 protected:
  void SetUp() override {
    RenumberToolTest::SetUp();
    gRoutineCalls.clear();
    gHostsRoutineService =
        reinterpret_cast<Svc::CallLibraryRoutine::Fn>(host_.LookupService(Svc::CallLibraryRoutine::kNumber));
    standin::InstallService<Svc::CallLibraryRoutine, &KeepRoutineCall>(host_);
    Select();
  }
};

TEST_F(AutomaticRenumberTest, CompletionRenumbersTheLayerThroughTheLibraryFromTheNextId) {
  Press(Item::kItemNextId);
  Press(Item::kItemNextId);
  EXPECT_EQ(Message(), "Automatic renumbering: press Return to number the layout from ID 6.");
  EXPECT_EQ(Send(Message::kComplete), 1);
  ASSERT_EQ(gRoutineCalls.size(), 1u);
  EXPECT_EQ(gRoutineCalls[0].name, "FW_AutomaticRenumber");
  EXPECT_EQ(gRoutineCalls[0].kind, 1);
  EXPECT_EQ(gRoutineCalls[0].firstArgument, 6);
  // The library numbers the controls from 6 in the order of their tree.
  std::vector<int32_t> ids = {ControlId("First"), ControlId("Second"), ControlId("Third")};
  std::sort(ids.begin(), ids.end());
  EXPECT_THAT(ids, ::testing::ElementsAre(6, 7, 8));
  ASSERT_FALSE(host_.Alerts().Shown().empty());
  EXPECT_EQ(host_.Alerts().Shown().back().text, "The controls of the layout were renumbered.");
  EXPECT_EQ(Data().nextId, 6) << "completion keeps the next ID";
}

// The routine takes a 16-bit ID, and no control an ID beyond 32767: a next ID beyond it
// (clicks can take the next ID there) renumbers nothing, and the user is told why, where
// the routine would have numbered from the next ID's low 16 bits.
TEST_F(AutomaticRenumberTest, ANextIdBeyondTheLastRenumbersNothingAndSaysWhy) {
  for (const int32_t nextId : {32768, 70000, 65538}) {
    Data().nextId = nextId;
    host_.Alerts().Clear();
    EXPECT_EQ(Send(Message::kComplete), 1);
    EXPECT_TRUE(gRoutineCalls.empty()) << nextId;
    EXPECT_EQ(ControlId("First"), 10) << "as the layout holds it";
    ASSERT_EQ(host_.Alerts().Shown().size(), 1u) << nextId;
    EXPECT_EQ(host_.Alerts().Shown()[0].text,
              "The layout was not renumbered: a control's ID goes up to 32767, and the next ID lies beyond it.");
    EXPECT_EQ(Data().nextId, nextId);
  }
}

// Whatever next ID the routine is given, the controls come out in the layout's own
// order (First, its right neighbour Second, then Third below it), from 4 at the least:
// IDs below 4 would be raised one by one as the control module regenerates them.
struct FirstIdCase {
  int32_t nextId;
  int32_t first;  // First's ID after the renumbering
};

void PrintTo(const FirstIdCase& c, std::ostream* out) { *out << "next ID " << c.nextId; }

class FirstIdTest : public AutomaticRenumberTest, public ::testing::WithParamInterface<FirstIdCase> {};

TEST_P(FirstIdTest, TheControlsKeepTheLayoutsOrder) {
  Data().nextId = GetParam().nextId;
  EXPECT_EQ(Send(Message::kComplete), 1);
  const int32_t first = GetParam().first;
  EXPECT_EQ(ControlId("First"), first);
  EXPECT_EQ(ControlId("Second"), first + 1);
  EXPECT_EQ(ControlId("Third"), first + 2);
}

// 32767 is the last ID the routine is given.
INSTANTIATE_TEST_SUITE_P(NextIds, FirstIdTest,
                         ::testing::Values(FirstIdCase{4, 4}, FirstIdCase{9, 9}, FirstIdCase{3, 4}, FirstIdCase{2, 4},
                                           FirstIdCase{1, 4}, FirstIdCase{0, 4}, FirstIdCase{-3, 4},
                                           FirstIdCase{32765, 32765}),
                         [](const ::testing::TestParamInfo<FirstIdCase>& info) {
                           const int32_t next = info.param.nextId;
                           return next < 0 ? "minus" + std::to_string(-next) : std::to_string(next);
                         });

// The tool counts the layer's controls: with fewer IDs left from the next ID to 32767,
// Return renumbers nothing, and the user is told how far to lower the next ID.
struct TooManyCase {
  const char* title;
  int controls;
  int32_t nextId;
  const char* advice;
};

void PrintTo(const TooManyCase& c, std::ostream* out) { *out << c.title; }

class TooManyControlsTest : public AutomaticRenumberTest, public ::testing::WithParamInterface<TooManyCase> {};

TEST_P(TooManyControlsTest, ReturnRenumbersNothingAndTheAdviceNamesTheLastNextIdThatFits) {
  // The fixture's three controls, and copies of the third beside them. The host's calls
  // go unrecorded: tens of thousands of controls would make millions of them.
  host_.Recorder().Stop();
  const int count = GetParam().controls;
  AddCopiesOf("Third", count - 3);
  Data().nextId = GetParam().nextId;
  host_.Alerts().Clear();
  EXPECT_EQ(Send(Message::kComplete), 1);
  EXPECT_TRUE(gRoutineCalls.empty());
  EXPECT_EQ(ControlId("First"), 10) << "as the layout holds it";
  ASSERT_EQ(host_.Alerts().Shown().size(), 1u);
  EXPECT_EQ(host_.Alerts().Shown()[0].text, "The layout was not renumbered: its " + std::to_string(count) +
                                                " controls, numbered from ID " + std::to_string(GetParam().nextId) +
                                                ", would take IDs beyond 32767, the last a control can take.");
  EXPECT_EQ(host_.Alerts().Shown()[0].advice, GetParam().advice);
}

INSTANTIATE_TEST_SUITE_P(
    Layers, TooManyControlsTest,
    ::testing::Values(TooManyCase{"OneIdShort", 3, 32766,
                                  "Lower the next ID to 32765 at most with the mode bar's button, or undo a click, and "
                                  "press Return again."},
                      // The most that fit from ID 5 are numbered from 4 at most.
                      TooManyCase{"TheLastNextIdThatFitsIsTheFirst", 32764, 5,
                                  "Lower the next ID to 4 at most with the mode bar's button, or undo a click, and "
                                  "press Return again."}),
    [](const ::testing::TestParamInfo<TooManyCase>& info) { return std::string(info.param.title); });

TEST_F(AutomaticRenumberTest, ClicksInAutomaticModeTakeNoIds) {
  EXPECT_EQ(ClickOn(Named("First")), 1);
  EXPECT_EQ(Data().picks.Size(), 0u);
  EXPECT_EQ(Data().nextId, 4);
  host_.Tool().SetObjectUnderPointer(Named("First"));
  EXPECT_EQ(Send(Message::kCursor), 103);
}

TEST_F(AutomaticRenumberTest, TheLibraryButtonsRunTheirRoutinesByName) {
  Press(Item::kItemResetElements);
  Press(Item::kItemLayoutProperties);
  ASSERT_EQ(gRoutineCalls.size(), 2u);
  EXPECT_EQ(gRoutineCalls[0].name, "FW_ResetElements");
  EXPECT_EQ(gRoutineCalls[0].kind, 0) << "no argument is set";
  EXPECT_EQ(gRoutineCalls[1].name, "FW_ShowLayoutProps");
  // The step buttons' states are set after every mode-bar event.
  EXPECT_FALSE(PreviousIdEnabled());
}

}  // namespace
