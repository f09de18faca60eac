/*
 * Bodies of the runner's shared test pieces. A refused line must give exactly its message, not
 * just contain it. Each scenario run starts from an emptied run folder and an emptied error
 * stream.
 */
#include "planora/runner/tests/RunnerTestSupport.h"

#include "planora/runner/Scenario.h"
#include "planora/standin/tests/TestFolder.h"

namespace runner_tests {

namespace fs = std::filesystem;

TEST_P(RefusedLineTest, IsAnErrorThatSaysWhy) {
  const auto parsed = runner::ParseLine(GetParam().line, 1);
  EXPECT_FALSE(parsed.command.has_value());
  ASSERT_TRUE(parsed.error.has_value());
  EXPECT_EQ(*parsed.error, GetParam().message);
}

void ScenarioRunTest::SetUp() {
  run_ = TestFolder("planora-run");
  // Removing before creating means a folder left over from a run that never reached TearDown
  // starts empty.
  fs::remove_all(run_);
  fs::create_directories(run_);
}

void ScenarioRunTest::TearDown() { fs::remove_all(run_); }

bool ScenarioRunTest::RunWith(const std::string& text, const runner::RunFolders& folders) {
  const runner::Scenario scenario = runner::ParseScenario(text);
  // A scenario with reading errors fails the test but is still run.
  EXPECT_TRUE(scenario.errors.empty());
  // Clearing errors_ lets one test call RunWith several times and check each run's failure on its
  // own; out_ is not cleared and keeps growing.
  errors_.str({});
  runner::ScenarioRunner runner(host_, folders, out_, errors_);
  return runner.Run(scenario, "test.scenario");
}

}  // namespace runner_tests
