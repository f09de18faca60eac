// Control IDs under a person's work, tried at random. Each sequence imports a layout
// drawn from its seed into a new drawing (IDs up to 32767, IDs taken twice, 0 and
// negative ones, controls no chain reaches, controls of a type no class serves), then
// takes steps drawn from the same seed: the layout imported again onto its layer,
// "FW_AutomaticRenumber" from first IDs up to 32767, the renumbering tool in automatic
// mode and in click mode with its next ID stepped near 32767 and back, IDs typed into
// a control's common settings (0, the edges, another's), and arranging. After every step:
//  - every control of the layer has an ID of its own, none in 0 to 3 and none past
//    32767; a negative one only where the control held one before (or was just
//    imported, or had it typed), as stored layouts hold them;
//  - every control a renumbering numbered holds the consecutive ID it was given, every
//    clicked control the ID its click took, a control its typed ID; a refused step
//    changes nothing, and arranging changes no ID;
//  - a reset changes nothing, and no routine said the layout did not settle; and at the
//    end of the sequence the layout exports, imports and exports again to the same bytes.
//
// A failing sequence is printed with its seed and its steps. FORMWRIGHT_ID_CHECK_SEQUENCES
// runs that many sequences (a hunt takes thousands), FORMWRIGHT_ID_CHECK_FIRST_SEED starts
// at that seed: both set to a printed seed and 1, a failure is replayed alone.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Formwright/ControlData/ControlIDCeiling.h"
#include "Formwright/ControlData/ControlParameters.h"
#include "Formwright/Controls/CFWControl.h"
#include "PNFC/Objects/ObjectFunctions.h"
#include "PNFC/Objects/PNParametricObj.h"
#include "PNFC/PluginSupport/CallMManagers.h"
#include "Source/CLayerTraverser.h"
#include "Source/TreeLayout.h"
#include "Source/tests/ControlModulesFixture.h"
#include "Source/tests/RandomLayouts.h"
#include "planora/standin/ParametricModules.h"
#include "planora/standin/ToolSession.h"

namespace {

using Planora::HostHandle;

constexpr int32_t kSmallestID = static_cast<int32_t>(Formwright::kSmallestControlID);
constexpr int32_t kLargestID = static_cast<int32_t>(Formwright::kLargestControlID);

// The type the layouts give controls that no class serves.
constexpr const char* kUnknownType = "kNoSuchControl";
// Imports onto the layer at most per sequence, which keeps the layer within tens of controls.
constexpr int kMostImportsAgain = 2;

unsigned Setting(const char* name, unsigned fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && std::atoi(value) > 0 ? static_cast<unsigned>(std::atoi(value)) : fallback;
}

SRandomLayoutChoices LayoutChoices() {
  SRandomLayoutChoices choices;
  choices.IDs = {0, 4, 5, 5, 6, 7, 11, 12, -2, -2, 32763, 32765, 32766, 32767, 32767};
  choices.types = {"kPushButton", "kStaticText", "kEditTextBox", "kCheckBox", kUnknownType};
  return choices;
}

// A control as the check sees it.
struct SControlSeen {
  int32_t ID = 0;
  std::string name;
  std::string type;
};
using Layer = std::map<HostHandle, SControlSeen>;

// What one step expects beyond what every step does.
struct SExpected {
  struct SHeld {
    HostHandle control;
    int32_t ID;
    std::string why;
  };
  // Controls and the IDs they hold after the step.
  std::vector<SHeld> held;
  // The step was refused: the drawing is as it was.
  bool unchanged = false;
  // Controls that may hold a negative ID they did not hold before.
  std::set<HostHandle> mayTurnNegative;
  // The step showed an alert that refused it.
  bool refusalAlert = false;
};

// One sequence: its random numbers, the words of its steps, and what it expects.
struct SSequence {
  unsigned seed;
  std::mt19937 random;
  std::vector<std::string> steps;
  int importsAgain = 0;

  unsigned Below(unsigned bound) { return static_cast<unsigned>(random() % bound); }
  int32_t Between(int32_t low, int32_t high) { return low + static_cast<int32_t>(Below(high - low + 1)); }
};

class ControlIDsHoldTest : public ControlModulesTest {
 protected:
  void SetUp() override {
    ControlModulesTest::SetUp();
    // Thousands of routines: the services they call are not looked at.
    host_.Recorder().Stop();
  }

  Layer SeeLayer() {
    Layer layer;
    const std::vector<HostHandle> controls = Controls();
    AsModuleCall([&] {
      for (const HostHandle control : controls) {
        const PNFC::PNObjects::PNParametricObj object(control);
        const TXString name = object.GetParameterString(Formwright::kParamCtrlName);
        const TXString type = object.GetParameterString(Formwright::kParamType);
        layer[control] = {object.GetParameterLong(Formwright::kParamCtrlID),
                          std::string(name.GetText(), static_cast<std::size_t>(name.GetLength())),
                          std::string(type.GetText(), static_cast<std::size_t>(type.GetLength()))};
      }
    });
    return layer;
  }

  // The link objects of the active layer, in its order.
  std::vector<HostHandle> Links() {
    std::vector<HostHandle> links;
    const standin::DrawingContent& content = host_.Drawing().Content();
    for (const HostHandle member : content.Find(content.ActiveLayer())->members)
      if (standin::ParametricKindOf(member) == "Formwright Link") links.push_back(member);
    return links;
  }

  // The controls of the tree in the order the renumbering numbers them, as the
  // library's own traverser finds them. The traverser's nodes come from memory managers
  // that live for this call alone, as a module's do for its call.
  std::vector<HostHandle> TreeOrder() {
    std::vector<HostHandle> order;
    AsModuleCall([&] {
      const PNFC::PluginSupport::CallMManagers managers;
      Formwright::CLayerTraverser traverser(PNFC::PNObjects::GetActiveLayer());
      int32_t counter = kSmallestID;
      Formwright::NumberTree(traverser.GetRootElement(), counter,
                             [&order](Formwright::CFWControl* control) { order.push_back(control->GetHandle()); });
    });
    return order;
  }

  static SExpected Numbered(const std::vector<HostHandle>& order, int32_t first, const std::string& by) {
    SExpected expected;
    for (std::size_t i = 0; i < order.size(); ++i)
      expected.held.push_back(
          {order[i], first + static_cast<int32_t>(i), by + " numbered it at place " + std::to_string(i + 1)});
    return expected;
  }

  // The next ID as the tool's message line shows it: its first number.
  int32_t NextIDShown() {
    const std::string& message = host_.Tool().Message();
    const auto digit = std::find_if(message.begin(), message.end(), [](char c) { return std::isdigit(c) != 0; });
    return std::atoi(std::string(digit, message.end()).c_str());
  }

  // Takes up the tool afresh (its next ID 4) in that mode.
  void TakeUpTool(int32_t mode) {
    ASSERT_EQ(standin::SelectTool(host_, kTool).error, "");
    ASSERT_EQ(standin::ChooseMode(host_, kModeGroup, mode).error, "");
  }
  // Ends the tool's work, so that it keeps no block between the steps: the library's
  // calls are checked to leave none but its own.
  void PutAwayTool() { ASSERT_EQ(standin::TerminateTool(host_, kTool).error, ""); }

  // Steps the next ID up to the target with the mode bar's button, as far as it goes.
  void StepNextIDTo(int32_t target) {
    while (NextIDShown() < target)
      if (!standin::PressButton(host_, kNextIDButton).error.empty()) break;
  }

  SExpected ImportAgain(SSequence& sequence) {
    ++sequence.importsAgain;
    sequence.steps.push_back("import the layout again onto its layer");
    ImportFrom("layout.xml");
    return {};
  }

  SExpected RenumberInLibrary(SSequence& sequence) {
    const std::vector<HostHandle> order = TreeOrder();
    const auto count = static_cast<int32_t>(order.size());
    const int32_t choices[] = {kSmallestID,
                               sequence.Between(4, 30),
                               sequence.Between(-6, 3),
                               kLargestID - count + 1,
                               kLargestID - count + 2,
                               kLargestID,
                               sequence.Between(32700, kLargestID)};
    // The routine takes a 16-bit number: one past 32767 reaches it as -32768.
    const auto given = static_cast<int16_t>(choices[sequence.Below(std::size(choices))]);
    sequence.steps.push_back("FW_AutomaticRenumber from " + std::to_string(given));
    RenumberFrom(given);
    const int32_t first = std::max<int32_t>(given, kSmallestID);
    if (!Formwright::ControlIDsLeftFor(first, order.size())) {
      SExpected refused;
      refused.unchanged = true;
      refused.refusalAlert = count > 0;
      return refused;
    }
    return Numbered(order, first, "the library's renumbering from " + std::to_string(first));
  }

  SExpected RenumberWithTool(SSequence& sequence) {
    const std::size_t controls = Controls().size();
    const auto count = static_cast<int32_t>(controls);
    const int32_t choices[] = {sequence.Between(4, 20), kLargestID - count + 1, kLargestID - count + 2, kLargestID,
                               sequence.Between(32740, kLargestID)};
    const int32_t target = choices[sequence.Below(std::size(choices))];
    TakeUpTool(kAutomaticMode);
    StepNextIDTo(target);
    const int32_t next = NextIDShown();
    sequence.steps.push_back("the tool's automatic renumbering from " + std::to_string(next));
    const std::vector<HostHandle> order = TreeOrder();
    standin::PressKey(host_, standin::ToolKey::kReturn);
    PutAwayTool();
    if (!Formwright::IsWithinControlIDCeiling(next) || !Formwright::ControlIDsLeftFor(next, controls)) {
      SExpected refused;
      refused.unchanged = true;
      refused.refusalAlert = true;
      return refused;
    }
    return Numbered(order, next, "the tool's automatic renumbering from " + std::to_string(next));
  }

  // Clicks on controls (some twice), on nothing or a link, the next ID stepped up and
  // down between them, a click or all of them undone; then Return. Each control ends with
  // the ID of its last click, and where two took one ID, the later click keeps it.
  SExpected ClickWithTool(SSequence& sequence) {
    TakeUpTool(kClickMode);
    StepNextIDTo(sequence.Below(2) == 0 ? sequence.Between(4, 12) : sequence.Between(kLargestID - 6, kLargestID));
    std::string did = "the tool's clicks from " + std::to_string(NextIDShown()) + ":";
    const std::vector<HostHandle> controls = Controls();
    const Layer layer = SeeLayer();
    std::vector<std::pair<HostHandle, int32_t>> picks;
    for (unsigned action = 0, actions = 1 + sequence.Below(8); action < actions; ++action) {
      const unsigned kind = sequence.Below(13);
      if (kind < 8) {
        // A control, or beside the controls: nothing, or a link, which takes an ID too.
        const std::vector<HostHandle> links = Links();
        HostHandle clicked = controls[sequence.Below(controls.size())];
        std::string what = layer.at(clicked).name;
        if (kind == 7) {
          const unsigned beside = sequence.Below(links.size() + 1);
          clicked = beside < links.size() ? links[beside] : nullptr;
          what = clicked != nullptr ? "a link" : "nothing";
        }
        const int32_t next = NextIDShown();
        ClickOn(clicked);
        const bool taken = NextIDShown() == next + 1;
        if (taken) picks.emplace_back(clicked, next);
        did += " " + what + (taken ? " takes " + std::to_string(next) : " refused");
      } else if (kind < 10) {
        const int32_t button = kind == 8 ? kNextIDButton : kPreviousIDButton;
        for (unsigned press = 0, presses = 1 + sequence.Below(3); press < presses; ++press)
          if (!standin::PressButton(host_, button).error.empty()) break;
        did += std::string(" next ID ") + (kind == 8 ? "up" : "down") + " to " + std::to_string(NextIDShown());
      } else if (kind < 12) {
        standin::PressKey(host_, standin::ToolKey::kBackspace);
        if (!picks.empty()) picks.pop_back();
        did += " undo";
      } else {
        // Every click undone, the next ID back at 4.
        standin::PressKey(host_, standin::ToolKey::kEscape);
        picks.clear();
        did += " undo all";
      }
    }
    sequence.steps.push_back(did);
    standin::PressKey(host_, standin::ToolKey::kReturn);
    PutAwayTool();

    std::map<HostHandle, std::size_t> lastPick;
    for (std::size_t place = 0; place < picks.size(); ++place)
      if (layer.count(picks[place].first) != 0) lastPick[picks[place].first] = place;
    std::map<int32_t, std::size_t> keptBy;
    for (const auto& [control, place] : lastPick) {
      const auto [kept, first] = keptBy.emplace(picks[place].second, place);
      if (!first && place > kept->second) kept->second = place;
    }
    SExpected expected;
    for (const auto& [ID, place] : keptBy)
      expected.held.push_back({picks[place].first, ID, "its last click took " + std::to_string(ID)});
    return expected;
  }

  SExpected TypeAnID(SSequence& sequence) {
    const Layer layer = SeeLayer();
    std::vector<HostHandle> typed;
    for (const auto& [control, seen] : layer)
      if (seen.type != kUnknownType) typed.push_back(control);
    if (typed.empty()) return {};
    std::sort(typed.begin(), typed.end(),
              [&layer](HostHandle a, HostHandle b) { return layer.at(a).ID < layer.at(b).ID; });
    const HostHandle control = typed[sequence.Below(typed.size())];
    const std::string texts[] = {"0",     "1",     "3",     "4",          "-1",         "-2",
                                 "32766", "32767", "32768", "2147483647", "-2147483648"};
    const std::string text = sequence.Below(3) == 0 ? std::to_string(layer.at(typed[sequence.Below(typed.size())]).ID)
                                                    : texts[sequence.Below(std::size(texts))];
    sequence.steps.push_back("type " + text + " as the ID of " + layer.at(control).name);
    TypeID(control, text);

    const long long ID = std::stoll(text);
    SExpected expected;
    if (ID > kLargestID) {
      expected.unchanged = true;
      expected.refusalAlert = true;
    } else if (ID == 0) {
      // The mark of a new control: the ID after the largest, or the first free one from 4
      // when that lies past 32767.
      std::set<int32_t> others;
      for (const auto& [other, seen] : layer)
        if (other != control) others.insert(seen.ID);
      const int32_t largest = others.empty() ? 0 : *others.rbegin();
      if (largest < kLargestID) {
        expected.held.push_back({control, std::max(largest + 1, kSmallestID), "0 was typed: the ID after the largest"});
      } else {
        int32_t free = kSmallestID;
        while (others.count(free) != 0) ++free;
        expected.held.push_back({control, free, "0 was typed: the first free ID, none being left after the largest"});
      }
    } else {
      const int32_t held = ID > 0 && ID < kSmallestID ? kSmallestID : static_cast<int32_t>(ID);
      expected.held.push_back({control, held, "its ID was typed"});
      if (ID < 0) expected.mayTurnNegative.insert(control);
    }
    return expected;
  }

  SExpected Arrange(SSequence& sequence) {
    sequence.steps.push_back("arrange");
    const Layer layer = SeeLayer();
    RunRoutine(kAutomaticArrange);
    SExpected expected;
    for (const auto& [control, seen] : layer) expected.held.push_back({control, seen.ID, "arranging keeps IDs"});
    return expected;
  }

  SExpected TakeStep(SSequence& sequence) {
    const unsigned kind = sequence.Below(20);
    if (kind < 2 && sequence.importsAgain < kMostImportsAgain) return ImportAgain(sequence);
    if (kind < 6) return RenumberInLibrary(sequence);
    if (kind < 10) return RenumberWithTool(sequence);
    if (kind < 15) return ClickWithTool(sequence);
    if (kind < 19) return TypeAnID(sequence);
    return Arrange(sequence);
  }

  // What is wrong after a step, in words; empty when nothing is.
  std::string WhatIsWrong(const Layer& before, const std::string& drawingBefore, const SExpected& expected) {
    std::ostringstream wrong;
    const Layer after = SeeLayer();
    std::map<int32_t, HostHandle> byID;
    for (const auto& [control, seen] : after) {
      const auto [held, first] = byID.emplace(seen.ID, control);
      if (!first)
        wrong << "\"" << after.at(held->second).name << "\" and \"" << seen.name << "\" share ID " << seen.ID << "; ";
      if (seen.ID >= 0 && seen.ID < kSmallestID) wrong << "\"" << seen.name << "\" holds " << seen.ID << "; ";
      if (seen.ID > kLargestID) wrong << "\"" << seen.name << "\" holds " << seen.ID << ", past 32767; ";
      const auto was = before.find(control);
      if (seen.ID < 0 && was != before.end() && was->second.ID >= 0 && expected.mayTurnNegative.count(control) == 0)
        wrong << "\"" << seen.name << "\" turned negative: " << seen.ID << "; ";
    }
    for (const SExpected::SHeld& held : expected.held) {
      const auto seen = after.find(held.control);
      if (seen == after.end())
        wrong << "a control expected to hold " << held.ID << " is gone; ";
      else if (seen->second.ID != held.ID)
        wrong << "\"" << seen->second.name << "\" holds " << seen->second.ID << ", not " << held.ID << " (" << held.why
              << "); ";
    }
    if (expected.unchanged && SavedDrawing() != drawingBefore) wrong << "a refused step changed the drawing; ";
    bool refusalShown = false;
    for (const standin::ShownAlert& alert : Alerts()) {
      if (alert.text.find("did not settle") != std::string::npos) wrong << "told: " << alert.text << "; ";
      if (alert.kind == standin::AlertKind::kCritical && !expected.refusalAlert)
        wrong << "critical alert: " << alert.text << "; ";
      refusalShown = true;
    }
    if (expected.refusalAlert && !refusalShown) wrong << "refused without a word; ";
    if (host_.Dialogs().PendingSteps() != 0) wrong << "a dialog step was left unused; ";
    if (!host_.Dialogs().Failures().empty())
      wrong << "a dialog step failed: " << host_.Dialogs().Failures().back() << "; ";

    const std::string settled = SavedDrawing();
    RunRoutine(kResetElements);
    if (SavedDrawing() != settled) wrong << "a reset changed the drawing; ";
    return wrong.str();
  }

  // Runs one sequence; what went wrong, with the seed and the steps, or nothing.
  std::string RunSequence(unsigned seed, std::size_t& stepsTaken) {
    SSequence sequence{seed, std::mt19937(seed), {}, 0};
    OpenDrawing(RandomLayout(seed, LayoutChoices()));
    if (!ExportTo("layout.xml")) return "seed " + std::to_string(seed) + ": the layout was not exported";
    OpenEmptyDrawing();
    host_.Alerts().Clear();
    sequence.steps.push_back("import the layout into a new drawing");
    Layer before;
    std::string drawingBefore = SavedDrawing();
    ImportFrom("layout.xml");
    SExpected expected;
    const auto told = [&sequence](const std::string& wrong) {
      std::ostringstream text;
      text << "seed " << sequence.seed << ", after step " << sequence.steps.size() << ": " << wrong << "\nsteps:";
      for (std::size_t i = 0; i < sequence.steps.size(); ++i) text << "\n  " << i + 1 << ". " << sequence.steps[i];
      return text.str();
    };
    for (unsigned step = 0, steps = 6 + sequence.Below(6);; ++step) {
      ++stepsTaken;
      const std::string wrong = WhatIsWrong(before, drawingBefore, expected);
      if (!wrong.empty()) return told(wrong);
      // At the end the layout is settled as every routine leaves it: its export, imported
      // into a new drawing, exports to the same bytes.
      if (step == steps) {
        const std::string unsettled = WhatIsUnsettled();
        return unsettled.empty() ? std::string() : told(unsettled);
      }
      before = SeeLayer();
      drawingBefore = SavedDrawing();
      host_.Alerts().Clear();
      expected = TakeStep(sequence);
    }
  }
};

// The sequences in three parts, each a test of its own: ctest spreads them over the
// machine's cores, and none alone comes near a test's time limit under the sanitizers.
constexpr unsigned kParts = 3;

class ControlIDsHoldPartTest : public ControlIDsHoldTest, public ::testing::WithParamInterface<unsigned> {};

TEST_P(ControlIDsHoldPartTest, AfterEveryStepEveryControlHoldsAnIDOfItsOwnThatGeneratedCodeCanHold) {
  const unsigned first = Setting("FORMWRIGHT_ID_CHECK_FIRST_SEED", 1);
  const unsigned count = Setting("FORMWRIGHT_ID_CHECK_SEQUENCES", 12);
  const unsigned perPart = (count + kParts - 1) / kParts;
  const unsigned begin = first + std::min(count, GetParam() * perPart);
  const unsigned end = first + std::min(count, (GetParam() + 1) * perPart);
  std::size_t steps = 0;
  std::size_t failed = 0;
  for (unsigned seed = begin; seed < end; ++seed) {
    const std::string wrong = RunSequence(seed, steps);
    if (wrong.empty()) continue;
    ++failed;
    ADD_FAILURE() << wrong;
  }
  RecordProperty("sequences", static_cast<int>(end - begin));
  RecordProperty("steps", static_cast<int>(steps));
  std::cout << end - begin << " sequences, " << steps << " steps, " << failed << " failed\n";
}

INSTANTIATE_TEST_SUITE_P(Seeds, ControlIDsHoldPartTest, ::testing::Range(0u, kParts),
                         [](const ::testing::TestParamInfo<unsigned>& info) {
                           return "Part" + std::to_string(info.param + 1);
                         });

}  // namespace
