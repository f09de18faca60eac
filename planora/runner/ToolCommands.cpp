// The runner's tool commands: a person's steps with a tool, and what the tool showed.
#include <string>
#include <vector>

#include "planora/runner/ScenarioRunner.h"
#include "planora/standin/ToolSession.h"

namespace runner {

namespace {

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// The feedback of the latest drawing, one primitive after another, "; " between them.
std::string JoinedFeedback(const std::vector<std::string>& feedback) {
  // An empty list gives an empty string, and the separator is put only before the second and later
  // entries. For example, {"a", "b"} gives "a; b".
  std::string text;
  for (const std::string& drawn : feedback) text += (text.empty() ? "" : "; ") + drawn;
  return text;
}

// Returns the failure text on a mismatch and writes nothing to out. On a match it writes the
// confirmation and returns empty, which the runner reads as success.
std::string ExpectText(const char* what, const std::string& shown, const std::string& expected, std::ostream& out) {
  if (shown != expected) return std::string("the ") + what + " is " + Quoted(shown) + ", expected " + Quoted(expected);
  out << "the " << what << " is " << Quoted(shown) << ", as expected\n";
  return {};
}

}  // namespace

// Each tool command takes one of three paths. Loading a tool returns at once. The expect-… kinds
// compare what the tool shows and return their own answer. Every other step fills step and did,
// then falls through to the shared tail after the switch.
std::string ScenarioRunner::ExecuteToolCommand(const Command& command) {
  standin::ToolStep step;
  std::string did;
  switch (command.kind) {
    case CommandKind::kLoadTool: {
      std::string error;
      const std::filesystem::path file = ModuleFile(folders_.modules, command.module);
      // Load reports why it failed through error, and that text becomes the command's failure
      // unchanged.
      if (!host_.Modules().Load(command.module, file, standin::EntryForm::kTool, error)) return error;
      out_ << "loaded the tool " << command.module << " from " << file.string() << "\n";
      return {};
    }
    case CommandKind::kSelectTool:
      step = standin::SelectTool(host_, command.module);
      did = "selected the tool " + command.module;
      break;
    case CommandKind::kPutDownTool:
      step = standin::PutToolDown(host_);
      did = "put the tool down";
      break;
    case CommandKind::kTerminateTool:
      step = standin::TerminateTool(host_, command.module);
      did = "terminated the tool " + command.module;
      break;
    case CommandKind::kMovePointer:
      step = standin::MovePointer(host_, standin::Point{command.x, command.y});
      did = "moved the pointer";
      break;
    case CommandKind::kClick:
      step = standin::Click(host_, standin::Point{command.x, command.y});
      did = "clicked";
      break;
    case CommandKind::kPressKey:
      step = standin::PressKey(host_, *standin::ToolKeyNamed(command.key));
      did = "pressed " + command.key;
      break;
    case CommandKind::kChooseMode:
      step = standin::ChooseMode(host_, command.number, command.value);
      did = "chose mode " + std::to_string(command.value) + " of item " + std::to_string(command.number);
      break;
    case CommandKind::kPressButton:
      // Pressed again and again, as a person steps a number up: each press a step of its
      // own, the first that cannot be taken ending the command.
      for (int32_t press = 1; press <= command.value; ++press) {
        step = standin::PressButton(host_, command.number);
        if (!step.error.empty()) {
          // The press number is added only when the command asked for several presses; a single
          // press keeps the tool's own text.
          if (command.value > 1) step.error = "press " + std::to_string(press) + ": " + step.error;
          break;
        }
      }
      did = "pressed item " + std::to_string(command.number);
      // For item 4 pressed 3 times the line reads "pressed item 4 3 times".
      if (command.value > 1) did += " " + std::to_string(command.value) + " times";
      break;
    case CommandKind::kExpectMessage:
      return ExpectText("message line", host_.Tool().Message(), command.expected, out_);
    case CommandKind::kExpectModeBar:
      return ExpectText("mode bar", host_.Tool().DescribeModeBar(), command.expected, out_);
    case CommandKind::kExpectFeedback:
      return ExpectText("feedback", JoinedFeedback(host_.Tool().Feedback()), command.expected, out_);
    case CommandKind::kExpectCursor:
      // The cursor is compared as decimal text, so a mismatch reads like the other expectations,
      // for example the cursor is "3", expected "5".
      return ExpectText("cursor", std::to_string(host_.Tool().Cursor()), std::to_string(command.number), out_);
    // Kinds not handled here end the run as a failure.
    default:
      return "command not understood";
  }
  // A refused step returns before latestAnswer_ is touched, so the previous answer is still there
  // for a later expect-answer.
  if (!step.error.empty()) return step.error;
  // Assigned even when the step gave no answer, which clears any earlier answer rather than
  // keeping it.
  latestAnswer_ = step.answer;
  out_ << did;
  if (step.answer) out_ << ", the tool answered " << *step.answer;
  out_ << "\n";
  return {};
}

}  // namespace runner
