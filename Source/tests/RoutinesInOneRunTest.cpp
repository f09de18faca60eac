// The reset, arranging and renumbering regenerate the layer's controls in one run: the
// control module keeps one index of the layer from each regeneration to the next. The
// drawing each routine leaves must be byte for byte the one it leaves when every
// regeneration reads the layer afresh, which is what the control module does when the
// run's announcements never reach it.
//
// The layouts are drawn at random from a seed, with what a regeneration settles: names
// equal but for letter case, IDs taken twice, places off whole units, neighbours named
// by UUID, link ends dragged, offsets and group boxes. Every control has a UUID of its
// own: a UUID the control module makes is drawn at random, and would differ between the
// two drawings compared. FORMWRIGHT_RUN_CHECK_LAYOUTS sets how many layouts (the test
// takes a few, to stay fast; a longer check takes hundreds).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <random>
#include <sstream>
#include <string>

#include "Formwright/Objects/RegenerationRun.h"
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

std::string RandomLayout(unsigned seed) {
  std::mt19937 random(seed);
  const auto below = [&random](unsigned bound) { return static_cast<unsigned>(random() % bound); };
  const auto pick = [&below](const auto& choices) { return choices[below(std::size(choices))]; };
  const char* const names[] = {"Ok", "ok", "Ok1", "OK2", "Name", "name1"};
  const int IDs[] = {0, 4, 5, 5, 6, 7, 12, -2};
  const char* const types[] = {"kPushButton", "kStaticText", "kEditTextBox", "kCheckBox", "kStaticTextGroup"};
  const double fractions[] = {0.0, 0.0, 0.0, 0.5, 0.75, -0.25};
  const char* const offsets[] = {"0", "0", "0", "5", "-3"};

  const unsigned count = 4 + below(12);
  const auto UUID = [](unsigned n) { return "{" + std::to_string(n) + "}"; };
  // A neighbour named: another control, one that does not exist, or none.
  const auto neighbour = [&]() -> std::string {
    const unsigned choice = below(count + 3);
    return choice < count ? UUID(choice) : choice == count ? "{gone}" : "";
  };

  std::ostringstream text;
  text << "standin-drawing 1\nlayer \"Dialog\" active\n";
  for (unsigned i = 0; i < count; ++i) {
    const bool group = below(6) == 0;
    const int width = group ? 120 + 40 * static_cast<int>(below(3)) : 20 + 20 * static_cast<int>(below(3));
    const int height = group ? 80 : 20;
    text << "  parametric \"c" << i << "\"\n"
         << "    matrix 1 0 0 0 1 0 0 0 1 " << 60.0 * below(6) + pick(fractions) << " "
         << -40.0 * below(5) + pick(fractions) << " 0\n"
         << "    record \"FormwrightControl\"\n"
         << "      text \"__UUID\" \"" << UUID(i) << "\"\n"
         << "      text \"type\" \"" << (group ? "kStaticTextGroup" : pick(types)) << "\"\n"
         << "      integer \"ctrlID\" " << pick(IDs) << "\n"
         << "      text \"ctrlName\" \"" << pick(names) << "\"\n"
         << "      text \"horzOffset\" \"" << pick(offsets) << "\"\n"
         << "      text \"vertOffset\" \"" << pick(offsets) << "\"\n"
         << "      text \"__RightUUID\" \"" << neighbour() << "\"\n"
         << "      text \"__BottomUUID\" \"" << neighbour() << "\"\n";
    // A link end the user dragged: where it ends now differs from where it ended before.
    if (below(4) == 0) {
      const char* end = below(2) == 0 ? "right" : "bottom";
      text << "      real \"__" << end << "LinkX\" " << 10 + 10 * below(12) << "\n"
           << "      real \"__" << end << "LinkY\" " << -5.0 - 10.0 * below(8) << "\n";
    }
    text << "      real \"__drawWidth\" " << width << "\n"
         << "      real \"__drawHeight\" " << height << "\n"
         << "    end\n  end\n";
  }
  text << "end\n";
  return text.str();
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

  static unsigned LayoutCount() {
    const char* count = std::getenv("FORMWRIGHT_RUN_CHECK_LAYOUTS");
    return count != nullptr && std::atoi(count) > 0 ? static_cast<unsigned>(std::atoi(count)) : 8u;
  }
};

TEST_F(RoutinesInOneRunTest, EachRoutineLeavesTheDrawingThatRegeneratingEachControlAloneLeaves) {
  const struct {
    const char* name;
    int32_t routine;
  } routines[] = {{"reset", kResetElements}, {"arrange", kAutomaticArrange}, {"renumber", kAutomaticRenumber}};
  for (unsigned seed = 1; seed <= LayoutCount(); ++seed) {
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

}  // namespace
