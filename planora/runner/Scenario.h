#pragma once
// A scenario: the commands of a scenario file, one per line, checked before any runs.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "planora/standin/Dialogs.h"

namespace runner {

enum class CommandKind {
  kLoad,            // load <module>
  kInitialise,      // initialise <module>        (action -1)
  kCall,            // call <module> <action>
  kTerminate,       // terminate <module>         (action -2)
  kCallRoutine,     // call-routine <routine> [short ...]   (service 667)
  kExpectAnswer,    // expect-answer <number>     (of the latest call)
  kExpectBalanced,  // expect-balanced
  kExpectFile,      // expect-file <run-path> <fixture>
  kExpectNoFile,    // expect-no-file <run-path>
  kDeleteFile,      // delete-file <run-path>
  kCopyFile,        // copy-file <fixture> <run-path>
  kOpenDrawing,     // open-drawing <fixture>
  kSaveDrawing,     // save-drawing <run-path>
  kAnswerFile,      // answer-file <run-path>        (the next file dialog chooses it)
  kAnswerCancel,    // answer-cancel                 (the next file dialog is cancelled)
  kAnswerQuestion,  // answer-question <button>      (the next question alert, Planora's button code)
  kExpectAlert,     // expect-alert <kind> <text> [<advice>]
  kPressObjectButton,  // press-object-button <object> <button>   (event 35 to the object's module)
  kExpectCommandRun,   // expect-command-run <command>            (the latest of Planora's commands run by name)
  // What a user does in, and sees of, the dialog running innermost (DialogCommands.h).
  kDialogStep,          // dialog-type, dialog-tick, dialog-choose, ..., dialog-expect-...
  kExpectDialogClosed,  // expect-dialog-closed ok|cancel
  kAnswerHelp,          // answer-help shown|not-shown
};

struct Command {
  CommandKind kind = CommandKind::kLoad;
  std::string module;
  int32_t number = 0;  // the action of call, the answer of expect-answer
  std::string routine;
  std::vector<int16_t> arguments;  // of call-routine, into argument cells 0 and up
  std::string path;                // inside the run folder
  std::string fixture;             // relative to the scenario's folder unless absolute
  std::string alertKind;           // of expect-alert: critical, information or question
  std::string alertText;
  std::optional<std::string> alertAdvice;
  std::string name;  // of press-object-button: the object; of expect-command-run: the command
  std::optional<standin::DialogStep> dialogStep;  // of the dialog commands
  int lineNumber = 0;
  std::string text;  // the line as written, for messages
};

struct ParseError {
  int lineNumber;
  std::string message;
};

// One line: the command, nothing for a blank or comment line, or an error.
struct ParsedLine {
  std::optional<Command> command;
  std::optional<std::string> error;
};
ParsedLine ParseLine(std::string_view line, int lineNumber);

struct Scenario {
  std::vector<Command> commands;
  std::vector<ParseError> errors;
};
Scenario ParseScenario(std::string_view text);

}  // namespace runner
