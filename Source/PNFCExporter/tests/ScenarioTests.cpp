// The C++ routines as a user drives them through the runner: the scenarios in
// scenarios/ run FormwrightLibrary in the stand-in and check what its dialogs showed
// and what the drawing holds afterwards.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "planora/runner/Scenario.h"
#include "planora/runner/ScenarioRunner.h"
#include "planora/standin/Host.h"

namespace {

namespace fs = std::filesystem;

// Fixture that gives each scenario a scratch folder, created in SetUp and deleted in TearDown,
// which the runner receives as its third folder.
class CPPScenarioTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    // The process ID in the folder name keeps test processes running at once apart; tests in one
    // process reuse the path one after another.
    run_ = fs::temp_directory_path() / ("formwright-cpp-scenarios-" + std::to_string(::getpid()));
    fs::create_directories(run_);
  }
  // remove_all deletes whatever the scenario wrote, so no output carries into the next test.
  void TearDown() override { fs::remove_all(run_); }

  fs::path run_;
};

TEST_P(CPPScenarioTest, RunsAsWritten) {
  const fs::path file = fs::path(CPP_SCENARIOS_FOLDER) / GetParam();
  std::ifstream stream(file);
  ASSERT_TRUE(stream) << file;
  // The istreambuf_iterator reads the whole file into one string, keeping blanks and line breaks.
  const runner::Scenario scenario = runner::ParseScenario(std::string(std::istreambuf_iterator<char>(stream), {}));
  // Only the first parse error is shown, with its line number; gtest evaluates the streamed
  // message only on failure, so front() runs only on a non-empty list.
  ASSERT_TRUE(scenario.errors.empty()) << scenario.errors.front().lineNumber << ": " << scenario.errors.front().message;

  standin::Host host;
  std::ostringstream out;
  std::ostringstream errors;
  runner::ScenarioRunner runner(host, {FORMWRIGHT_MODULES_FOLDER, FORMWRIGHT_RESOURCES_DIR, run_}, out, errors);
  // On failure the message shows the error stream first, then the log of what ran.
  EXPECT_TRUE(runner.Run(scenario, file.string())) << errors.str() << "\n--- what ran:\n" << out.str();
}

INSTANTIATE_TEST_SUITE_P(Routines, CPPScenarioTest, ::testing::Values("show-constants.scenario"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           // For example, "show-constants.scenario" becomes "show_constants",
                           // because gtest takes only letters, digits and underscores in parameter
                           // names.
                           std::string name = info.param;
                           name = name.substr(0, name.find('.'));
                           for (char& c : name)
                             if (c == '-') c = '_';
                           return name;
                         });

}  // namespace
