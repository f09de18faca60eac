#pragma once
// Runs a scenario's commands against the stand-in host, in order, and stops at the
// first command that fails.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "planora/runner/Scenario.h"
#include "planora/standin/Host.h"

namespace runner {

struct RunFolders {
  std::filesystem::path modules;    // where load finds <module>.so (<module>.dll on Windows)
  std::filesystem::path resources;  // resources/<module>/ of every module
  std::filesystem::path run;        // where the run's files are written
};

// The file of a module named name in the modules folder, with this system's extension.
std::filesystem::path ModuleFile(const std::filesystem::path& modulesFolder, const std::string& name);

class ScenarioRunner {
 public:
  // Points the host at the resources and run folders. What each command did goes to
  // out, the failure that ends the run to errors.
  ScenarioRunner(standin::Host& host, RunFolders folders, std::ostream& out, std::ostream& errors);

  // True when every command succeeded; otherwise the failure is written to errors,
  // prefixed with the scenario's name and the line. Fixtures are found relative to
  // the folder of the scenario's file, scenarioName.
  bool Run(const Scenario& scenario, const std::string& scenarioName);

 private:
  // An empty answer is success; otherwise what went wrong.
  std::string Execute(const Command& command);
  std::string CallLibrary(const std::string& module, int32_t action, intptr_t argument);
  std::string CallRoutine(const std::string& routine, const std::vector<int16_t>& arguments);
  // With uuidsNumbered, each UUID of either file reads as its number in the order of
  // first appearance there.
  std::string ExpectFile(const std::string& path, const std::string& fixture, bool uuidsNumbered);
  std::string ExpectSameFile(const std::string& path, const std::string& otherPath);
  std::string ExpectNoFile(const std::string& path);
  std::string DeleteFile(const std::string& path);
  std::string CopyFile(const std::string& fixture, const std::string& path);
  std::string OpenDrawing(const std::string& fixture);
  std::string SaveDrawing(const std::string& path);
  std::string ExpectAlert(const Command& command);
  // Menu modules (MenuCommands.cpp).
  std::string LoadMenu(const std::string& module);
  std::string CallMenu(const std::string& module, int32_t action, intptr_t argument);
  std::string Choose(const std::string& module, int32_t item);
  std::string Select(const std::vector<std::string>& objects);
  std::string ExpectSelected(const std::vector<std::string>& objects);
  std::string PressObjectButton(const std::string& object, int32_t button);
  std::string ExpectCommandRun(const std::string& command);
  // After a module call: what went wrong in its dialogs (steps a user could not have
  // done, expectations that did not hold, steps left over); empty when nothing did.
  std::string DialogOutcome();
  std::string ExpectDialogClosed(int32_t item);
  // The tool commands (ToolCommands.cpp).
  std::string ExecuteToolCommand(const Command& command);
  std::string ExpectNoAlert();

  standin::Host& host_;
  RunFolders folders_;
  std::ostream& out_;
  std::ostream& errors_;
  std::filesystem::path scenarioFolder_;
  std::optional<int32_t> latestAnswer_;
  // The alerts shown so far that an expect-alert has already matched.
  std::size_t alertsMatched_ = 0;
  // The dialog failures already reported.
  std::size_t dialogFailuresSeen_ = 0;
};

}  // namespace runner
