#include "planora/runner/ScenarioRunner.h"

#include "planora/contract/Records.h"

namespace runner {

namespace {

constexpr int32_t kActionInitialise = -1;
constexpr int32_t kActionTerminate = -2;

}  // namespace

std::filesystem::path ModuleFile(const std::filesystem::path& modulesFolder, const std::string& name) {
  return modulesFolder / (name + ".so");
}

ScenarioRunner::ScenarioRunner(standin::Host& host, RunFolders folders, std::ostream& out, std::ostream& errors)
    : host_(host), folders_(std::move(folders)), out_(out), errors_(errors) {
  host_.Resources().SetFolder(folders_.resources);
  host_.SetRunFolder(folders_.run);
}

bool ScenarioRunner::Run(const Scenario& scenario, const std::string& scenarioName) {
  for (const Command& command : scenario.commands) {
    const std::string failure = Execute(command);
    if (!failure.empty()) {
      errors_ << scenarioName << ":" << command.lineNumber << ": " << command.text << "\n  failed: " << failure << "\n";
      return false;
    }
  }
  return true;
}

std::string ScenarioRunner::Execute(const Command& command) {
  switch (command.kind) {
    case CommandKind::kLoad: {
      std::string error;
      const std::filesystem::path file = ModuleFile(folders_.modules, command.module);
      if (!host_.Modules().Load(command.module, file, standin::EntryForm::kLibrary, error)) return error;
      out_ << "loaded " << command.module << " from " << file.string() << "\n";
      return {};
    }
    case CommandKind::kInitialise:
      return CallLibrary(command.module, kActionInitialise, 0);
    case CommandKind::kTerminate:
      return CallLibrary(command.module, kActionTerminate, 0);
    case CommandKind::kCall: {
      // Every routine call gets a parameter block of its own with every cell empty.
      Planora::LibraryParameterBlock block{};
      return CallLibrary(command.module, command.number, reinterpret_cast<intptr_t>(&block));
    }
    case CommandKind::kExpectAnswer:
      if (!latestAnswer_) return "no module was called before";
      if (*latestAnswer_ != command.number)
        return "the latest call answered " + std::to_string(*latestAnswer_) + ", expected " +
               std::to_string(command.number);
      return {};
    case CommandKind::kExpectBalanced: {
      const std::vector<std::string> problems = host_.LedgerProblems();
      if (problems.empty()) {
        out_ << "ledgers balanced\n";
        return {};
      }
      std::string failure = "the ledgers are not balanced:";
      for (const std::string& problem : problems) failure += "\n    " + problem;
      return failure;
    }
  }
  return "command not understood";
}

std::string ScenarioRunner::CallLibrary(const std::string& module, int32_t action, intptr_t argument) {
  const std::optional<int32_t> answer = host_.Modules().CallLibrary(module, action, argument, host_.Callback());
  if (!answer) return "no library named " + module + " is loaded";
  latestAnswer_ = answer;
  out_ << module << " action " << action << " answered " << *answer << "\n";
  return {};
}

}  // namespace runner
