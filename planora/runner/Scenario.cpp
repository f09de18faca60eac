/*
 * Parses a scenario's text into Commands, line by line. ParseScenario cuts the text at each
 * newline and numbers the lines from 1. ParseLine splits a line into words, lets the dialog
 * grammar claim it first, then matches kGrammar, checks the word count, and lets Fill set the
 * fields that belong to the command's kind. Errors are gathered per line rather than stopping the
 * parse, so one pass reports every bad line. A line that yields no words gives neither a command
 * nor an error.
 */
#include "planora/runner/Scenario.h"

#include <charconv>
#include <cmath>
#include <filesystem>

#include "planora/contract/Records.h"
#include "planora/runner/DialogCommands.h"
#include "planora/runner/PinnedClock.h"
#include "planora/standin/QuotedWords.h"
#include "planora/standin/ScriptedAlerts.h"
#include "planora/standin/ToolSession.h"

namespace runner {

namespace {

// The whole word must parse as Integer: a partial, empty or out-of-range word fails, so with
// int16_t the word "40000" gives nothing.
template <class Integer>
std::optional<Integer> ParseInteger(std::string_view word) {
  Integer value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return value;
}

// A path that names something inside the run folder.
bool IsRunPath(const std::string& word) {
  // Refuses an empty word, an absolute path, a path with a root name or root directory, and any
  // ".." part. So "a/../b" is refused even though it would stay inside the run folder.
  const std::filesystem::path path(word);
  if (word.empty() || path.is_absolute() || path.has_root_name() || path.has_root_directory()) return false;
  for (const auto& part : path)
    if (part == "..") return false;
  return true;
}

// A counted string holds at most 255 characters.
constexpr std::size_t kRoutineNameMaximum = 255;

// The largest size_t, meaning no upper bound; select and expect-selected use it.
constexpr std::size_t kUnbounded = static_cast<std::size_t>(-1);

struct Grammar {
  std::string_view name;
  CommandKind kind;
  std::size_t fewestWords;  // after the command's name
  std::size_t mostWords;
  std::string_view usage;
};

// The word counts exclude the command's name. call-routine allows the routine name plus at most
// kLibraryArgumentCount shorts.
constexpr Grammar kGrammar[] = {
    {"load", CommandKind::kLoad, 1, 1, "load <module>"},
    {"initialise", CommandKind::kInitialise, 1, 1, "initialise <module>"},
    {"call", CommandKind::kCall, 2, 2, "call <module> <action>"},
    {"terminate", CommandKind::kTerminate, 1, 1, "terminate <module>"},
    {"call-routine", CommandKind::kCallRoutine, 1, 1 + Planora::kLibraryArgumentCount,
     "call-routine <routine> [short ...] (at most 10 shorts)"},
    {"expect-answer", CommandKind::kExpectAnswer, 1, 1, "expect-answer <number>"},
    {"expect-balanced", CommandKind::kExpectBalanced, 0, 0, "expect-balanced"},
    {"expect-file", CommandKind::kExpectFile, 2, 2, "expect-file <run-path> <fixture>"},
    {"expect-file-uuids-numbered", CommandKind::kExpectFileUUIDsNumbered, 2, 2,
     "expect-file-uuids-numbered <run-path> <fixture>"},
    {"expect-same-file", CommandKind::kExpectSameFile, 2, 2, "expect-same-file <run-path> <run-path>"},
    {"expect-no-file", CommandKind::kExpectNoFile, 1, 1, "expect-no-file <run-path>"},
    {"delete-file", CommandKind::kDeleteFile, 1, 1, "delete-file <run-path>"},
    {"copy-file", CommandKind::kCopyFile, 2, 2, "copy-file <fixture> <run-path>"},
    {"open-drawing", CommandKind::kOpenDrawing, 1, 1, "open-drawing <file>"},
    {"save-drawing", CommandKind::kSaveDrawing, 1, 1, "save-drawing <run-path>"},
    {"open-saved-drawing", CommandKind::kOpenSavedDrawing, 1, 1, "open-saved-drawing <run-path>"},
    {"answer-file", CommandKind::kAnswerFile, 1, 1, "answer-file <run-path>"},
    {"answer-cancel", CommandKind::kAnswerCancel, 0, 0, "answer-cancel"},
    {"answer-question", CommandKind::kAnswerQuestion, 1, 1, "answer-question <button>"},
    {"expect-alert", CommandKind::kExpectAlert, 2, 3, "expect-alert <kind> \"<text>\" [\"<advice>\"]"},
    {"load-tool", CommandKind::kLoadTool, 1, 1, "load-tool <module>"},
    {"select-tool", CommandKind::kSelectTool, 1, 1, "select-tool <module>"},
    {"put-down-tool", CommandKind::kPutDownTool, 0, 0, "put-down-tool"},
    {"terminate-tool", CommandKind::kTerminateTool, 1, 1, "terminate-tool <module>"},
    {"move-pointer", CommandKind::kMovePointer, 2, 2, "move-pointer <x> <y>"},
    {"click", CommandKind::kClick, 2, 2, "click <x> <y>"},
    {"press-key", CommandKind::kPressKey, 1, 1, "press-key <return|escape|backspace>"},
    {"choose-mode", CommandKind::kChooseMode, 2, 2, "choose-mode <item> <mode>"},
    {"press-button", CommandKind::kPressButton, 1, 2, "press-button <item> [<times>]"},
    {"expect-message", CommandKind::kExpectMessage, 1, 1, "expect-message \"<text>\""},
    {"expect-mode-bar", CommandKind::kExpectModeBar, 1, 1, "expect-mode-bar \"<text>\""},
    {"expect-cursor", CommandKind::kExpectCursor, 1, 1, "expect-cursor <id>"},
    {"expect-feedback", CommandKind::kExpectFeedback, 1, 1, "expect-feedback \"<text>\""},
    {"load-menu", CommandKind::kLoadMenu, 1, 1, "load-menu <module>"},
    {"choose", CommandKind::kChoose, 2, 2, "choose <module> <item>"},
    {"menu-action", CommandKind::kMenuAction, 2, 3, "menu-action <module> <action> [<argument>]"},
    {"select", CommandKind::kSelect, 0, kUnbounded, "select [<object> ...]"},
    {"expect-selected", CommandKind::kExpectSelected, 0, kUnbounded, "expect-selected [<object> ...]"},
    {"expect-no-alert", CommandKind::kExpectNoAlert, 0, 0, "expect-no-alert"},
    {"pin-clock", CommandKind::kPinClock, 1, 1, "pin-clock <YYYY-MM-DDTHH:MM:SS>"},
    {"press-object-button", CommandKind::kPressObjectButton, 2, 2, "press-object-button \"<object>\" <button>"},
    {"expect-command-run", CommandKind::kExpectCommandRun, 1, 1, "expect-command-run \"<command>\""},
};

// The single number a command carries: an action, an expected answer, a button, a cursor ID or an
// item, depending on the kind.
std::optional<std::string> FillNumber(Command& command, const std::string& word) {
  const std::optional<int32_t> number = ParseInteger<int32_t>(word);
  if (!number) return "not a 32-bit integer: " + word;
  command.number = *number;
  return std::nullopt;
}

std::optional<std::string> FillRunPath(Command& command, const std::string& word) {
  if (!IsRunPath(word)) return "not a path inside the run folder: " + word;
  command.path = word;
  return std::nullopt;
}

// The routine name has 1 to 255 characters, and each following word must fit int16_t. So
// "call-routine R 5 -2" gives the arguments {5, -2}, while a word such as "70000" fails.
std::optional<std::string> FillRoutine(Command& command, const std::vector<std::string>& words) {
  if (words[1].empty() || words[1].size() > kRoutineNameMaximum) return "a routine name has 1 to 255 characters";
  command.routine = words[1];
  for (std::size_t i = 2; i < words.size(); ++i) {
    const std::optional<int16_t> value = ParseInteger<int16_t>(words[i]);
    if (!value) return "not a 16-bit integer: " + words[i];
    command.arguments.push_back(*value);
  }
  return std::nullopt;
}

// Both words must be finite doubles. from_chars does accept "inf" and "nan", so the isfinite check
// is what rejects them.
std::optional<std::string> FillPoint(Command& command, const std::vector<std::string>& words) {
  for (std::size_t i = 1; i <= 2; ++i) {
    double value = 0;
    const std::string& word = words[i];
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
      return "not a coordinate: " + word;
    (i == 1 ? command.x : command.y) = value;
  }
  return std::nullopt;
}

// Mode-bar items and modes count from 1, as Planora counts them.
std::optional<std::string> FillPositive(int32_t& field, const std::string& word) {
  // Zero and negative numbers fail, so "choose-mode 0 1" is rejected.
  const std::optional<int32_t> number = ParseInteger<int32_t>(word);
  if (!number || *number < 1) return "not a number from 1: " + word;
  field = *number;
  return std::nullopt;
}

// A menu action's argument: a 32-bit integer, or a four-character message code such as
// SELC, packed with its first character most significant.
std::optional<std::string> FillMenuArgument(Command& command, const std::string& word) {
  // A number wins over a code, so "1234" is the integer 1234 and is never read as four characters.
  if (const std::optional<int32_t> number = ParseInteger<int32_t>(word)) {
    command.argument = *number;
    return std::nullopt;
  }
  if (word.size() != 4) return "not a 32-bit integer nor a four-character code: " + word;
  uint32_t code = 0;
  // Each character shifts the earlier ones up a byte, so "ABCD" packs as 0x41424344. A first
  // character with its high bit set makes the result negative after the cast.
  for (const char c : word) code = (code << 8) | static_cast<unsigned char>(c);
  command.argument = static_cast<int32_t>(code);
  return std::nullopt;
}

// Fills the command from the words after its name; an error message, or nothing.
std::optional<std::string> Fill(Command& command, const std::vector<std::string>& words) {
  // Expects the word count to be checked against the grammar already, so every index read here
  // exists.
  switch (command.kind) {
    case CommandKind::kLoad:
    case CommandKind::kInitialise:
    case CommandKind::kTerminate:
      command.module = words[1];
      return std::nullopt;
    case CommandKind::kCall:
      command.module = words[1];
      return FillNumber(command, words[2]);
    case CommandKind::kExpectAnswer:
      return FillNumber(command, words[1]);
    case CommandKind::kCallRoutine:
      return FillRoutine(command, words);
    case CommandKind::kExpectFile:
    case CommandKind::kExpectFileUUIDsNumbered:
      if (words[2].empty()) return "the fixture needs a path";
      command.fixture = words[2];
      return FillRunPath(command, words[1]);
    case CommandKind::kExpectSameFile:
      // The second path is checked first, so when both paths are bad the error names the second
      // one.
      if (!IsRunPath(words[2])) return "not a path inside the run folder: " + words[2];
      command.otherPath = words[2];
      return FillRunPath(command, words[1]);
    // copy-file takes the fixture first and the run path second, the reverse of expect-file's
    // order.
    case CommandKind::kCopyFile:
      if (words[1].empty()) return "the fixture needs a path";
      command.fixture = words[1];
      return FillRunPath(command, words[2]);
    case CommandKind::kExpectNoFile:
    case CommandKind::kDeleteFile:
    case CommandKind::kSaveDrawing:
    case CommandKind::kOpenSavedDrawing:
    case CommandKind::kAnswerFile:
      return FillRunPath(command, words[1]);
    case CommandKind::kAnswerQuestion:
      return FillNumber(command, words[1]);
    case CommandKind::kExpectAlert:
      if (!standin::AlertKindNamed(words[1])) return "an alert is critical, information or question: " + words[1];
      command.alertKind = words[1];
      command.alertText = words[2];
      // The advice is the optional third word; when it is absent, alertAdvice is left as it was.
      if (words.size() > 3) command.alertAdvice = words[3];
      return std::nullopt;
    case CommandKind::kOpenDrawing:
      if (words[1].empty()) return "the drawing needs a path";
      command.fixture = words[1];
      return std::nullopt;
    case CommandKind::kPinClock: {
      const std::optional<int64_t> seconds = ParseClockText(words[1]);
      if (!seconds) return "not a date and time YYYY-MM-DDTHH:MM:SS from 1970 on: " + words[1];
      // Keeps the text as written alongside its seconds.
      command.clock = words[1];
      command.clockSeconds = *seconds;
      return std::nullopt;
    }
    case CommandKind::kPressObjectButton:
      if (words[1].empty()) return "the object needs a name";
      command.name = words[1];
      return FillNumber(command, words[2]);
    case CommandKind::kExpectCommandRun:
      command.name = words[1];
      return std::nullopt;
    case CommandKind::kAnswerCancel:
    case CommandKind::kExpectBalanced:
    case CommandKind::kPutDownTool:
    case CommandKind::kExpectNoAlert:
      return std::nullopt;
    case CommandKind::kLoadTool:
    case CommandKind::kSelectTool:
    case CommandKind::kTerminateTool:
      command.module = words[1];
      return std::nullopt;
    case CommandKind::kMovePointer:
    case CommandKind::kClick:
      return FillPoint(command, words);
    case CommandKind::kPressKey:
      if (!standin::ToolKeyNamed(words[1])) return "a key is return, escape or backspace: " + words[1];
      command.key = words[1];
      return std::nullopt;
    case CommandKind::kChooseMode:
      if (const std::optional<std::string> error = FillPositive(command.number, words[1])) return error;
      return FillPositive(command.value, words[2]);
    case CommandKind::kPressButton:
      if (const std::optional<std::string> error = FillPositive(command.number, words[1])) return error;
      // times defaults to 1, so "press-button 3" presses item 3 once.
      command.value = 1;
      return words.size() > 2 ? FillPositive(command.value, words[2]) : std::nullopt;
    case CommandKind::kExpectCursor:
      return FillNumber(command, words[1]);
    case CommandKind::kExpectMessage:
    case CommandKind::kExpectModeBar:
    case CommandKind::kExpectFeedback:
      command.expected = words[1];
      return std::nullopt;
    case CommandKind::kLoadMenu:
      command.module = words[1];
      return std::nullopt;
    case CommandKind::kChoose:
      command.module = words[1];
      return FillNumber(command, words[2]);
    case CommandKind::kMenuAction:
      command.module = words[1];
      if (const std::optional<std::string> error = FillNumber(command, words[2])) return error;
      return words.size() > 3 ? FillMenuArgument(command, words[3]) : std::nullopt;
    case CommandKind::kSelect:
    case CommandKind::kExpectSelected:
      command.objects.assign(words.begin() + 1, words.end());
      for (const std::string& name : command.objects)
        if (name.empty()) return "an object is named by a name that is not empty";
      return std::nullopt;
    // These kinds come only from ParseDialogCommand, so they fall through to the "not understood"
    // error here.
    case CommandKind::kDialogStep:
    case CommandKind::kExpectDialogClosed:
    case CommandKind::kAnswerHelp:
      break;
  }
  return "command not understood";
}

}  // namespace

ParsedLine ParseLine(std::string_view line, int lineNumber) {
  // Drops the carriage return of a CR LF ending, so a scenario with Windows line endings parses
  // the same.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  const standin::LineTexts split = standin::SplitWordTexts(line, standin::QuoteEscapes::kDoubledQuote);
  // A quoting fault, such as an unclosed quote, becomes this line's error and no command is made.
  if (!split.fault.empty()) return {std::nullopt, split.fault};
  const std::vector<std::string>& words = split.words;
  if (words.empty()) return {};

  // Dialog commands are tried before kGrammar. A matched dialog word ends the parse here, whether
  // it gives a command or an error.
  if (const DialogCommandParse dialog = ParseDialogCommand(words); dialog.matched) {
    if (dialog.error) return {std::nullopt, *dialog.error};
    Command command = *dialog.command;
    command.lineNumber = lineNumber;
    command.text = std::string(line);
    // The origin lets a failing dialog step name the scenario line it came from.
    if (command.dialogStep) command.dialogStep->origin = "line " + std::to_string(lineNumber);
    return {command, std::nullopt};
  }

  for (const Grammar& grammar : kGrammar) {
    if (words[0] != grammar.name) continue;
    const std::size_t given = words.size() - 1;
    if (given < grammar.fewestWords || given > grammar.mostWords)
      return {std::nullopt, "expected: " + std::string(grammar.usage)};
    Command command;
    command.kind = grammar.kind;
    command.lineNumber = lineNumber;
    command.text = std::string(line);
    if (const std::optional<std::string> error = Fill(command, words)) return {std::nullopt, *error};
    return {command, std::nullopt};
  }
  return {std::nullopt, "unknown command: " + words[0]};
}

Scenario ParseScenario(std::string_view text) {
  Scenario scenario;
  int lineNumber = 0;
  // A final newline leaves the text empty and ends the loop, so "a\nb\n" counts two lines, not
  // three.
  while (!text.empty()) {
    ++lineNumber;
    const std::size_t end = text.find('\n');
    const ParsedLine parsed = ParseLine(text.substr(0, end), lineNumber);
    if (parsed.command) scenario.commands.push_back(*parsed.command);
    if (parsed.error) scenario.errors.push_back({lineNumber, *parsed.error});
    // The last line has no newline after it, so there is nothing left to strip.
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return scenario;
}

}  // namespace runner
