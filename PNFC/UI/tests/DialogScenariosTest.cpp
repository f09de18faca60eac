// The dialogs end to end: scenarios in scenarios/ drive the dialog probe through the
// runner, as a user would, and check what the dialogs showed and what the probe read
// back. Scenarios that describe what a user could not have done must fail, and say why.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include <unistd.h>

#include "planora/runner/Scenario.h"
#include "planora/runner/ScenarioRunner.h"
#include "planora/standin/Host.h"

namespace {

namespace fs = std::filesystem;

// The file is looked up under scenarios/ in the tests folder.
struct ScenarioCase {
  const char* file;
  // Empty: the scenario must succeed; else a text its failure must hold.
  const char* failure;
};

// This lets gtest print the parameter as its file name.
std::ostream& operator<<(std::ostream& out, const ScenarioCase& scenario) { return out << scenario.file; }

class DialogScenarioTest : public ::testing::TestWithParam<ScenarioCase> {
 protected:
  void SetUp() override {
    // The folder name carries the process ID, so separate test processes never share a folder, and
    // TearDown removes it.
    run_ = fs::temp_directory_path() / ("formwright-dialogs-" + std::to_string(::getpid()));
    fs::create_directories(run_);
  }
  void TearDown() override { fs::remove_all(run_); }

  fs::path run_;
};

TEST_P(DialogScenarioTest, RunsAsWritten) {
  const fs::path file = fs::path(DIALOG_TESTS_FOLDER) / "scenarios" / GetParam().file;
  std::ifstream stream(file);
  ASSERT_TRUE(stream) << file;
  const std::string text{std::istreambuf_iterator<char>(stream), {}};
  const runner::Scenario scenario = runner::ParseScenario(text);
  // The message is streamed only when the assertion fails, so errors.front() is reached only when
  // there is an error.
  ASSERT_TRUE(scenario.errors.empty()) << scenario.errors.front().lineNumber << ": " << scenario.errors.front().message;

  standin::Host host;
  std::ostringstream out;
  std::ostringstream errors;
  // The runner finds the probe library, the layout resources and the per-test folder through these
  // three paths.
  runner::ScenarioRunner runner(host, {DIALOG_PROBE_FOLDER, fs::path(DIALOG_TESTS_FOLDER) / "resources", run_}, out,
                                errors);
  const bool succeeded = runner.Run(scenario, file.string());
  const std::string expectedFailure = GetParam().failure;
  // An empty failure text means the scenario must pass; otherwise it must fail, and its error
  // output must hold that text.
  if (expectedFailure.empty()) {
    EXPECT_TRUE(succeeded) << errors.str() << "\n--- what ran:\n" << out.str();
  } else {
    EXPECT_FALSE(succeeded) << out.str();
    EXPECT_THAT(errors.str(), ::testing::HasSubstr(expectedFailure));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogScenarioTest,
    ::testing::Values(ScenarioCase{"protocol.scenario", ""}, ScenarioCase{"protocol-cancel.scenario", ""},
                      ScenarioCase{"nested.scenario", ""}, ScenarioCase{"text-entry.scenario", ""},
                      ScenarioCase{"lists.scenario", ""}, ScenarioCase{"exchange.scenario", ""},
                      ScenarioCase{"bad-layouts.scenario", ""}, ScenarioCase{"event-raises.scenario", ""},
                      ScenarioCase{"ok-while-disabled.scenario", "item 1 is disabled, so it cannot be used"},
                      ScenarioCase{"tick-an-edit-box.scenario", "it cannot be ticked"},
                      ScenarioCase{"row-out-of-range.scenario", "has no row 7"},
                      ScenarioCase{"wrong-expectation.scenario", "item 4 shows \"Ada\", expected \"Bob\""},
                      ScenarioCase{"steps-left-over.scenario", "dialog step(s) were left"}),
    [](const ::testing::TestParamInfo<ScenarioCase>& info) {
      // The name runs up to the first dot, with '-' changed to '_', so
      // "ok-while-disabled.scenario" becomes "ok_while_disabled".
      std::string name = info.param.file;
      name = name.substr(0, name.find('.'));
      for (char& c : name)
        if (c == '-') c = '_';
      return name;
    });

}  // namespace
