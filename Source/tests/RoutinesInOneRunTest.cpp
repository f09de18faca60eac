// The reset, arranging and renumbering regenerate the layer's controls in one run: the
// control module keeps one index of the layer from each regeneration to the next. The
// drawing each routine leaves must be byte for byte the one it leaves when every
// regeneration reads the layer afresh, which is what the control module does when the
// run's announcements never reach it.
//
// The layouts are drawn at random from a seed (RandomLayouts.h).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <variant>

#include "Formwright/Objects/RegenerationRun.h"
#include "Source/tests/RandomLayouts.h"
#include "Source/tests/XMLLayoutFixture.h"
#include "planora/contract/Services.h"
#include "planora/standin/DrawingFile.h"

namespace {

namespace Svc = Planora::Services;

constexpr const char* kRunSettingKey = "RegenerationRun";

Svc::SetSavedSetting::Fn gStoreSetting = nullptr;
bool gWithholdRunSetting = false;
std::size_t gRunSettingsStored = 0;
std::size_t gRunSettingsWithheld = 0;

bool IsRunSetting(const unsigned char* key) {
  return key != nullptr && key[0] == std::strlen(kRunSettingKey) && std::memcmp(key + 1, kRunSettingKey, key[0]) == 0;
}

// The saved-setting service, which stores the run's announcements, or withholds them:
// every regeneration then reads its layer itself. It counts both.
void PN_CDECL StoreSetting(const unsigned char* category, const unsigned char* key, const unsigned char* value) {
  if (IsRunSetting(key)) {
    if (gWithholdRunSetting) {
      ++gRunSettingsWithheld;
      return;
    }
    ++gRunSettingsStored;
  }
  gStoreSetting(category, key, value);
}

class RoutinesInOneRunTest : public XMLLayoutTest {
 protected:
  void SetUp() override {
    XMLLayoutTest::SetUp();
    std::string error;
    ASSERT_TRUE(
        host_.Modules().Load("FormwrightControl", FORMWRIGHT_CONTROL_FILE, standin::EntryForm::kParametric, error))
        << error;
    gStoreSetting = reinterpret_cast<Svc::SetSavedSetting::Fn>(host_.LookupService(Svc::SetSavedSetting::kNumber));
    ASSERT_NE(gStoreSetting, nullptr);
    host_.SetService(Svc::SetSavedSetting::kNumber, reinterpret_cast<void*>(&StoreSetting));
  }

  void TearDown() override {
    host_.SetService(Svc::SetSavedSetting::kNumber, reinterpret_cast<void*>(gStoreSetting));
    XMLLayoutTest::TearDown();
  }

  struct SResult {
    std::string drawing;
    // The walks of the layers (their first member asked for), and the run's settings
    // stored: one announcement per regeneration and the run's end; and those withheld.
    std::size_t layerWalks = 0;
    std::size_t runSettings = 0;
    std::size_t runSettingsWithheld = 0;
  };

  SResult AfterRoutine(const std::string& layout, int32_t routine, bool announced) {
    gWithholdRunSetting = !announced;
    gRunSettingsStored = 0;
    gRunSettingsWithheld = 0;
    OpenDrawing(layout);
    host_.Recorder().Clear();
    RunRoutine(routine);
    SResult result;
    result.drawing = SavedDrawing();
    result.layerWalks = host_.Recorder().CallsOf(Svc::FirstMemberObject::kNumber).size();
    result.runSettings = gRunSettingsStored;
    result.runSettingsWithheld = gRunSettingsWithheld;
    return result;
  }
};

TEST_F(RoutinesInOneRunTest, EachRoutineLeavesTheDrawingThatRegeneratingEachControlAloneLeaves) {
  const struct {
    const char* name;
    int32_t routine;
  } routines[] = {{"reset", kResetElements}, {"arrange", kAutomaticArrange}, {"renumber", kAutomaticRenumber}};
  for (unsigned seed = 1; seed <= RandomLayoutCount(); ++seed) {
    const std::string layout = RandomLayout(seed);
    for (const auto& routine : routines) {
      const SResult alone = AfterRoutine(layout, routine.routine, false);
      const SResult inRun = AfterRoutine(layout, routine.routine, true);
      ASSERT_EQ(inRun.drawing, alone.drawing) << routine.name << ", seed " << seed << "\n" << layout;
      // Not two equal drawings for want of a run: the routine announced its regenerations,
      // and the control module read the layer once for all of them, where each
      // regeneration alone reads it once. A build that checks runs reads it again at the
      // end of each regeneration in the run.
      ASSERT_GE(inRun.runSettings, 2u) << routine.name << ", seed " << seed;
      // Alone, the routine asked for the same regenerations, and every announcement of
      // them was kept from the control module.
      EXPECT_EQ(alone.runSettingsWithheld, inRun.runSettings) << routine.name << ", seed " << seed;
      const std::size_t regenerations = inRun.runSettings - 1;
      const std::size_t checkWalks = Formwright::IsRegenerationRunChecked() ? regenerations : 0;
      EXPECT_EQ(inRun.layerWalks - checkWalks + regenerations - 1, alone.layerWalks)
          << routine.name << ", seed " << seed;
    }
  }
}

// The import regenerates what it made in one run too, so it walks the layer a fixed
// number of times whatever the number of controls: once before it makes anything (the
// UUIDs the layer's controls carry already), once when Planora makes the first
// object of the kind (regenerated at once, outside any run), once when the run begins
// (its stale controls) and once at the run's first regeneration (the control module's
// index). A build that checks runs reads the layer again at the end of each
// regeneration in the run.
TEST_F(RoutinesInOneRunTest, AnImportWalksTheLayerFourTimesWhateverItsControls) {
  for (unsigned seed = 1; seed <= RandomLayoutCount(); ++seed) {
    OpenDrawing(RandomLayout(seed));
    ASSERT_TRUE(ExportTo("layout.xml").has_value());
    gRunSettingsStored = 0;
    OpenEmptyDrawing();
    const void* layer = host_.Drawing().Content().ActiveLayer();
    host_.Recorder().Clear();
    ImportFrom("layout.xml");
    std::size_t walks = 0;
    for (const standin::RecordedCall& call : host_.Recorder().CallsOf(Svc::FirstMemberObject::kNumber))
      if (std::get<const void*>(call.arguments.at(0)) == layer) ++walks;
    const std::size_t regenerations = gRunSettingsStored - 1;
    const std::size_t checkWalks = Formwright::IsRegenerationRunChecked() ? regenerations : 0;
    EXPECT_GE(regenerations, 4u) << "seed " << seed;
    EXPECT_EQ(walks - checkWalks, 4u) << "seed " << seed;
  }
}

}  // namespace
