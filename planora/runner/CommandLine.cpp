/*
 * Turns planora-run's arguments into a scenario run. Options are parsed first, then the scenario
 * file is read whole and parsed, and every parse error is reported as file:line. Next the run
 * folder is made, and only then is a host built and handed to the runner. Every failure before the
 * run answers kExitMalformed, a failed run answers kExitFailed, and a passing run prints a line to
 * out and answers kExitPassed.
 */
#include "planora/runner/CommandLine.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "planora/runner/Scenario.h"
#include "planora/runner/ScenarioRunner.h"
#include "planora/standin/Host.h"

namespace runner {

namespace {

constexpr const char* kUsage =
    "usage: planora-run [--modules DIR] [--resources DIR] [--run-dir DIR] SCENARIO\n"
    "  --modules    folder of the module files, <module>.so or <module>.dll (default: .)\n"
    "  --resources  folder of the modules' resources, <module>/... (default: resources)\n"
    "  --run-dir    folder for the files the run writes, made when missing (default: run)\n";

// The defaults hold until an option replaces them; scenario stays empty until a word that is not
// an option appears.
struct Options {
  RunFolders folders{".", "resources", "run"};
  std::string scenario;
};

// Each option consumes the word after it, so "--run-dir out a.scn" sets the run folder to out and
// the scenario to a.scn. Parsing fails on an option with no value, on an unknown word starting
// with "--", on a second scenario word, or when no scenario is given.
bool ParseOptions(const std::vector<std::string>& arguments, Options& options) {
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& word = arguments[i];
    std::filesystem::path* folder = word == "--modules"     ? &options.folders.modules
                                    : word == "--resources" ? &options.folders.resources
                                    : word == "--run-dir"   ? &options.folders.run
                                                            : nullptr;
    if (folder != nullptr) {
      // Advancing i here uses up the option's value, so the loop's own increment then moves past
      // it.
      if (++i == arguments.size()) return false;
      *folder = arguments[i];
    } else if (word.rfind("--", 0) == 0 || !options.scenario.empty()) {
      return false;
    } else {
      options.scenario = word;
    }
  }
  return !options.scenario.empty();
}

}  // namespace

int RunFromCommandLine(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& errors) {
  Options options;
  if (!ParseOptions(arguments, options)) {
    errors << kUsage;
    return kExitMalformed;
  }
  // Binary mode keeps any carriage returns; ParseLine strips a trailing one from each line itself.
  std::ifstream file(options.scenario, std::ios::binary);
  if (!file) {
    errors << "planora-run: cannot read the scenario " << options.scenario << "\n";
    return kExitMalformed;
  }
  const Scenario scenario = ParseScenario(std::string(std::istreambuf_iterator<char>(file), {}));
  for (const ParseError& error : scenario.errors)
    errors << options.scenario << ":" << error.lineNumber << ": " << error.message << "\n";
  if (!scenario.errors.empty()) return kExitMalformed;

  // The error_code overload reports a failure instead of throwing; a run folder that already
  // exists is not an error.
  std::error_code error;
  std::filesystem::create_directories(options.folders.run, error);
  if (error) {
    errors << "planora-run: cannot make the run folder " << options.folders.run.string() << ": " << error.message()
           << "\n";
    return kExitMalformed;
  }

  standin::Host host;
  ScenarioRunner scenarioRunner(host, options.folders, out, errors);
  if (!scenarioRunner.Run(scenario, options.scenario)) return kExitFailed;
  out << "scenario " << options.scenario << " passed\n";
  return kExitPassed;
}

}  // namespace runner
