// Every routine that regenerates controls leaves the layout settled: after it, a reset
// changes nothing, the layout exported, imported into a new drawing and exported again
// gives the same bytes, and no two controls share an ID. Tried on layouts drawn at
// random (RandomLayouts.h), with FormwrightControl regenerating the controls and
// FormwrightRenum renumbering them as a person does. The routines that regenerate only
// some controls start from the layout reset, so that what is left unsettled is theirs.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "Formwright/ControlData/ControlParameters.h"
#include "PNFC/Objects/PNParametricObj.h"
#include "Source/tests/RandomLayouts.h"
#include "Source/tests/XMLLayoutFixture.h"
#include "planora/contract/ToolServices.h"
#include "planora/standin/DrawingFile.h"
#include "planora/standin/ParametricModules.h"

namespace {

namespace ToolMessage = Planora::ToolMessage;

constexpr const char* kControlModule = "FormwrightControl";
constexpr const char* kTool = "FormwrightRenum";
// The common settings' field of the control's ID.
constexpr int32_t kIDField = 8;
constexpr int32_t kOKButton = 1;
constexpr int32_t kCommonSettingsButton = 1;
// What Planora sends a parametric object's module when one of its buttons is pressed.
constexpr int32_t kButtonEvent = 35;
// The tool's mode group and its click mode.
constexpr int32_t kModeGroup = 1;
constexpr int32_t kClickMode = 2;

class RoutinesLeaveLayoutSettledTest : public XMLLayoutTest {
 protected:
  void SetUp() override {
    XMLLayoutTest::SetUp();
    std::string error;
    ASSERT_TRUE(host_.Modules().Load(kControlModule, FORMWRIGHT_CONTROL_FILE, standin::EntryForm::kParametric, error))
        << error;
    ASSERT_TRUE(host_.Modules().Load(kTool, FORMWRIGHT_RENUM_FILE, standin::EntryForm::kTool, error)) << error;
  }

  // The controls of the active layer, in its order.
  std::vector<Planora::HostHandle> Controls() {
    std::vector<Planora::HostHandle> controls;
    const standin::DrawingContent& content = host_.Drawing().Content();
    for (const Planora::HostHandle member : content.Find(content.ActiveLayer())->members)
      if (standin::ParametricKindOf(member) == kControlModule) controls.push_back(member);
    return controls;
  }

  int32_t SendTool(int32_t message, intptr_t argument1 = 0, intptr_t argument2 = 0) {
    return host_.Modules()
        .CallTool(*host_.Modules().Find(kTool), message, argument1, argument2, host_.Callback())
        .value_or(-100);
  }

  // Takes up the tool, renumbers in the mode chosen (the clicks, in click mode) with
  // Return, and ends the tool's work, so that it keeps no block between the calls.
  void RenumberWithTool(bool clicking, const std::vector<Planora::HostHandle>& clicks) {
    ASSERT_EQ(SendTool(ToolMessage::kInitialise), 1);
    ASSERT_EQ(SendTool(ToolMessage::kSetUpModeBar, 0), 1);
    if (clicking) {
      host_.Tool().Group(kModeGroup)->mode = kClickMode;
      ASSERT_EQ(SendTool(ToolMessage::kModeBarEvent, kModeGroup, kClickMode), 1);
      for (const Planora::HostHandle control : clicks) {
        host_.Tool().SetObjectUnderPointer(control);
        SendTool(ToolMessage::kMouseDown);
      }
    }
    SendTool(ToolMessage::kComplete);
    SendTool(ToolMessage::kTerminate);
  }

  // Types the ID into the control's common settings and presses OK.
  void TypeID(Planora::HostHandle control, const std::string& ID) {
    standin::DialogStep type;
    type.kind = standin::DialogStep::Kind::kType;
    type.item = kIDField;
    type.text = ID;
    host_.Dialogs().Queue(type);
    standin::DialogStep ok;
    ok.kind = standin::DialogStep::Kind::kPress;
    ok.item = kOKButton;
    host_.Dialogs().Queue(ok);
    host_.Modules().CallParametric(*host_.Modules().Find(kControlModule), kButtonEvent, control, kCommonSettingsButton,
                                   host_.Callback());
  }

  std::string IDOf(Planora::HostHandle control) {
    std::string ID;
    AsModuleCall([&] {
      ID = std::to_string(PNFC::PNObjects::PNParametricObj(control).GetParameterLong(Formwright::kParamCtrlID));
    });
    return ID;
  }
};

struct SRoutine {
  const char* name;
  std::function<void(std::mt19937&)> run;
};

TEST_F(RoutinesLeaveLayoutSettledTest, AfterEachRoutineAResetChangesNothingAndTheExportImportsAsItIs) {
  const SRoutine routines[] = {
      {"reset", [this](std::mt19937&) { RunRoutine(kResetElements); }},
      {"arrange", [this](std::mt19937&) { RunRoutine(kAutomaticArrange); }},
      {"renumber",
       [this](std::mt19937&) {
         RunRoutine(kResetElements);
         RunRoutine(kAutomaticRenumber);
       }},
      {"import onto the layer that holds the layout",
       [this](std::mt19937&) {
         RunRoutine(kResetElements);
         ExportTo("copy.xml");
         ImportFrom("copy.xml");
       }},
      {"the tool's automatic renumbering",
       [this](std::mt19937&) {
         RunRoutine(kResetElements);
         RenumberWithTool(false, {});
       }},
      {"the tool's click renumbering",
       [this](std::mt19937& random) {
         RunRoutine(kResetElements);
         std::vector<Planora::HostHandle> clicks;
         for (const Planora::HostHandle control : Controls())
           if (random() % 2 == 0) clicks.push_back(control);
         std::shuffle(clicks.begin(), clicks.end(), random);
         RenumberWithTool(true, clicks);
       }},
      {"an ID another control holds typed into the common settings",
       [this](std::mt19937& random) {
         RunRoutine(kResetElements);
         const std::vector<Planora::HostHandle> controls = Controls();
         const Planora::HostHandle edited = controls[random() % controls.size()];
         TypeID(edited, IDOf(controls[random() % controls.size()]));
       }},
  };
  for (unsigned seed = 1; seed <= RandomLayoutCount(); ++seed) {
    const std::string layout = RandomLayout(seed);
    for (const SRoutine& routine : routines) {
      std::mt19937 random(seed);
      OpenDrawing(layout);
      routine.run(random);
      EXPECT_EQ(WhatIsUnsettled(), "") << routine.name << ", seed " << seed;
    }
  }
}

}  // namespace
