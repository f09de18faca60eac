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
  kExpectSameFile,  // expect-same-file <run-path> <run-path>
  kExpectNoFile,    // expect-no-file <run-path>
  kDeleteFile,      // delete-file <run-path>
  kCopyFile,        // copy-file <fixture> <run-path>
  kOpenDrawing,     // open-drawing <fixture>
  kSaveDrawing,     // save-drawing <run-path>
  kAnswerFile,      // answer-file <run-path>        (the next file dialog chooses it)
  kAnswerCancel,    // answer-cancel                 (the next file dialog is cancelled)
  kAnswerQuestion,  // answer-question <button>      (the next question alert, Planora's button code)
  kExpectAlert,     // expect-alert <kind> <text> [<advice>]
  // A file whose UUIDs a run draws afresh.
  kExpectFileUUIDsNumbered,  // expect-file-uuids-numbered <run-path> <fixture>
  // A drawing the run saved, opened again.
  kOpenSavedDrawing,  // open-saved-drawing <run-path>
  // Menu modules (MenuCommands.cpp).
  kLoadMenu,           // load-menu <module>                  (loads it, then action 1)
  kChoose,             // choose <module> <item>              (action 3 with the item)
  kMenuAction,         // menu-action <module> <action> [<argument>]
  kSelect,             // select [<object> ...]               (then the selection message)
  kExpectSelected,     // expect-selected [<object> ...]
  kPressObjectButton,  // press-object-button <object> <button>   (event 35 to the object's module)
  kExpectCommandRun,   // expect-command-run <command>            (the latest of Planora's commands run by name)
  // What a user does in, and sees of, the dialog running innermost (DialogCommands.h).
  kDialogStep,          // dialog-type, dialog-tick, dialog-choose, ..., dialog-expect-...
  kExpectDialogClosed,  // expect-dialog-closed ok|cancel
  kAnswerHelp,          // answer-help shown|not-shown

  // Tools: what a person does with a tool module, and what the tool showed.
  kLoadTool,        // load-tool <module>
  kSelectTool,      // select-tool <module>
  kPutDownTool,     // put-down-tool
  kTerminateTool,   // terminate-tool <module>
  kMovePointer,     // move-pointer <x> <y>
  kClick,           // click <x> <y>
  kPressKey,        // press-key <return|escape|backspace>
  kChooseMode,      // choose-mode <item> <mode>
  kPressButton,     // press-button <item>
  kExpectMessage,   // expect-message <text>
  kExpectModeBar,   // expect-mode-bar <text>
  kExpectCursor,    // expect-cursor <id>
  kExpectFeedback,  // expect-feedback <text>
  kExpectNoAlert,   // expect-no-alert               (every alert shown so far was expected)
  kPinClock,        // pin-clock <YYYY-MM-DDTHH:MM:SS>
};

struct Command {
  CommandKind kind = CommandKind::kLoad;
  std::string module;
  int32_t number = 0;  // the action of call, the answer of expect-answer
  std::string routine;
  std::vector<int16_t> arguments;  // of call-routine, into argument cells 0 and up
  std::string path;                // inside the run folder
  std::string otherPath;           // of expect-same-file: the second file, inside the run folder
  std::string fixture;             // relative to the scenario's folder unless absolute
  std::string alertKind;           // of expect-alert: critical, information or question
  std::string alertText;
  std::optional<std::string> alertAdvice;
  intptr_t argument = 0;             // of menu-action
  std::vector<std::string> objects;  // of select and expect-selected, by name
  std::string name;                  // of press-object-button: the object; of expect-command-run: the command
  std::optional<standin::DialogStep> dialogStep;  // of the dialog commands
  // Of the tool commands: a drawing point, a mode-bar item and mode (number holds the
  // item, value the mode, or how often a button is pressed), a key's name, an expected text.
  double x = 0;
  double y = 0;
  int32_t value = 0;
  std::string key;
  std::string expected;
  std::string clock;         // of pin-clock, as written
  int64_t clockSeconds = 0;  // the same, in seconds since 1970-01-01T00:00:00 UTC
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
