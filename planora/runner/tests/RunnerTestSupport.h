#pragma once
// What the runner's tests share: a scenario line that must be refused with its reason,
// and a run of scenario text against a host of the test's own, in a run folder made
// for the test and removed after it.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "planora/runner/ScenarioRunner.h"
#include "planora/standin/Host.h"
#include "planora/standin/tests/CaseNames.h"

namespace runner_tests {

// A line and the error that reading it must give. Each file of lines instantiates
// RefusedLineTest with its own cases.
struct RefusedLine {
  std::string line;
  std::string message;
};

inline void PrintTo(const RefusedLine& c, std::ostream* out) { PrintCaseText(c.line, out); }

class RefusedLineTest : public ::testing::TestWithParam<RefusedLine> {};

class ScenarioRunTest : public ::testing::Test {
 protected:
  // One folder per test: tests may run at the same time.
  void SetUp() override;
  void TearDown() override;

  // Runs the text as the scenario "test.scenario"; errors_ then holds this run's failure.
  bool RunWith(const std::string& text, const runner::RunFolders& folders);

  standin::Host host_;
  std::filesystem::path run_;
  std::ostringstream out_;
  std::ostringstream errors_;
};

}  // namespace runner_tests
