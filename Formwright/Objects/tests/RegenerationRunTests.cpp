// A run of regenerations shares one index of the layer: it must give exactly what
// regenerating each control on its own gives, and it must read the layer again
// whenever something the run does not know of may have changed it.
//
// Each regeneration here does what the control object module does with a control:
// load among the siblings, update the links, save.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "Formwright/ControlData/ControlParameters.h"
#include "Formwright/Objects/CFWControlObj.h"
#include "Formwright/Objects/RegenerationRun.h"
#include "Formwright/Objects/tests/LayerOfControlsFixture.h"
#include "PNFC/Host/HostServices.h"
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

class RegenerationRunTest : public LayerOfControlsTest {
 protected:
  // A layer with everything a regeneration settles: names equal but for letter case, a
  // name with the counter already taken, two controls of one ID, two of one UUID, one
  // without a UUID, a new control (ID 0), controls off whole units, neighbours named by
  // UUID (one both to the right and below, which gives up the link below) and a link
  // end dragged onto a control.
  std::vector<Planora::HostHandle> PlaceTrickyLayer() {
    std::vector<Planora::HostHandle> placed = {
        PlaceControl({"Button", 5, "{A}", 0.5, 0.25, 40, 20, "kPushButton", "{B}", ""}),
        PlaceControl({"BUTTON", 5, "{B}", 100.7, -0.2, 40, 20, "kEditTextBox", "", "{C}"}),
        PlaceControl({"Button1", 6, "{B}", 0, -60, 60, 30, "kStaticText", "", ""}),
        PlaceControl({"Button", 0, "", 100, -60, 40, 20, "kCheckBox", "", ""}),
        PlaceControl({"Other", 9, "{E}", 200.9, -60.9, 40, 20, "kPushButton", "{A}", "{A}"}),
    };
    // The new control's right end dropped on the last one.
    SetParameter(placed[3], kParamRightLinkX, 110.0);
    SetParameter(placed[3], kParamRightLinkY, -5.0);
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
  }

  Planora::HostHandle Layer() { return HostGetActiveLayer(gHostCallback); }
};

TEST_F(RegenerationRunTest, ARunGivesWhatRegeneratingEachControlAloneGives) {
  constexpr int kRounds = 3;
  host_.Drawing().SetRegenerator(&RegenerateAlone);
  const std::vector<Planora::HostHandle> alone = PlaceTrickyLayer();
  for (int round = 0; round < kRounds; ++round)
    for (const Planora::HostHandle control : alone) PNFC::PNObjects::PNObject(control).ResetObject();
  const std::string expected = SavedDrawing();
  ASSERT_NE(expected.find("Formwright Link"), std::string::npos) << "the layer makes links";
  ASSERT_NE(expected.find("Button2"), std::string::npos) << "the layer renames controls";

  StartAfresh();
  CRegenerationRunIndex runIndex;
  host_.Drawing().SetRegenerator([&runIndex](Planora::HostHandle object) { RegenerateInRun(runIndex, object); });
  const std::vector<Planora::HostHandle> inRun = PlaceTrickyLayer();
  const std::size_t walksBefore = LayerWalks(Layer());
  std::size_t walksInRun = 0;
  {
    CRegenerationRun run;
    for (int round = 0; round < kRounds; ++round) {
      for (const Planora::HostHandle control : inRun) {
        run.Announce();
        PNFC::PNObjects::PNObject(control).ResetObject();
      }
    }
    walksInRun = LayerWalks(Layer()) - walksBefore;
    // What the run kept is what reading the layer now gives.
    run.Announce();
    CRegenerationRunIndex::Regeneration next(runIndex, inRun.front());
    ASSERT_NE(next.GetIndex(), nullptr);
    const CLayerIndex& kept = *next.GetIndex();
    const CLayerIndex read(Layer());
    std::vector<std::string> UUIDs = {"{A}", "{B}", "{C}", "{E}"};
    for (const Planora::HostHandle control : inRun) UUIDs.push_back(TextOf(control, kParamUUID));
    for (const std::string& UUID : UUIDs) {
      const SControlLinks keptLinks = kept.GetLinks(TXString(UUID.c_str()));
      const SControlLinks readLinks = read.GetLinks(TXString(UUID.c_str()));
      EXPECT_EQ(keptLinks.right, readLinks.right) << UUID;
      EXPECT_EQ(keptLinks.bottom, readLinks.bottom) << UUID;
      EXPECT_EQ(keptLinks.incoming, readLinks.incoming) << UUID;
    }
    for (const Planora::HostHandle control : inRun) {
      const TXString name(TextOf(control, kParamCtrlName).c_str());
      EXPECT_EQ(kept.IsNameTaken(nullptr, name), read.IsNameTaken(nullptr, name));
      EXPECT_EQ(kept.GetLargestID(control), read.GetLargestID(control));
    }
    next.Finish();
  }
  EXPECT_EQ(SavedDrawing(), expected);
  EXPECT_EQ(walksInRun, 1u) << "the run reads the layer once";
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
  EXPECT_EQ(LayerWalks(Layer()), 1u);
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
    CRegenerationRun run;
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
    // Begun and never finished: the regeneration raised half-way.
    CRegenerationRunIndex::Regeneration broken(run_, beta_);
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

}  // namespace
}  // namespace objects_test
