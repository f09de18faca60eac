// A run settles its layer: after the regenerations the routine asked for, it
// regenerates again exactly the controls that one more regeneration would change.
// Here a regeneration does only what the case scripts (the control module's own work
// is tried end to end, Source/tests/RoutinesLeaveLayoutSettledTest.cpp), so each rule
// shows alone: what makes a control stale, and what does not.
//
// The layer: A names B as its right neighbour, B names C; D stands apart.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Formwright/ControlData/ControlParameters.h"
#include "Formwright/Objects/RegenerationRun.h"
#include "Formwright/Objects/tests/LayerOfControlsFixture.h"
#include "PNFC/Host/HostServices.h"
#include "PNFC/Math/PNPoint3D.h"
#include "PNFC/Math/PNTransformMatrix.h"
#include "PNFC/Objects/PNObject.h"
#include "PNFC/Objects/PNParametricObj.h"

namespace objects_test {
namespace {

using namespace Formwright;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

using PNFC::PNObjects::PNParametricObj;

void Move(Planora::HostHandle control, double x, double y) {
  PNFC::PNObjects::PNObject(control).SetEntityMatrix(PNFC::Math::PNTransformMatrix(PNFC::Math::PNPoint3D(x, y, 0)));
}

struct SLayer {
  Planora::HostHandle a = nullptr;
  Planora::HostHandle b = nullptr;
  Planora::HostHandle c = nullptr;
  Planora::HostHandle d = nullptr;
};

class SettlingTest : public LayerOfControlsTest {
 protected:
  void SetUp() override {
    LayerOfControlsTest::SetUp();
    layer_.a = PlaceControl({"A", 4, "{A}", 0, 0, 40, 20, "kPushButton", "{B}"});
    layer_.b = PlaceControl({"B", 5, "{B}", 100, 0, 40, 20, "kPushButton", "{C}"});
    layer_.c = PlaceControl({"C", 6, "{C}", 200, 0});
    layer_.d = PlaceControl({"D", 7, "{D}", 0, -100});
    host_.Drawing().SetRegenerator([this](Planora::HostHandle object) {
      const int regeneration = ++regenerations_[object];
      const auto effect = effects_.find(object);
      if (effect != effects_.end()) effect->second(regeneration);
    });
  }

  // Runs the routine's regenerations, then settles; whether it settled.
  bool RegenerateAndSettle(const std::vector<Planora::HostHandle>& controls) {
    return RegenerateSettled(HostGetActiveLayer(gHostCallback), controls);
  }

  // Regenerations of A, B, C and D.
  std::vector<int> Regenerations() {
    return {regenerations_[layer_.a], regenerations_[layer_.b], regenerations_[layer_.c], regenerations_[layer_.d]};
  }

  SLayer layer_;
  // What a control's regeneration does, besides being counted; given which
  // regeneration of the control it is, from 1.
  std::map<Planora::HostHandle, std::function<void(int)>> effects_;
  std::map<Planora::HostHandle, int> regenerations_;
};

struct SSettlingCase {
  const char* name;
  // What B's first regeneration does.
  std::function<void(const SLayer&)> effect;
  // How often A, B, C and D are regenerated in all.
  std::vector<int> regenerations;
  // What the layer holds besides, before the run begins.
  std::function<void(const SLayer&)> before = [](const SLayer&) {};
};

void PrintTo(const SSettlingCase& settling, std::ostream* out) { *out << settling.name; }

class SettlingCaseTest : public SettlingTest, public ::testing::WithParamInterface<SSettlingCase> {};

TEST_P(SettlingCaseTest, RegeneratesAgainJustTheControlsOneMoreRegenerationWouldChange) {
  GetParam().before(layer_);
  effects_[layer_.b] = [this](int regeneration) {
    if (regeneration == 1) GetParam().effect(layer_);
  };
  EXPECT_TRUE(RegenerateAndSettle({layer_.b}));
  EXPECT_THAT(Regenerations(), ElementsAreArray(GetParam().regenerations));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettlingCaseTest,
    ::testing::Values(
        SSettlingCase{"NothingElseChanged", [](const SLayer&) {}, {0, 1, 0, 0}},
        // D's ID moved up, as a clash does: D shows its new ID only once regenerated.
        SSettlingCase{"AnotherControlsIDWritten",
                      [](const SLayer& layer) { PNParametricObj(layer.d).SetParameterLong(kParamCtrlID, 8); },
                      {0, 1, 0, 1}},
        // B drawn higher: A, whose right link meets B at half its height, follows; C, B's
        // own neighbour, does not.
        SSettlingCase{"ItsOwnDrawnSizeChanged",
                      [](const SLayer& layer) { PNParametricObj(layer.b).SetParameterReal(kParamDrawHeight, 30.0); },
                      {1, 1, 0, 0}},
        // B's own link end moved: nothing meets it there, so A stays, and no change runs
        // along the chain of neighbours.
        SSettlingCase{"ItsOwnLinkEndMoved",
                      [](const SLayer& layer) { PNParametricObj(layer.b).SetParameterReal(kParamRightLinkY, -3.0); },
                      {0, 1, 0, 0}},
        // B snaps C, its neighbour, during its own regeneration: C's placement was
        // written, so C is regenerated, and B, whose link meets C, follows C once more
        // (the run does not read a control's neighbours again after its regeneration).
        SSettlingCase{"ItsNeighbourSnapped", [](const SLayer& layer) { Move(layer.c, 201, 0); }, {0, 2, 1, 0}},
        // The same, C snapped down only: B's link meets C at half its height, so B follows.
        SSettlingCase{"ItsNeighbourSnappedDownOnly", [](const SLayer& layer) { Move(layer.c, 200, -1); }, {0, 2, 1, 0}},
        // B drawn narrower, as arranging shrinks a group box: D, which names B as the
        // neighbour below it and meets it at half its width, follows. (A names none here.)
        SSettlingCase{"ItsOwnDrawnWidthChangedAsABottomNeighbour",
                      [](const SLayer& layer) { PNParametricObj(layer.b).SetParameterReal(kParamDrawWidth, 20.0); },
                      {0, 1, 0, 1},
                      [](const SLayer& layer) {
                        PNParametricObj(layer.a).SetParameterString(kParamRightUUID, TXString(""));
                        PNParametricObj(layer.d).SetParameterString(kParamBottomUUID, TXString("{B}"));
                      }}),
    [](const auto& info) { return std::string(info.param.name); });

// D's regeneration, after B's, moves C: B, whose link meets C, follows, and C, whose
// placement was written.
TEST_F(SettlingTest, AControlFollowsItsNeighbourMovedAfterItsRegeneration) {
  effects_[layer_.d] = [this](int regeneration) {
    if (regeneration == 1) Move(layer_.c, 300, 0);
  };
  EXPECT_TRUE(RegenerateAndSettle({layer_.b, layer_.d}));
  EXPECT_THAT(Regenerations(), ElementsAre(0, 2, 1, 1));
}

// E carries C's UUID, as a copy does, and its regeneration gives it one of its own: it
// gathered C's link objects as its own and may have deleted some, and its own are made
// only by its next regeneration. Both are regenerated; B, which names C, finds the same
// control by that UUID and is not.
TEST_F(SettlingTest, AControlThatGaveUpAUUIDAnotherCarriesIsRegeneratedAgainWithTheOther) {
  const Planora::HostHandle e = PlaceControl({"E", 8, "{C}", 300, 0});
  // Planora regenerated E when it made it.
  regenerations_.clear();
  effects_[e] = [e](int regeneration) {
    if (regeneration == 1) PNParametricObj(e).SetParameterString(kParamUUID, TXString("{E}"));
  };
  EXPECT_TRUE(RegenerateAndSettle({e}));
  EXPECT_THAT(Regenerations(), ElementsAre(0, 0, 1, 0));
  EXPECT_EQ(regenerations_[e], 2);
}

// Controls that go on writing each other: three rounds at the most, then the run says
// the layout did not settle.
TEST_F(SettlingTest, ControlsThatNeverSettleEndTheRoundsUnsettled) {
  int written = 0;
  effects_[layer_.b] = [this, &written](int) { PNParametricObj(layer_.d).SetParameterLong(kParamCtrlID, ++written); };
  effects_[layer_.d] = [this, &written](int) { PNParametricObj(layer_.b).SetParameterLong(kParamCtrlID, ++written); };
  EXPECT_FALSE(RegenerateAndSettle({layer_.b}));
  // B; then D, B and D in the three rounds.
  EXPECT_THAT(Regenerations(), ElementsAre(0, 2, 0, 2));
}

// The run's setting as it stands: "<run> <step>" within a run, empty after.
std::string RunSetting() {
  unsigned char counted[256] = {0};
  HostGetSavedSetting(gHostCallback, TXString("Formwright").GetCountedString(),
                      TXString("RegenerationRun").GetCountedString(), counted);
  return std::string(reinterpret_cast<const char*>(counted + 1), counted[0]);
}

// An import hands over every object it made, null where it made none: those are no
// steps of the run. And the routine's alert comes after the return, when the run has
// ended, so that nothing the user does meanwhile passes for one of its steps.
TEST_F(SettlingTest, NullObjectsAreNoStepsAndTheRunHasEndedByTheReturn) {
  std::string duringB;
  effects_[layer_.b] = [&duringB](int) { duringB = RunSetting(); };
  EXPECT_TRUE(RegenerateAndSettle({nullptr, layer_.b, nullptr}));
  EXPECT_THAT(duringB, ::testing::EndsWith(" 1"));
  EXPECT_THAT(Regenerations(), ElementsAre(0, 1, 0, 0));
  EXPECT_EQ(RunSetting(), "");
}

}  // namespace
}  // namespace objects_test
