// The alert test dialog through the runner as a user drives it; then every text each
// alert received, the extras and the default button's code included.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include <unistd.h>

#include "modules/menu/tests/MenuModuleFixture.h"
#include "planora/runner/Scenario.h"
#include "planora/runner/ScenarioRunner.h"
#include "planora/standin/ScriptedAlerts.h"

namespace {

namespace fs = std::filesystem;
using standin::AlertKind;
using ::testing::ElementsAre;
using ::testing::SizeIs;

TEST(AlertTestDialogTest, EachAlertReceivesTheTextsAsTyped) {
  const fs::path file = fs::path(MENU_TEST_FOLDER) / "alert-test-dialog.scenario";
  std::ifstream stream(file);
  ASSERT_TRUE(stream) << file;
  const runner::Scenario scenario = runner::ParseScenario(std::string(std::istreambuf_iterator<char>(stream), {}));
  ASSERT_TRUE(scenario.errors.empty());

  const fs::path run = fs::temp_directory_path() / ("formwright-alert-test-" + std::to_string(::getpid()));
  standin::Host host;
  std::ostringstream out;
  std::ostringstream errors;
  runner::ScenarioRunner runner(host, {fs::path(FORMWRIGHT_MENU_FILE).parent_path(), FORMWRIGHT_RESOURCES_DIR, run},
                                out, errors);
  ASSERT_TRUE(runner.Run(scenario, file.string())) << errors.str() << "\n--- what ran:\n" << out.str();
  fs::remove_all(run);

  const std::vector<standin::ShownAlert>& shown = host.Alerts().Shown();
  ASSERT_THAT(shown, SizeIs(5));
  EXPECT_EQ(shown[0].kind, AlertKind::kCritical);

  EXPECT_EQ(shown[1].flag, 0);
  EXPECT_THAT(shown[1].trailing, ElementsAre("XXX", "YYY", "third"));
  // Extras off: two empty texts in their place, the third text as typed.
  EXPECT_THAT(shown[2].trailing, ElementsAre("", "", "third"));

  EXPECT_EQ(shown[3].defaultButton, 2);
  EXPECT_THAT(shown[3].buttons, ElementsAre("OK", "Cancel", "Retry", ""));
  EXPECT_THAT(shown[3].trailing, ElementsAre("XXX", "YYY", ""));
  EXPECT_EQ(shown[4].defaultButton, 0);
}

}  // namespace
