// A run of regenerations shares one index of the layer: it must give exactly what
// regenerating each control on its own gives, and it must read the layer again
// whenever something the run does not know of may have changed it.
//
// Each regeneration here does what the control object module does with a control:
// load among the siblings, update the links, save.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "Formwright/ControlData/ControlParameters.h"
#include "Formwright/Objects/CFWControlObj.h"
#include "Formwright/Objects/LinkObject.h"
#include "Formwright/Objects/RegenerationRun.h"
#include "Formwright/Objects/tests/LayerOfControlsFixture.h"
#include "PNFC/Host/HostServices.h"
#include "PNFC/Math/PNPoint3D.h"
#include "PNFC/Math/PNTransformMatrix.h"
#include "PNFC/Objects/ObjectFunctions.h"
#include "PNFC/Objects/PNObject.h"
#include "PNFC/Strings/TXString.h"
#include "planora/contract/Services.h"
#include "planora/standin/DrawingFile.h"
#include "planora/standin/DrawingServices.h"

namespace objects_test {
namespace {

using namespace Formwright;

namespace Svc = Planora::Services;

// Planora regenerates link objects itself; the module sees only controls.
bool IsControl(Planora::HostHandle object) {
  return PNFC::PNObjects::PNParametricObj::IsParametricObject(object, kControlObjectKind);
}

void RegenerateAlone(Planora::HostHandle object) {
  if (!IsControl(object)) return;
  CFWControlObj control(object);
  control.Load();
  control.UpdateLinks();
  control.Save();
}

void RegenerateInRun(CRegenerationRunIndex& run, Planora::HostHandle object) {
  if (!IsControl(object)) return;
  CRegenerationRunIndex::Regeneration regeneration(run, object);
  CFWControlObj control(object, regeneration.GetIndex());
  control.Load();
  control.UpdateLinks();
  control.Save();
  regeneration.Finish();
}

// The setting an importer writes, written by hand: a run that never ends.
void WriteRunSetting(const char* value) {
  HostSetSavedSetting(gHostCallback, TXString("Formwright").GetCountedString(),
                      TXString("RegenerationRun").GetCountedString(), TXString(value).GetCountedString());
}

// A layer to regenerate: its controls, and the link ends the user dragged (relative
// to the control) before the regeneration.
struct SDrag {
  std::size_t control;
  int32_t xIndex;  // kParamRightLinkX or kParamBottomLinkX
  double x;
  double y;
};

struct SLayerCase {
  std::vector<SPlacedControl> controls;
  std::vector<SDrag> drags;
  // Holds the texts the controls point at.
  std::deque<std::string> texts;

  const char* Keep(std::string text) { return texts.emplace_back(std::move(text)).c_str(); }
};

// A layer with everything a regeneration settles: names equal but for letter case, a
// name with the counter already taken, two controls of one ID, two of one UUID, one
// without a UUID, a new control (ID 0), controls off whole units, neighbours named by
// UUID (one both to the right and below, which gives up the link below) and a link
// end dragged onto a control.
SLayerCase TrickyLayer() {
  SLayerCase layer;
  layer.controls = {
      {"Button", 5, "{A}", 0.5, 0.25, 40, 20, "kPushButton", "{B}", ""},
      {"BUTTON", 5, "{B}", 100.7, -0.2, 40, 20, "kEditTextBox", "", "{C}"},
      {"Button1", 6, "{B}", 0, -60, 60, 30, "kStaticText", "", ""},
      {"Button", 0, "", 100, -60, 40, 20, "kCheckBox", "", ""},
      {"Other", 9, "{E}", 200.9, -60.9, 40, 20, "kPushButton", "{A}", "{A}"},
  };
  // The new control's right end dropped on the last one.
  layer.drags = {{3, kParamRightLinkX, 110.0, -5.0}};
  return layer;
}

// A layer drawn at random from a few names, IDs, UUIDs and places that clash often.
SLayerCase RandomLayer(unsigned seed) {
  std::mt19937 random(seed);
  const auto pick = [&random](const auto& choices) { return choices[random() % std::size(choices)]; };
  const char* const names[] = {"Ok", "ok", "Ok1", "OK2", "Name", "name1"};
  const int32_t IDs[] = {0, 4, 5, 5, 6, 7, 12};
  const char* const UUIDs[] = {"", "{A}", "{a}", "{B}", "{C}", "{D}", "{E}"};
  const char* const types[] = {"kPushButton", "kStaticText", "kEditTextBox", "kCheckBox"};
  const double fractions[] = {0.0, 0.0, 0.5, 0.75, -0.25};
  SLayerCase layer;
  const std::size_t count = 6 + random() % 9;
  for (std::size_t i = 0; i < count; ++i) {
    SPlacedControl control{pick(names), pick(IDs), pick(UUIDs)};
    control.x = 60.0 * static_cast<double>(random() % 5) + pick(fractions);
    control.y = -40.0 * static_cast<double>(random() % 4) + pick(fractions);
    control.drawWidth = 20 + 20 * static_cast<int32_t>(random() % 3);
    control.drawHeight = 20;
    control.type = pick(types);
    control.rightUUID = pick(UUIDs);
    control.bottomUUID = pick(UUIDs);
    layer.controls.push_back(control);
    if (random() % 3 == 0) {
      const int32_t xIndex = random() % 2 == 0 ? kParamRightLinkX : kParamBottomLinkX;
      layer.drags.push_back({i, xIndex, 10.0 + 10.0 * static_cast<double>(random() % 12),
                             -5.0 - 10.0 * static_cast<double>(random() % 8)});
    }
  }
  return layer;
}

class RegenerationRunTest : public LayerOfControlsTest {
 protected:
  std::vector<Planora::HostHandle> PlaceLayer(const SLayerCase& layer) {
    std::vector<Planora::HostHandle> placed;
    for (const SPlacedControl& control : layer.controls) placed.push_back(PlaceControl(control));
    for (const SDrag& drag : layer.drags) {
      SetParameter(placed[drag.control], drag.xIndex, drag.x);
      SetParameter(placed[drag.control], drag.xIndex + 1, drag.y);
    }
    return placed;
  }

  // The drawing as the stand-in saves it.
  std::string SavedDrawing() {
    const standin::SavedDrawing saved = standin::SaveDrawing(host_.Drawing().Content());
    EXPECT_EQ(saved.error, "");
    return saved.text;
  }

  // How often a regeneration walked the layer.
  std::size_t LayerWalks(Planora::HostHandle layer) {
    std::size_t walks = 0;
    for (const standin::RecordedCall& call : CallsOf(Svc::FirstMemberObject::kNumber))
      if (!call.arguments.empty() && call.arguments[0] == standin::RecordedValue(static_cast<const void*>(layer)))
        ++walks;
    return walks;
  }

  void StartAfresh() {
    standin::ResetDrawing(host_);
    RestartUUIDs();
    host_.Recorder().Clear();
  }

  Planora::HostHandle Layer() { return HostGetActiveLayer(gHostCallback); }

  // Every control of the layer regenerated in turn, round after round, each on its own.
  std::string RegeneratedAlone(const SLayerCase& layer) {
    StartAfresh();
    host_.Drawing().SetRegenerator(&RegenerateAlone);
    const std::vector<Planora::HostHandle> controls = PlaceLayer(layer);
    for (int round = 0; round < kRounds; ++round)
      for (const Planora::HostHandle control : controls) PNFC::PNObjects::PNObject(control).ResetObject();
    return SavedDrawing();
  }

  // The same in one run; also checks that what the run kept is what reading the layer
  // at the end gives.
  std::string RegeneratedInRun(const SLayerCase& layer, std::size_t& walksInRun) {
    StartAfresh();
    CRegenerationRunIndex runIndex;
    host_.Drawing().SetRegenerator([&runIndex](Planora::HostHandle object) { RegenerateInRun(runIndex, object); });
    const std::vector<Planora::HostHandle> controls = PlaceLayer(layer);
    const std::size_t walksBefore = LayerWalks(Layer());
    CRegenerationRun run(nullptr);
    for (int round = 0; round < kRounds; ++round) {
      for (const Planora::HostHandle control : controls) {
        run.Announce();
        PNFC::PNObjects::PNObject(control).ResetObject();
      }
    }
    // A build that checks runs reads the layer again at the end of each regeneration.
    walksInRun = LayerWalks(Layer()) - walksBefore - CheckWalks(kRounds * controls.size());

    run.Announce();
    CRegenerationRunIndex::Regeneration next(runIndex, controls.front());
    EXPECT_NE(next.GetIndex(), nullptr);
    if (next.GetIndex() == nullptr) return std::string();
    const CLayerIndex& kept = *next.GetIndex();
    const CLayerIndex read(Layer());
    std::vector<std::string> UUIDs = {"{A}", "{B}", "{C}", "{D}", "{E}"};
    for (const Planora::HostHandle control : controls) UUIDs.push_back(TextOf(control, kParamUUID));
    for (const std::string& UUID : UUIDs) {
      const SControlLinks keptLinks = kept.GetLinks(TXString(UUID.c_str()));
      const SControlLinks readLinks = read.GetLinks(TXString(UUID.c_str()));
      EXPECT_EQ(keptLinks.right, readLinks.right) << UUID;
      EXPECT_EQ(keptLinks.bottom, readLinks.bottom) << UUID;
      EXPECT_EQ(keptLinks.incoming, readLinks.incoming) << UUID;
    }
    for (const Planora::HostHandle control : controls) {
      const TXString name(TextOf(control, kParamCtrlName).c_str());
      EXPECT_EQ(kept.IsNameTaken(nullptr, name), read.IsNameTaken(nullptr, name));
      EXPECT_EQ(kept.GetLargestID(control), read.GetLargestID(control));
    }
    next.Finish();
    return SavedDrawing();
  }

  // The walks of the layer that the check at the end of each regeneration in a run
  // makes, in a build that checks runs.
  static std::size_t CheckWalks(std::size_t regenerations) { return IsRegenerationRunChecked() ? regenerations : 0; }

  static constexpr int kRounds = 3;
};

TEST_F(RegenerationRunTest, ARunGivesWhatRegeneratingEachControlAloneGives) {
  const std::string expected = RegeneratedAlone(TrickyLayer());
  ASSERT_NE(expected.find("Formwright Link"), std::string::npos) << "the layer makes links";
  ASSERT_NE(expected.find("Button2"), std::string::npos) << "the layer renames controls";
  std::size_t walksInRun = 0;
  EXPECT_EQ(RegeneratedInRun(TrickyLayer(), walksInRun), expected);
  EXPECT_EQ(walksInRun, 1u) << "the run reads the layer once";
}

TEST_F(RegenerationRunTest, ARunGivesWhatRegeneratingEachControlAloneGivesOnLayersDrawnAtRandom) {
  for (unsigned seed = 1; seed <= 40; ++seed) {
    const SLayerCase layer = RandomLayer(seed);
    std::size_t walksInRun = 0;
    EXPECT_EQ(RegeneratedInRun(layer, walksInRun), RegeneratedAlone(layer)) << "seed " << seed;
  }
}

// Two controls; the second is renamed behind the run's back to the first one's name,
// which the first one's next regeneration must see (and so take the name "Alpha1").
class RunIndexKeptTest : public RegenerationRunTest {
 protected:
  void SetUp() override {
    RegenerationRunTest::SetUp();
    alpha_ = PlaceControl({"Alpha", 4, "{A}", 0, 0});
    beta_ = PlaceControl({"Beta", 5, "{B}", 100, 0});
  }

  void Regenerate(Planora::HostHandle control) { RegenerateInRun(run_, control); }
  void RenameBetaBehindTheRun() { SetParameter(beta_, kParamCtrlName, model_test::Text("Alpha")); }
  std::string AlphaName() { return TextOf(alpha_, kParamCtrlName); }

  CRegenerationRunIndex run_;
  Planora::HostHandle alpha_ = nullptr;
  Planora::HostHandle beta_ = nullptr;
};

TEST_F(RunIndexKeptTest, WithinTheRunTheIndexIsKeptAndFollowsTheRunsOwnWrites) {
  WriteRunSetting("run 1");
  Regenerate(alpha_);
  // Beta regenerated in the run, named like Alpha: the run's own write, in the index.
  SetParameter(beta_, kParamCtrlName, model_test::Text("alpha"));
  WriteRunSetting("run 2");
  Regenerate(beta_);
  EXPECT_EQ(TextOf(beta_, kParamCtrlName), "alpha1");
  // Alpha's own parameters are read afresh by its regeneration; Beta's new name comes
  // from the index.
  SetParameter(alpha_, kParamCtrlName, model_test::Text("ALPHA1"));
  WriteRunSetting("run 3");
  Regenerate(alpha_);
  EXPECT_EQ(AlphaName(), "ALPHA11");
  EXPECT_EQ(LayerWalks(Layer()), 1u + CheckWalks(3));
}

TEST_F(RunIndexKeptTest, ASettingLeftBehindNamesNoLaterStep) {
  WriteRunSetting("run 1");
  Regenerate(alpha_);
  RenameBetaBehindTheRun();
  Regenerate(alpha_);
  EXPECT_EQ(AlphaName(), "Alpha1");
}

TEST_F(RunIndexKeptTest, AnotherRunReadsTheLayerAgain) {
  WriteRunSetting("first 1");
  Regenerate(alpha_);
  RenameBetaBehindTheRun();
  WriteRunSetting("second 2");
  Regenerate(alpha_);
  EXPECT_EQ(AlphaName(), "Alpha1");
}

TEST_F(RunIndexKeptTest, AfterTheRunEndsTheLayerIsReadAgain) {
  {
    CRegenerationRun run(nullptr);
    run.Announce();
    Regenerate(alpha_);
  }
  RenameBetaBehindTheRun();
  Regenerate(alpha_);
  EXPECT_EQ(AlphaName(), "Alpha1");
}

TEST_F(RunIndexKeptTest, ARegenerationThatRaisedGivesTheIndexUp) {
  WriteRunSetting("run 1");
  Regenerate(alpha_);
  WriteRunSetting("run 2");
  {
    // Begun and never finished: Alpha's regeneration raised half-way, after it had
    // renamed Beta. Only giving the index up shows Beta's new name to the next one:
    // reading Alpha again, as a finished regeneration does, would not.
    CRegenerationRunIndex::Regeneration broken(run_, alpha_);
    ASSERT_NE(broken.GetIndex(), nullptr);
    RenameBetaBehindTheRun();
  }
  WriteRunSetting("run 3");
  Regenerate(alpha_);
  EXPECT_EQ(AlphaName(), "Alpha1");
}

TEST_F(RunIndexKeptTest, ARegenerationInsideAnotherReadsItsLayerItselfAndTheIndexIsGivenUp) {
  WriteRunSetting("run 1");
  Regenerate(alpha_);
  WriteRunSetting("run 2");
  {
    CRegenerationRunIndex::Regeneration outer(run_, alpha_);
    ASSERT_NE(outer.GetIndex(), nullptr);
    CRegenerationRunIndex::Regeneration inner(run_, beta_);
    EXPECT_EQ(inner.GetIndex(), nullptr);
    RenameBetaBehindTheRun();
    inner.Finish();
    outer.Finish();
  }
  WriteRunSetting("run 3");
  Regenerate(alpha_);
  EXPECT_EQ(AlphaName(), "Alpha1");
}

// A write of the layer that the index is not told of shows as a difference between the
// index and a fresh reading: each kind of write a regeneration makes, and a link written
// behind the index's back.
TEST_F(RunIndexKeptTest, AWriteTheIndexWasNotToldOfIsADifference) {
  using PNFC::Math::PNPoint3D;
  using PNFC::Math::PNTransformMatrix;
  // Alpha's link to Beta, made by Alpha's regeneration; the index is read after it.
  Planora::HostHandle link = nullptr;
  const struct {
    const char* write;
    std::function<void()> perform;
    const char* named;
  } cases[] = {
      {"nothing", [] {}, ""},
      {"a sibling renamed", [this] { RenameBetaBehindTheRun(); }, "control 1 (\"Beta\"): name against \"Alpha\""},
      {"a sibling's ID", [this] { SetParameter(beta_, kParamCtrlID, 9); }, "control 1 (\"Beta\"): ID 5 against 9"},
      {"a sibling's UUID", [this] { SetParameter(beta_, kParamUUID, model_test::Text("{C}")); },
       "control 1 (\"Beta\"): UUID \"{B}\" against \"{C}\""},
      {"a sibling moved",
       [this] { PNFC::PNObjects::PNObject(beta_).SetEntityMatrix(PNTransformMatrix(PNPoint3D(7.5, 0, 0))); },
       "control 1 (\"Beta\"): placement (100, 0) against (7.5, 0) off whole units or turned"},
      // Where it stood, a quarter turn round: only the flag that it lies snapped and unturned tells.
      {"a sibling turned",
       [this] {
         PNFC::PNObjects::PNObject(beta_).SetEntityMatrix(
             PNTransformMatrix(Planora::HostMatrix{{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}, {100, 0, 0}}));
       },
       "control 1 (\"Beta\"): placement (100, 0) against (100, 0) off whole units or turned"},
      {"a sibling's drawn size", [this] { SetParameter(beta_, kParamDrawWidth, 55.0); },
       "control 1 (\"Beta\"): drawn size 40 x 20 against 55 x 20"},
      {"a link deleted", [&link] { PNFC::PNObjects::DeleteObjectHandle(link, 1); }, "1 links against 0"},
      {"a link turned round",
       [&link] { PNFC::PNObjects::PNParametricObj(link).SetParameterString(kLinkParamTargetUUID, TXString("{A}")); },
       "link 0: from \"{A}\" to \"{B}\" (kind 0) against from \"{A}\" to \"{A}\" (kind 0)"},
      {"a link's kind", [&link] { PNFC::PNObjects::PNParametricObj(link).SetParameterLong(kLinkParamKind, 1); },
       "link 0: from \"{A}\" to \"{B}\" (kind 0) against from \"{A}\" to \"{B}\" (kind 1)"},
  };
  for (const auto& write : cases) {
    StartAfresh();
    alpha_ = PlaceControl({"Alpha", 4, "{A}", 0, 0, 40, 20, "kPushButton", "{B}"});
    beta_ = PlaceControl({"Beta", 5, "{B}", 100, 0});
    RegenerateAlone(alpha_);
    const SControlLinks links = CLayerIndex(Layer()).GetLinks(TXString("{A}"));
    ASSERT_EQ(links.right.size(), 1u);
    link = links.right.front();
    const CLayerIndex kept(Layer());
    write.perform();
    const CLayerIndex read(Layer());
    EXPECT_EQ(kept.DifferenceFrom(read), write.named) << write.write;
  }
}

// In a build that checks runs, a regeneration in a run that writes the layer behind the
// index stops the program at its end, naming what differs.
TEST_F(RunIndexKeptTest, ARegenerationThatWritesBehindTheIndexStopsTheProgram) {
  if (!IsRegenerationRunChecked()) GTEST_SKIP() << "this build does not check runs";
  WriteRunSetting("run 1");
  Regenerate(alpha_);
  WriteRunSetting("run 2");
  EXPECT_DEATH(
      {
        CRegenerationRunIndex::Regeneration regeneration(run_, alpha_);
        RenameBetaBehindTheRun();
        regeneration.Finish();
      },
      "kept layer index differs from the layer: control 1 .*Beta.*: name against .*Alpha");
  // The same regeneration without the write behind the index passes.
  WriteRunSetting("run 3");
  Regenerate(alpha_);
  EXPECT_EQ(AlphaName(), "Alpha");
}

}  // namespace
}  // namespace objects_test
