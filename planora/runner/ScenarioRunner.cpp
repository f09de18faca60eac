#include "planora/runner/ScenarioRunner.h"

#include <cctype>
#include <fstream>
#include <iterator>
#include <map>
#include <string_view>
#include <system_error>

#include "planora/contract/ParameterCells.h"
#include "planora/contract/Records.h"
#include "planora/contract/Services.h"
#include "planora/runner/PinnedClock.h"
#include "planora/standin/DrawingFile.h"
#include "planora/standin/ModuleLibrary.h"
#include "planora/standin/ParametricModules.h"
#include "planora/standin/ScriptedAlerts.h"

namespace runner {

namespace {

namespace fs = std::filesystem;

// Action codes handed to a library module for initialise and terminate; every other call passes
// the scenario's own number.
constexpr int32_t kActionInitialise = -1;
constexpr int32_t kActionTerminate = -2;
// Kind tag written into each argument cell that call-routine fills, so the callee reads the cell
// as a short.
constexpr int16_t kCellKindShort = 1;
// The event of a parametric object's buttons; the argument is the button's number.
constexpr int32_t kParametricEventButton = 35;

// Alert texts name files by their full path; the run folder's part reads as "<run>",
// and the rest of that path, up to a quote or the end of the line, has "/" between its
// names on every system, so that a scenario's expectations hold wherever the run
// folder is and whatever separator the system writes.
std::string WithRunFolderNamed(std::string text, const fs::path& runFolder) {
  // For example, on Windows with the run folder C:\run, the text "C:\run\out\a.txt" becomes
  // "<run>/out/a.txt".
  constexpr std::string_view kRun = "<run>";
  // Made absolute and normalised so a run folder given as a relative path still matches the full
  // paths in alert texts; trailing separators are then trimmed, but not down to an empty string.
  std::string folder = fs::absolute(runFolder).lexically_normal().string();
  while (folder.size() > 1 && folder.back() == fs::path::preferred_separator) folder.pop_back();
  // The search resumes just past the inserted marker, so text already rewritten is not searched
  // again.
  for (std::size_t at = text.find(folder); at != std::string::npos; at = text.find(folder, at + kRun.size())) {
    text.replace(at, folder.size(), kRun);
    // Only the path that follows the folder is rewritten; the scan stops at a closing quote or
    // line end, leaving the rest of the message alone.
    for (std::size_t c = at + kRun.size(); c < text.size() && text[c] != '"' && text[c] != '\n' && text[c] != '\r'; ++c)
      if (text[c] == fs::path::preferred_separator) text[c] = '/';
  }
  return text;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// A UUID's text without its braces: 8, 4, 4, 4 and 12 hexadecimal digits joined by
// "-". Its length, or 0 when text holds none at that place.
std::size_t UUIDLengthAt(const std::string& text, std::size_t at) {
  constexpr std::string_view kForm = "00000000-0000-0000-0000-000000000000";
  // Callers pass at below text.size(), so the subtraction cannot wrap; fewer characters than the
  // pattern's length left means no UUID here.
  if (text.size() - at < kForm.size()) return 0;
  for (std::size_t i = 0; i < kForm.size(); ++i) {
    const char c = text[at + i];
    // A "-" in the pattern demands a "-", every other place a hex digit; the cast keeps isxdigit
    // defined for negative chars.
    const bool fits = kForm[i] == '-' ? c == '-' : std::isxdigit(static_cast<unsigned char>(c)) != 0;
    if (!fits) return 0;
  }
  return kForm.size();
}

// Each UUID replaced by "uuid <n>", n its place in the order of first appearance
// (ignoring letter case): what a run that draws its UUIDs afresh keeps of them.
std::string WithUUIDsNumbered(const std::string& text) {
  // Keyed by the upper-cased UUID, valued by its number in order of first appearance.
  std::map<std::string, std::size_t> numbers;
  std::string numbered;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = UUIDLengthAt(text, at);
    if (length == 0) {
      // No UUID starts here: one character is copied and the scan moves by one, so a UUID is found
      // at any offset, even inside a longer hex run.
      numbered += text[at++];
      continue;
    }
    std::string uuid = text.substr(at, length);
    // Upper-cased so the same UUID written in either case gets the same number.
    for (char& c : uuid) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // emplace keeps an existing entry, so a repeat reuses its number; a new UUID gets size()+1,
    // taken before the insert. Reading A, B, a gives "uuid 1", "uuid 2", "uuid 1".
    numbered += "uuid " + std::to_string(numbers.emplace(uuid, numbers.size() + 1).first->second);
    at += length;
  }
  return numbered;
}

std::optional<std::string> ReadFile(const fs::path& path) {
  // Binary mode, so the bytes compared are exactly those on disk, with no newline translation.
  std::ifstream file(path, std::ios::binary);
  // An unopenable or missing file reads as nullopt, which callers turn into their own failure
  // message.
  if (!file) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(file), {});
}

// Empty when the file's bytes are the expected ones; otherwise where they first differ.
std::string Difference(const std::string& actual, const std::string& expected) {
  if (actual == expected) return {};
  // The offset is that of the first differing byte, or the shorter length when one file is a
  // prefix of the other: "abcd" against "abXd" gives 2, "abc" against "abcd" gives 3.
  std::size_t offset = 0;
  while (offset < actual.size() && offset < expected.size() && actual[offset] == expected[offset]) ++offset;
  return " first at byte offset " + std::to_string(offset) + " (" + std::to_string(actual.size()) +
         " bytes, expected " + std::to_string(expected.size()) + ")";
}

}  // namespace

std::filesystem::path ModuleFile(const std::filesystem::path& modulesFolder, const std::string& name) {
  return modulesFolder / (name + standin::kModuleFileExtension);
}

ScenarioRunner::ScenarioRunner(standin::Host& host, RunFolders folders, std::ostream& out, std::ostream& errors)
    : host_(host), folders_(std::move(folders)), out_(out), errors_(errors) {
  // The host learns its resources and run folder before any command runs, since file dialogs and
  // saves resolve against them.
  host_.Resources().SetFolder(folders_.resources);
  host_.SetRunFolder(folders_.run);
}

bool ScenarioRunner::Run(const Scenario& scenario, const std::string& scenarioName) {
  // Relative fixtures of every later command resolve against the scenario file's own folder.
  scenarioFolder_ = fs::path(scenarioName).parent_path();
  for (const Command& command : scenario.commands) {
    const std::string failure = Execute(command);
    // The first failure ends the run; an empty scenario, or one whose commands all succeed,
    // returns true.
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
      // A module named after one of the host's parametric kinds is the plug-in of that kind.
      const standin::EntryForm form = standin::IsHostParametricKind(command.module) ? standin::EntryForm::kParametric
                                                                                    : standin::EntryForm::kLibrary;
      // Load fills error with the reason when the module cannot be loaded, and that reason is the
      // failure.
      if (!host_.Modules().Load(command.module, file, form, error)) return error;
      out_ << "loaded " << command.module << " from " << file.string() << "\n";
      return {};
    }
    case CommandKind::kInitialise:
      return CallLibrary(command.module, kActionInitialise, 0);
    case CommandKind::kTerminate:
      return CallLibrary(command.module, kActionTerminate, 0);
    case CommandKind::kCall: {
      // Every routine call gets a parameter block of its own with every cell empty; a
      // hook (-3, -4, -5) takes a code instead, and is given 0.
      Planora::LibraryParameterBlock block{};
      // The block lives only for this call; a hook action gets 0 in its place, every other action
      // the block's address.
      const bool hook = command.number <= -3 && command.number >= -5;
      return CallLibrary(command.module, command.number, hook ? 0 : reinterpret_cast<intptr_t>(&block));
    }
    case CommandKind::kCallRoutine:
      return CallRoutine(command.routine, command.arguments);
    case CommandKind::kExpectFile:
      return ExpectFile(command.path, command.fixture, false);
    case CommandKind::kExpectFileUUIDsNumbered:
      return ExpectFile(command.path, command.fixture, true);
    case CommandKind::kExpectSameFile:
      return ExpectSameFile(command.path, command.otherPath);
    case CommandKind::kExpectNoFile:
      return ExpectNoFile(command.path);
    case CommandKind::kDeleteFile:
      return DeleteFile(command.path);
    case CommandKind::kCopyFile:
      return CopyFile(command.fixture, command.path);
    case CommandKind::kOpenDrawing:
      return OpenDrawing(command.fixture);
    case CommandKind::kSaveDrawing:
      return SaveDrawing(command.path);
    case CommandKind::kOpenSavedDrawing:
      // The saved file is named by its full path in the run folder, so OpenDrawing takes it as
      // absolute and does not join it to the scenario folder.
      return OpenDrawing((folders_.run / command.path).string());
    case CommandKind::kAnswerFile:
      // Only queued: the answer is taken by the next file dialog a module opens.
      host_.FileChooser().QueueFile(folders_.run / command.path);
      out_ << "the next file dialog chooses " << command.path << "\n";
      return {};
    case CommandKind::kAnswerCancel:
      host_.FileChooser().QueueCancel();
      out_ << "the next file dialog is cancelled\n";
      return {};
    case CommandKind::kAnswerQuestion:
      // The number is Planora's button code, handed to the next question alert.
      host_.Alerts().QueueAnswer(command.number);
      out_ << "the next question is answered with button " << command.number << "\n";
      return {};
    case CommandKind::kExpectAlert:
      return ExpectAlert(command);
    case CommandKind::kLoadMenu:
      return LoadMenu(command.module);
    case CommandKind::kChoose:
      return Choose(command.module, command.number);
    case CommandKind::kMenuAction:
      return CallMenu(command.module, command.number, command.argument);
    case CommandKind::kSelect:
      return Select(command.objects);
    case CommandKind::kExpectSelected:
      return ExpectSelected(command.objects);
    case CommandKind::kPressObjectButton:
      return PressObjectButton(command.name, command.number);
    case CommandKind::kExpectCommandRun:
      return ExpectCommandRun(command.name);
    case CommandKind::kDialogStep:
      // Relies on the parser having filled dialogStep for every dialog command; the step waits
      // until a dialog runs.
      host_.Dialogs().Queue(*command.dialogStep);
      return {};
    case CommandKind::kExpectDialogClosed:
      return ExpectDialogClosed(command.number);
    case CommandKind::kAnswerHelp:
      // The parser's number is nonzero for shown and zero for not-shown.
      host_.Dialogs().QueueHelpShown(command.number != 0);
      return {};
    case CommandKind::kExpectNoAlert:
      return ExpectNoAlert();
    case CommandKind::kPinClock:
      // Takes the seconds the parser computed; clock holds the text only for this message.
      PinClock(command.clockSeconds);
      out_ << "the clock stands at " << command.clock << " local time (UTC) from now on\n";
      return {};
    case CommandKind::kExpectAnswer:
      // Only library calls, routine calls and object-button presses set latestAnswer_; loads and
      // the file commands leave it as it was.
      if (!latestAnswer_) return "no module was called before";
      if (*latestAnswer_ != command.number)
        return "the latest call answered " + std::to_string(*latestAnswer_) + ", expected " +
               std::to_string(command.number);
      return {};
    case CommandKind::kLoadTool:
    case CommandKind::kSelectTool:
    case CommandKind::kPutDownTool:
    case CommandKind::kTerminateTool:
    case CommandKind::kMovePointer:
    case CommandKind::kClick:
    case CommandKind::kPressKey:
    case CommandKind::kChooseMode:
    case CommandKind::kPressButton:
    case CommandKind::kExpectMessage:
    case CommandKind::kExpectModeBar:
    case CommandKind::kExpectCursor:
    case CommandKind::kExpectFeedback:
      // Every tool command, from loading a tool to checking its feedback, is handed to
      // ExecuteToolCommand.
      return ExecuteToolCommand(command);
    case CommandKind::kExpectBalanced: {
      // Each problem the host's ledgers report goes on its own indented line of the failure.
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
  // Reached only for a kind the switch does not name.
  return "command not understood";
}

std::string ScenarioRunner::CallLibrary(const std::string& module, int32_t action, intptr_t argument) {
  // nullopt means no library of that name is loaded; the answer is recorded only when there is
  // one.
  const std::optional<int32_t> answer = host_.Modules().CallLibrary(module, action, argument, host_.Callback());
  if (!answer) return "no library named " + module + " is loaded";
  latestAnswer_ = answer;
  out_ << module << " action " << action << " answered " << *answer << "\n";
  // A call that answered still fails when its dialogs reported failures or left queued steps
  // untaken.
  return DialogOutcome();
}

// As another module would: through service 667, with the arguments as shorts in
// cells 0 and up of a block whose other cells are empty.
std::string ScenarioRunner::CallRoutine(const std::string& routine, const std::vector<int16_t>& arguments) {
  // Looked up by its service number; nullptr when the host does not offer it.
  const auto service = reinterpret_cast<Planora::Services::CallLibraryRoutine::Fn>(
      host_.LookupService(Planora::Services::CallLibraryRoutine::kNumber));
  if (service == nullptr) return "the host offers no service to call a routine by name";
  Planora::LibraryParameterBlock block{};
  // Arguments beyond the block's cell count are not passed; cells with no argument stay empty.
  for (std::size_t i = 0; i < arguments.size() && i < Planora::kLibraryArgumentCount; ++i) {
    block.arguments[i].kind = kCellKindShort;
    Planora::WriteCell(block.arguments[i], arguments[i]);
  }
  unsigned char name[256];
  // The routine's name is passed as a length byte followed by its characters, with no terminator.
  name[0] = static_cast<unsigned char>(routine.size());
  routine.copy(reinterpret_cast<char*>(name + 1), routine.size());
  latestAnswer_ = service(name, &block, -1);
  out_ << "routine " << routine << " answered " << *latestAnswer_ << "\n";
  return DialogOutcome();
}

// As a user pressing one of the buttons Planora shows for a parametric object: its
// module gets event 35 with the button's number.
std::string ScenarioRunner::PressObjectButton(const std::string& object, int32_t button) {
  // Objects are found by name in the drawing's content; nullptr when none has that name.
  const Planora::HostHandle handle = host_.Drawing().Content().FindByName(object);
  if (handle == nullptr) return "the drawing has no object named \"" + object + "\"";
  const std::string kind = standin::ParametricKindOf(handle);
  // An object that is not parametric has no kind and so no serving module.
  standin::LoadedModule* module = kind.empty() ? nullptr : host_.Modules().ServingKind(kind);
  if (module == nullptr) return "no loaded module serves the object \"" + object + "\"";
  const std::optional<int32_t> answer =
      host_.Modules().CallParametric(*module, kParametricEventButton, handle, button, host_.Callback());
  // nullopt here means the module serving the kind has no parametric entry.
  if (!answer) return "the module " + module->name + " is not a parametric module";
  latestAnswer_ = answer;
  out_ << module->name << " event " << kParametricEventButton << " (button " << button << ") answered " << *answer
       << "\n";
  return DialogOutcome();
}

std::string ScenarioRunner::ExpectCommandRun(const std::string& command) {
  const std::vector<std::string>& commands = host_.Drawing().CommandsRun();
  // Only the latest command run is compared; earlier ones do not count.
  if (commands.empty()) return "no module ran any of Planora's commands";
  if (commands.back() != command)
    return "the latest command run was \"" + commands.back() + "\", expected \"" + command + "\"";
  out_ << "the command \"" << command << "\" ran\n";
  return {};
}

std::string ScenarioRunner::ExpectFile(const std::string& path, const std::string& fixture, bool uuidsNumbered) {
  // An absolute fixture is taken as it stands, a relative one from the scenario's folder.
  const fs::path fixturePath = fs::path(fixture).is_absolute() ? fs::path(fixture) : scenarioFolder_ / fixture;
  std::optional<std::string> expected = ReadFile(fixturePath);
  if (!expected) return "cannot read the fixture " + fixturePath.string();
  std::optional<std::string> actual = ReadFile(folders_.run / path);
  if (!actual) return "the run folder has no file " + path;
  // Both sides are numbered on their own, so they match when their UUIDs first appear in the same
  // pattern, whatever their values.
  if (uuidsNumbered) {
    expected = WithUUIDsNumbered(*expected);
    actual = WithUUIDsNumbered(*actual);
  }
  if (const std::string difference = Difference(*actual, *expected); !difference.empty())
    return path + " differs from " + fixturePath.string() + (uuidsNumbered ? ", UUIDs numbered," : "") + difference;
  out_ << path << " is as expected\n";
  return {};
}

std::string ScenarioRunner::ExpectSameFile(const std::string& path, const std::string& otherPath) {
  // The second path is the expected side, so the offset and sizes in a failure read against it.
  const std::optional<std::string> expected = ReadFile(folders_.run / otherPath);
  if (!expected) return "the run folder has no file " + otherPath;
  const std::optional<std::string> actual = ReadFile(folders_.run / path);
  if (!actual) return "the run folder has no file " + path;
  if (const std::string difference = Difference(*actual, *expected); !difference.empty())
    return path + " differs from " + otherPath + difference;
  out_ << path << " is the same as " << otherPath << "\n";
  return {};
}

std::string ScenarioRunner::ExpectNoFile(const std::string& path) {
  std::error_code error;
  // With the error_code overload, a file whose existence cannot be checked counts as absent, and
  // the expectation passes.
  if (fs::exists(folders_.run / path, error)) return "the run folder has a file " + path;
  out_ << path << " is not there, as expected\n";
  return {};
}

std::string ScenarioRunner::DeleteFile(const std::string& path) {
  std::error_code error;
  // Removing a file that is not there sets no error, so deleting a missing file succeeds.
  fs::remove(folders_.run / path, error);
  if (error) return "cannot delete " + path + ": " + error.message();
  out_ << "deleted " << path << "\n";
  return {};
}

std::string ScenarioRunner::CopyFile(const std::string& fixture, const std::string& path) {
  const fs::path source = fs::path(fixture).is_absolute() ? fs::path(fixture) : scenarioFolder_ / fixture;
  const fs::path target = folders_.run / path;
  std::error_code error;
  // Missing parent folders are created; any error from here on skips the later steps and is
  // reported once.
  fs::create_directories(target.parent_path(), error);
  // What is there is removed first rather than overwritten: the Windows build's
  // standard library cannot tell two files apart (it sees no inode numbers) and
  // refuses to overwrite any existing file as if it were the source itself.
  if (!error) fs::remove(target, error);
  // The source must exist; a missing fixture ends in the copy's error.
  if (!error) fs::copy_file(source, target, error);
  if (error) return "cannot copy " + source.string() + " to " + path + ": " + error.message();
  out_ << "copied " << source.string() << " to " << path << "\n";
  return {};
}

// The drawing replaces the host's only when the whole file is well formed.
std::string ScenarioRunner::OpenDrawing(const std::string& fixture) {
  const fs::path file = fs::path(fixture).is_absolute() ? fs::path(fixture) : scenarioFolder_ / fixture;
  // Any failure message comes from the drawing file reader and is passed on unchanged.
  const standin::DrawingFileResult opened = standin::OpenDrawingFile(host_, file);
  if (!opened.Succeeded()) return opened.Message();
  out_ << "opened the drawing " << file.string() << "\n";
  return {};
}

std::string ScenarioRunner::SaveDrawing(const std::string& path) {
  std::error_code error;
  // An error creating the folders is not reported itself; the save then fails and reports its own
  // message.
  fs::create_directories((folders_.run / path).parent_path(), error);
  const standin::DrawingFileResult saved = standin::SaveDrawingFile(host_, folders_.run / path);
  if (!saved.Succeeded()) return saved.Message();
  out_ << "saved the drawing as " << path << "\n";
  return {};
}

// The next alert shown that no expect-alert has matched yet must be of that kind, with
// that text (and that advice, when one is given).
std::string ScenarioRunner::ExpectAlert(const Command& command) {
  const std::vector<standin::ShownAlert>& shown = host_.Alerts().Shown();
  // alertsMatched_ is the index of the first alert no expect-alert has matched yet.
  if (alertsMatched_ >= shown.size())
    return "no further alert was shown; expected the " + command.alertKind + " alert " + Quoted(command.alertText);
  const standin::ShownAlert& alert = shown[alertsMatched_];
  const std::string kind = standin::AlertKindName(alert.kind);
  // The shown texts get the run folder rewritten as "<run>" before comparing, as a scenario writes
  // them.
  const std::string text = WithRunFolderNamed(alert.text, folders_.run);
  const std::string advice = WithRunFolderNamed(alert.advice, folders_.run);
  // The advice is compared only when the scenario gives one.
  if (kind != command.alertKind || text != command.alertText || (command.alertAdvice && advice != *command.alertAdvice))
    return "the next alert was the " + kind + " alert " + Quoted(text) + " with the advice " + Quoted(advice) +
           "; expected the " + command.alertKind + " alert " + Quoted(command.alertText) +
           (command.alertAdvice ? " with the advice " + Quoted(*command.alertAdvice) : std::string());
  // The cursor moves only on a match, so each shown alert is matched by at most one expect-alert.
  ++alertsMatched_;
  out_ << "the " << kind << " alert " << Quoted(text) << " was shown, as expected\n";
  return {};
}

std::string ScenarioRunner::DialogOutcome() {
  standin::DialogArea& dialogs = host_.Dialogs();
  std::string failure;
  const std::vector<std::string>& failures = dialogs.Failures();
  // dialogFailuresSeen_ moves past each failure it reports, so a failure is reported after one
  // call only.
  for (; dialogFailuresSeen_ < failures.size(); ++dialogFailuresSeen_)
    failure += "\n    " + failures[dialogFailuresSeen_];
  if (const std::size_t left = dialogs.PendingSteps(); left != 0) {
    failure += "\n    " + std::to_string(left) + " dialog step(s) were left: no dialog ran to take them";
    // Untaken steps are discarded so they cannot be taken by a dialog of a later call.
    while (dialogs.TakeStep()) {
    }
  }
  return failure.empty() ? std::string() : "in the dialogs:" + failure;
}

std::string ScenarioRunner::ExpectDialogClosed(int32_t item) {
  const std::vector<standin::ClosedDialog>& closed = host_.Dialogs().Closed();
  // kItemOK stands for OK; any other item is read as Cancel.
  const char* expected = item == standin::kItemOK ? "OK" : "Cancel";
  if (closed.empty()) return std::string("no dialog has closed; expected one closed with ") + expected;
  const standin::ClosedDialog& latest = closed.back();
  // Only the dialog that closed latest is compared.
  if (latest.closedWith != item)
    return "the dialog \"" + latest.dialog.title + "\" closed with " +
           (latest.closedWith == standin::kItemOK ? "OK" : "Cancel") + ", expected " + expected;
  out_ << "the dialog \"" << latest.dialog.title << "\" closed with " << expected << ", as expected\n";
  return {};
}

// Every alert shown so far was matched by an expect-alert.
std::string ScenarioRunner::ExpectNoAlert() {
  const std::vector<standin::ShownAlert>& shown = host_.Alerts().Shown();
  // Shares alertsMatched_ with ExpectAlert but never moves it.
  if (alertsMatched_ >= shown.size()) {
    out_ << "no further alert was shown, as expected\n";
    return {};
  }
  const standin::ShownAlert& alert = shown[alertsMatched_];
  return "the " + std::string(standin::AlertKindName(alert.kind)) + " alert " +
         Quoted(WithRunFolderNamed(alert.text, folders_.run)) + " with the advice " +
         Quoted(WithRunFolderNamed(alert.advice, folders_.run)) + " was shown; expected no further alert";
}

}  // namespace runner
