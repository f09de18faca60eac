#pragma once
// The scenario commands of dialogs: what a user does in the dialog running innermost,
// what the scenario expects it to show, and how the latest dialog closed. Steps are
// queued before the call that runs the dialog and played in order (see
// planora/standin/Dialogs.h); the runner/README.md lists them.

#include <optional>
#include <string>
#include <vector>

#include "planora/runner/Scenario.h"

namespace runner {

struct DialogCommandParse {
  bool matched = false;  // the first word names a dialog command
  std::optional<Command> command = {};
  std::optional<std::string> error = {};
};

DialogCommandParse ParseDialogCommand(const std::vector<std::string>& words);

}  // namespace runner
