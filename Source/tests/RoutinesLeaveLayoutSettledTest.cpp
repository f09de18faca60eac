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

#include "Source/tests/ControlModulesFixture.h"
#include "Source/tests/RandomLayouts.h"
#include "planora/contract/ToolServices.h"

namespace {

namespace ToolMessage = Planora::ToolMessage;

class RoutinesLeaveLayoutSettledTest : public ControlModulesTest {
 protected:
  // Takes up the tool, renumbers in the mode chosen (the clicks, in click mode) with
  // Return, and ends the tool's work, so that it keeps no block between the calls.
  void RenumberWithTool(bool clicking, const std::vector<Planora::HostHandle>& clicks) {
    ASSERT_EQ(SendTool(ToolMessage::kInitialise), 1);
    ASSERT_EQ(SendTool(ToolMessage::kSetUpModeBar, 0), 1);
    if (clicking) {
      host_.Tool().Group(kModeGroup)->mode = kClickMode;
      ASSERT_EQ(SendTool(ToolMessage::kModeBarEvent, kModeGroup, kClickMode), 1);
      for (const Planora::HostHandle control : clicks) ClickOn(control);
    }
    SendTool(ToolMessage::kComplete);
    SendTool(ToolMessage::kTerminate);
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
         TypeID(edited, std::to_string(IDOf(controls[random() % controls.size()])));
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
