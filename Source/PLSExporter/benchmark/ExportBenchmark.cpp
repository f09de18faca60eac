// How much processor time FormwrightLibrary takes, through the stand-in host, to import
// a generated layout with and without FormwrightControl (with it, Planora regenerates
// every imported control, as in the main job), and to export the saved drawing again as
// XML and as a PlanoScript script with its Rez source, then to import that export into
// a new drawing; and how much memory each run takes at its peak. Not a test: it prints
// a table, and checks only that every run wrote its files, showed no critical alert and
// left nothing taken from Planora behind.
//
// The layouts are framed group boxes of 50 controls each (ten rows of a static text,
// an edit box, a check box, a push button and a pop-up), every control linked to its
// right neighbour, the first of a row to the one below it, each box to the next in its
// row of boxes, and the first box of a row to the first of the row below: every
// control is on a chain from the first box, so the exports create every one.
// Their sizes and link ends are not what the previews give, so their import
// regenerates again the controls whose neighbours took other sizes; the export
// imported again is a layout that agrees with its controls, which takes one round.
//
// A second table has one row per routine and size: each routine run alone, in its own
// process, on the saved drawing (the conversion on a drawing of the previous
// generation's controls in the same arrangement), with its processor seconds, the
// peak memory of its process (opening the drawing included) and the growth of both
// from the size before.
//
// Usage: pls_export_benchmark [--no-regeneration] [--only <routine>,...] [--cap <routine>=<count>]...
//                             [<control count> ...]   (default 500 2000 8000 20000)
// With --no-regeneration the drawing is saved from an import without FormwrightControl
// (no previews, no link objects), for the exports of layouts whose regeneration would
// take too long; its "import + regen" column is then that import.
// The routines by their short names: table (the first table), import, reset, arrange,
// renumber, convert, pls, cpp, testscript, xml, reimport. --only runs the ones listed
// (the import that saves the drawing runs whenever another needs it); --cap runs a
// routine only up to that many controls (a slow routine at the small sizes alone); the
// test-script export has a cap of 15,000 unless one is given (see kLargestTestScript).
// FORMWRIGHT_BENCHMARK_CAPS holds caps as well, in the same form separated by commas.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "planora/contract/ParameterCells.h"
#include "planora/contract/Records.h"
#include "planora/standin/DrawingFile.h"
#include "planora/standin/Host.h"
#include "planora/standin/ParametricModules.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kLibrary = "FormwrightLibrary";
constexpr const char* kControl = "FormwrightControl";
constexpr int32_t kInitialise = -1;
constexpr int32_t kTerminate = -2;
constexpr int32_t kResetElements = 0;
constexpr int32_t kExportTestScript = 1;
constexpr int32_t kExportPLSScript = 3;
constexpr int32_t kExportCPPDialog = 4;
constexpr int32_t kAutomaticArrange = 6;
constexpr int32_t kAutomaticRenumber = 7;
constexpr int32_t kConvertOldFW = 8;
constexpr int32_t kImportLayout = 9;
constexpr int32_t kExportLayout = 10;
// A routine's 16-bit argument, in the cell kind Planora gives it.
constexpr int16_t kShortCell = 1;
// Where the test script is written: Planora's folder of kind 2 in the run folder.
constexpr const char* kTestScriptFile = "Plug-ins/_Formwright6Test.pls";

constexpr int kControlsPerBox = 50;
constexpr int kColumns = 5;
constexpr int kBoxesPerRow = 10;
constexpr const char* kRowTypes[kColumns] = {"kStaticText", "kEditTextBox", "kCheckBox", "kPushButton", "kTextPopup"};
// The test script numbers every label and help text apart below 32768 (GetPlugInString
// takes an INTEGER), which holds the texts of some 15,000 controls in boxes: a larger
// layout's test script is refused. The routine runs up to this size unless a cap says
// otherwise.
constexpr int kLargestTestScript = 15000;

struct Modules {
  fs::path library;
  fs::path control;
  fs::path resources;
};

// ---- The layout ------------------------------------------------------------------

std::string UUID(int id) {
  char text[64];
  std::snprintf(text, sizeof(text), "{00000000-0000-0000-0000-%012d}", id);
  return text;
}

struct LayoutControl {
  int id = 0;
  std::string type;
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
  int right = 0;   // the ID of the right neighbour, 0 for none
  int bottom = 0;  // the ID of the neighbour below, 0 for none
  bool box = false;
};

// Boxes side by side, ten to a row of boxes; in each, ten rows of five controls.
std::vector<LayoutControl> Layout(int controls) {
  const int boxes = (controls + kControlsPerBox - 1) / kControlsPerBox;
  std::vector<LayoutControl> layout;
  std::vector<int> boxIndices;
  int next = 4;
  for (int b = 0; b < boxes; ++b) {
    const double left = (b % kBoxesPerRow) * 700.0;
    const double top = -(b / kBoxesPerRow) * 400.0;
    LayoutControl box{next++, "kStaticTextGroup", left, top, 640, 340, 0, 0, true};
    const int boxIndex = static_cast<int>(layout.size());
    boxIndices.push_back(boxIndex);
    layout.push_back(box);
    const int inBox = std::min(kControlsPerBox, controls - b * kControlsPerBox);
    for (int i = 0; i < inBox; ++i) {
      const int row = i / kColumns;
      const int column = i % kColumns;
      LayoutControl control{next++, kRowTypes[column], left + 20 + column * 120.0, top - 30 - row * 30.0, 100, 20};
      if (column + 1 < kColumns && i + 1 < inBox) control.right = control.id + 1;
      if (column == 0 && i + kColumns < inBox) control.bottom = control.id + kColumns;
      layout.push_back(control);
    }
    // Each box to the next one along its row of boxes.
    if ((b + 1) % kBoxesPerRow != 0 && b + 1 < boxes) layout[boxIndex].right = next;
  }
  for (int b = 0; b + kBoxesPerRow < boxes; b += kBoxesPerRow)
    layout[boxIndices[b]].bottom = layout[boxIndices[b + kBoxesPerRow]].id;
  return layout;
}

std::string LayoutXML(int controls) {
  std::ostringstream xml;
  xml << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Formwright>\n\t<LayoutData>\n\t\t<Name>Bench</Name>\n"
      << "\t\t<Title>Benchmark</Title>\n"
      // Help texts in a list of their own, so that a string list holds 32,767 controls'
      // texts, not half as many.
      << "\t\t<HelpStrsInTable>TRUE</HelpStrsInTable>\n\t</LayoutData>\n\t<Controls>\n";
  for (const LayoutControl& control : Layout(controls)) {
    xml << "\t\t<Control name=\"FormwrightControl\" x=\"" << control.x << "\" y=\"" << control.y << "\">\n"
        << "\t\t\t<Parameter Name=\"__UUID\">" << UUID(control.id) << "</Parameter>\n"
        << "\t\t\t<Parameter Name=\"type\">" << control.type << "</Parameter>\n"
        << "\t\t\t<Parameter Name=\"ctrlID\">" << control.id << "</Parameter>\n"
        << "\t\t\t<Parameter Name=\"ctrlName\">Control" << control.id << "</Parameter>\n"
        << "\t\t\t<Parameter Name=\"label\">" << (control.box ? "Box " : "Label ") << control.id << "</Parameter>\n"
        << "\t\t\t<Parameter Name=\"helpText\">Help for control " << control.id << "</Parameter>\n"
        << "\t\t\t<Parameter Name=\"hasFrame\">true</Parameter>\n"
        << "\t\t\t<Parameter Name=\"__drawWidth\">" << control.width << "</Parameter>\n"
        << "\t\t\t<Parameter Name=\"__drawHeight\">" << control.height << "</Parameter>\n";
    if (control.box)
      xml << "\t\t\t<Parameter Name=\"__groupWidth\">" << control.width << "</Parameter>\n"
          << "\t\t\t<Parameter Name=\"__groupHeight\">" << control.height << "</Parameter>\n";
    if (control.right != 0) xml << "\t\t\t<Parameter Name=\"__RightUUID\">" << UUID(control.right) << "</Parameter>\n";
    if (control.bottom != 0)
      xml << "\t\t\t<Parameter Name=\"__BottomUUID\">" << UUID(control.bottom) << "</Parameter>\n";
    xml << "\t\t</Control>\n";
  }
  xml << "\t</Controls>\n</Formwright>\n";
  return xml.str();
}

// The same arrangement drawn with the previous generation's controls, as a drawing
// file: a kind per control type, with the parameters the conversion reads (ID, name,
// label, help) and every other one at its default.
struct OldKind {
  const char* newType;
  const char* name;
  const char* ownTypes;  // after the common ones: one letter per parameter, i integer, t text, b flag, r real
};

// The parameters every old kind begins with: ID, name, label, help, offsets, alignment, bindings.
constexpr const char* kOldCommonTypes = "itttiiitttttttt";

constexpr OldKind kOldKinds[] = {
    {"kStaticTextGroup", "FW5 Group Box", "ttttrrrrrrtttttt"},
    {"kStaticText", "FW5 Static Text", "bittrrrr"},
    {"kEditTextBox", "FW5 Edit Text", "ttiirrrr"},
    {"kCheckBox", "FW5 Check Box", "tttrrrr"},
    {"kPushButton", "FW5 Push Button", "ttrrrr"},
    {"kTextPopup", "FW5 Pulldown Menu", "ttitrrrr"},
};

const OldKind& OldKindOf(const std::string& type) {
  for (const OldKind& kind : kOldKinds)
    if (type == kind.newType) return kind;
  return kOldKinds[1];
}

std::string OldLayoutDrawing(int controls) {
  std::ostringstream text;
  text << "standin-drawing 1\n";
  for (const OldKind& kind : kOldKinds) {
    text << "format \"" << kind.name << "\" parametric\n";
    const std::string types = std::string(kOldCommonTypes) + kind.ownTypes;
    for (std::size_t i = 0; i < types.size(); ++i) {
      const char letter = types[i];
      const char* type = letter == 'i' ? "1" : letter == 'b' ? "2" : letter == 'r' ? "3" : "4";
      const char* initial = letter == 'i' ? "0" : letter == 'b' ? "false" : letter == 'r' ? "0" : "\"\"";
      text << "  field " << type << " 0 0 \"p" << i << "\" " << initial << "\n";
    }
    text << "end\n";
  }
  text << "layer \"Dialog\" active\n";
  for (const LayoutControl& control : Layout(controls)) {
    const OldKind& kind = OldKindOf(control.type);
    text << "  parametric \"Old" << control.id << "\"\n"
         << "    matrix 1 0 0 0 1 0 0 0 1 " << control.x << " " << control.y << " 0\n"
         << "    record \"" << kind.name << "\"\n"
         << "      integer \"p0\" " << control.id << "\n"
         << "      text \"p1\" \"Control" << control.id << "\"\n"
         << "      text \"p2\" \"" << (control.box ? "Box " : "Label ") << control.id << "\"\n"
         << "      text \"p3\" \"Help for control " << control.id << "\"\n"
         << "    end\n  end\n";
  }
  text << "end\n";
  return text.str();
}

// ---- One run ---------------------------------------------------------------------

// The processor time the run has used: on a shared machine the wall clock says more
// about the other users than about the run.
double ProcessSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + now.tv_nsec / 1e9;
}

// What a run measured, by phase name, and what went wrong.
struct Figures {
  std::map<std::string, double> seconds;
  std::uintmax_t drawingBytes = 0;
  std::vector<std::string> problems;
};

class Run {
 public:
  Run(const fs::path& folder, const Modules& modules, bool withControl, Figures& figures)
      : folder_(folder), figures_(figures) {
    host_.SetRunFolder(folder);
    host_.Resources().SetFolder(modules.resources);
    std::string error;
    if (!host_.Modules().Load(kLibrary, modules.library, standin::EntryForm::kLibrary, error))
      figures_.problems.push_back(error);
    if (withControl && !host_.Modules().Load(kControl, modules.control, standin::EntryForm::kParametric, error))
      figures_.problems.push_back(error);
    Call(kInitialise);
  }

  ~Run() {
    Call(kTerminate);
    for (const std::string& problem : host_.LedgerProblems()) figures_.problems.push_back(problem);
    for (const standin::ShownAlert& alert : host_.Alerts().Shown())
      if (alert.kind == standin::AlertKind::kCritical) figures_.problems.push_back("alert: " + alert.text);
  }

  // The routine with its first argument, a 16-bit number, when it takes one.
  void Call(int32_t action, std::optional<int16_t> argument = std::nullopt) {
    Planora::LibraryParameterBlock block{};
    if (argument) {
      block.arguments[0].kind = kShortCell;
      Planora::WriteCell(block.arguments[0], *argument);
    }
    host_.Modules().CallLibrary(kLibrary, action, reinterpret_cast<intptr_t>(&block), host_.Callback());
  }

  // Runs the routine with its file chosen, timed as the phase.
  void Routine(const std::string& phase, int32_t action, const fs::path& file) {
    host_.FileChooser().QueueFile(file);
    Timed(phase, [&] { Call(action); });
  }

  void Open(const fs::path& drawing) {
    Timed("open", [&] {
      const standin::DrawingFileResult opened = standin::OpenDrawingFile(host_, drawing);
      if (!opened.Succeeded()) figures_.problems.push_back(opened.Message());
    });
  }

  void Timed(const std::string& phase, const std::function<void()>& work) {
    const double start = ProcessSeconds();
    work();
    figures_.seconds[phase] = ProcessSeconds() - start;
  }

  void Expect(const fs::path& file) {
    if (!fs::exists(file)) figures_.problems.push_back("no " + file.filename().string() + " written");
  }

  standin::Host& Host() { return host_; }

 private:
  fs::path folder_;
  Figures& figures_;
  standin::Host host_;
};

// Import without the Control module.
void ImportAlone(const fs::path& folder, const Modules& modules, Figures& figures) {
  Run run(folder, modules, false, figures);
  run.Routine("import", kImportLayout, folder / "Bench.xml");
}

// Import with the Control module, which regenerates every control (or without it, when
// asked); the drawing is saved.
void ImportAndSave(const fs::path& folder, const Modules& modules, bool regenerate, Figures& figures) {
  Run run(folder, modules, regenerate, figures);
  run.Routine("import", kImportLayout, folder / "Bench.xml");
  run.Timed("save", [&] {
    const standin::DrawingFileResult saved = standin::SaveDrawingFile(run.Host(), folder / "Bench.drawing");
    if (!saved.Succeeded()) figures.problems.push_back(saved.Message());
  });
  std::error_code sizeError;
  figures.drawingBytes = fs::file_size(folder / "Bench.drawing", sizeError);
}

// The saved drawing opened in a new run, exported as XML and as PlanoScript.
void OpenAndExport(const fs::path& folder, const Modules& modules, Figures& figures) {
  Run run(folder, modules, true, figures);
  run.Open(folder / "Bench.drawing");
  run.Routine("XML export", kExportLayout, folder / "Bench-exported.xml");
  run.Expect(folder / "Bench-exported.xml");
  run.Routine("PLS export", kExportPLSScript, folder / "Bench.pls");
  run.Expect(folder / "Bench.pls");
  run.Expect(folder / "Bench.r");
}

// The exported layout imported again into a new drawing, with the Control module: a
// layout whose sizes and links agree with its controls, as every exported one does,
// settles in one regeneration of each control.
void ImportExported(const fs::path& folder, const Modules& modules, Figures& figures) {
  Run run(folder, modules, true, figures);
  run.Routine("import", kImportLayout, folder / "Bench-exported.xml");
}

// ---- One routine alone --------------------------------------------------------------

enum class EInput { kSavedDrawing, kOldDrawing, kImport, kExportedXML };

struct Routine {
  const char* key;   // its short name on the command line
  const char* name;  // its name in the table
  EInput input;
  int32_t action;
  const char* file;  // the file chosen for it, in the run's folder; null for none
  std::optional<int16_t> argument;
};

const std::vector<Routine>& Routines() {
  constexpr std::nullopt_t none = std::nullopt;
  static const std::vector<Routine> routines = {
      {"import", "import + regeneration", EInput::kImport, kImportLayout, "Bench.xml", none},
      {"reset", "FW_ResetElements", EInput::kSavedDrawing, kResetElements, nullptr, none},
      {"arrange", "FW_AutomaticArrange", EInput::kSavedDrawing, kAutomaticArrange, nullptr, none},
      {"renumber", "FW_AutomaticRenumber", EInput::kSavedDrawing, kAutomaticRenumber, nullptr, int16_t{4}},
      {"convert", "FW_ConvertOldFW", EInput::kOldDrawing, kConvertOldFW, nullptr, none},
      {"pls", "PlanoScript export", EInput::kSavedDrawing, kExportPLSScript, "Routine.pls", none},
      {"cpp", "C++ export", EInput::kSavedDrawing, kExportCPPDialog, "Routine.cpp", none},
      // No random texts: argument 0.
      {"testscript", "test-script export", EInput::kSavedDrawing, kExportTestScript, nullptr, int16_t{0}},
      {"xml", "XML export", EInput::kSavedDrawing, kExportLayout, "Routine.xml", none},
      {"reimport", "import of the export", EInput::kExportedXML, kImportLayout, "Bench-exported.xml", none},
  };
  return routines;
}

// The routine on the drawing it works on; only the routine is timed.
// `controls`: the objects of the layout, its group boxes included.
void RunRoutine(const Routine& routine, const fs::path& folder, const Modules& modules, std::size_t controls,
                Figures& figures) {
  Run run(folder, modules, true, figures);
  run.Open(folder / (routine.input == EInput::kOldDrawing ? "Bench-old.drawing" : "Bench.drawing"));
  std::error_code ignored;
  fs::remove(folder / kTestScriptFile, ignored);
  if (routine.file != nullptr) run.Host().FileChooser().QueueFile(folder / routine.file);
  run.Timed("routine", [&] { run.Call(routine.action, routine.argument); });
  if (routine.file != nullptr) run.Expect(folder / routine.file);
  if (routine.action == kExportTestScript) run.Expect(folder / kTestScriptFile);
  if (routine.input == EInput::kOldDrawing) {
    // Every old control became a new one.
    const standin::DrawingContent& content = run.Host().Drawing().Content();
    std::size_t converted = 0;
    for (const Planora::HostHandle member : content.Find(content.ActiveLayer())->members)
      if (standin::ParametricKindOf(member) == kControl) ++converted;
    if (converted != controls)
      figures.problems.push_back(std::to_string(converted) + " of " + std::to_string(controls) + " controls converted");
  }
}

// ---- Runs in their own process, for their own peak memory ---------------------------

struct Measured {
  Figures figures;
  long peakKilobytes = 0;
};

// The run's figures cross the pipe as lines: "phase<TAB>seconds", "bytes<TAB>n", "problem<TAB>text".
Measured InChild(const std::function<void(Figures&)>& run) {
  Measured measured;
  int channel[2];
  if (pipe(channel) != 0) {
    measured.figures.problems.push_back("no pipe");
    return measured;
  }
  const pid_t child = fork();
  if (child == 0) {
    close(channel[0]);
    Figures figures;
    run(figures);
    std::ostringstream out;
    for (const auto& [phase, seconds] : figures.seconds) out << phase << '\t' << seconds << '\n';
    out << "bytes\t" << figures.drawingBytes << '\n';
    for (const std::string& problem : figures.problems) out << "problem\t" << problem << '\n';
    const std::string text = out.str();
    std::size_t written = 0;
    while (written < text.size()) {
      const ssize_t now = write(channel[1], text.data() + written, text.size() - written);
      if (now <= 0) break;
      written += static_cast<std::size_t>(now);
    }
    close(channel[1]);
    std::_Exit(0);
  }
  close(channel[1]);
  std::string text;
  char buffer[4096];
  for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;)
    text.append(buffer, static_cast<std::size_t>(got));
  close(channel[0]);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  measured.peakKilobytes = usage.ru_maxrss;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    measured.figures.problems.push_back("the run did not end normally");

  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t tab = line.find('\t');
    if (tab == std::string::npos) continue;
    const std::string key = line.substr(0, tab);
    const std::string value = line.substr(tab + 1);
    if (key == "problem")
      measured.figures.problems.push_back(value);
    else if (key == "bytes")
      measured.figures.drawingBytes = std::stoull(value);
    else
      measured.figures.seconds[key] = std::stod(value);
  }
  return measured;
}

struct Row {
  int controls = 0;
  Measured alone;
  Measured regenerated;
  Measured exported;
  Measured reimported;  // the exported layout imported again, with regeneration
};

double Phase(const Measured& measured, const std::string& phase) {
  const auto found = measured.figures.seconds.find(phase);
  return found == measured.figures.seconds.end() ? 0.0 : found->second;
}

double MB(long kilobytes) { return kilobytes / 1024.0; }

// Which routines run at which sizes.
struct Selection {
  std::set<std::string> only;  // empty: every routine
  std::map<std::string, int> caps;

  bool Runs(const std::string& key, int controls) const {
    if (!only.empty() && only.count(key) == 0) return false;
    const auto cap = caps.find(key);
    return cap == caps.end() || controls <= cap->second;
  }
};

// "<routine>=<count>"; false for anything else.
bool AddCap(const std::string& text, Selection& selection) {
  const std::size_t equals = text.find('=');
  if (equals == std::string::npos || equals == 0) return false;
  const char* const first = text.c_str() + equals + 1;
  const char* const last = text.c_str() + text.size();
  int count = 0;
  const auto [end, error] = std::from_chars(first, last, count);
  if (error != std::errc() || end != last || count < 0) return false;
  selection.caps[text.substr(0, equals)] = count;
  return true;
}

void AddList(const std::string& text, const std::function<void(const std::string&)>& add) {
  std::istringstream items(text);
  for (std::string item; std::getline(items, item, ',');)
    if (!item.empty()) add(item);
}

bool IsKnownRoutine(const std::string& key) {
  if (key == "table") return true;
  for (const Routine& routine : Routines())
    if (key == routine.key) return true;
  return false;
}

// One routine's figures at one size.
struct RoutineFigures {
  int controls = 0;
  double seconds = 0;
  long peakKilobytes = 0;
};

void PrintRoutineRow(const Routine& routine, const RoutineFigures& now, const RoutineFigures* before) {
  std::printf("| %-22s | %8d | %10.3f | %8.1f |", routine.name, now.controls, now.seconds, MB(now.peakKilobytes));
  if (before != nullptr && before->seconds > 0 && before->peakKilobytes > 0)
    std::printf(" %6.1f | %10.2f | %10.2f |\n", static_cast<double>(now.controls) / before->controls,
                now.seconds / before->seconds, static_cast<double>(now.peakKilobytes) / before->peakKilobytes);
  else
    std::printf(" %6s | %10s | %10s |\n", "", "", "");
  std::fflush(stdout);
}

void PrintRatio(const char* what, double small, double large) {
  if (small > 0) std::printf("  %-42s %8.1f\n", what, large / small);
}

// What the command line asks for.
struct Options {
  std::vector<int> counts;
  bool regenerate = true;
  Selection selection;
};

// The options, or none after the usage was told.
std::optional<Options> ParseArguments(int argc, char** argv) {
  Options options;
  options.selection.caps["testscript"] = kLargestTestScript;
  bool usage = true;
  if (const char* caps = std::getenv("FORMWRIGHT_BENCHMARK_CAPS"))
    AddList(caps, [&](const std::string& cap) { usage = AddCap(cap, options.selection) && usage; });
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--no-regeneration") == 0)
      options.regenerate = false;
    else if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc)
      AddList(argv[++i], [&](const std::string& key) { options.selection.only.insert(key); });
    else if (std::strcmp(argv[i], "--cap") == 0 && i + 1 < argc)
      usage = AddCap(argv[++i], options.selection) && usage;
    else if (std::atoi(argv[i]) > 0)
      options.counts.push_back(std::atoi(argv[i]));
    else
      usage = false;
  }
  for (const std::string& key : options.selection.only) usage = usage && IsKnownRoutine(key);
  for (const auto& [key, cap] : options.selection.caps) usage = usage && IsKnownRoutine(key);
  if (!usage) {
    std::fprintf(stderr,
                 "usage: pls_export_benchmark [--no-regeneration] [--only <routine>,...] [--cap <routine>=<count>]... "
                 "[<control count> ...]\nroutines: table");
    for (const Routine& routine : Routines()) std::fprintf(stderr, " %s", routine.key);
    std::fprintf(stderr, "\n");
    return std::nullopt;
  }
  if (options.counts.empty()) options.counts = {500, 2000, 8000, 20000};
  return options;
}

// The head of the table of one import, export and re-import per size.
void PrintPhaseTableHead(bool regenerate) {
  std::printf("Processor seconds of each phase, and the peak memory of each run (MB); each run in a fresh process.\n");
  if (!regenerate)
    std::printf("Without regeneration: the drawing is saved from an import without FormwrightControl.\n");
  std::printf("\n");
  std::printf("| %8s | %13s | %8s | %15s | %8s | %8s | %10s | %8s | %8s | %10s | %8s | %15s | %8s |\n", "controls",
              "import alone", "peak MB", "import + regen", "peak MB", "save", "drawing MB", "open", "XML exp",
              "PLS export", "peak MB", "export imported", "peak MB");
  std::printf("|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n");
  std::fflush(stdout);
}

// One size's row of that table.
void PrintPhaseRow(const Row& row) {
  std::printf(
      "| %8d | %13.3f | %8.1f | %15.3f | %8.1f | %8.3f | %10.1f | %8.3f | %8.3f | %10.3f | %8.1f | %15.3f | %8.1f "
      "|\n",
      row.controls, Phase(row.alone, "import"), MB(row.alone.peakKilobytes), Phase(row.regenerated, "import"),
      MB(row.regenerated.peakKilobytes), Phase(row.regenerated, "save"),
      row.regenerated.figures.drawingBytes / (1024.0 * 1024.0), Phase(row.exported, "open"),
      Phase(row.exported, "XML export"), Phase(row.exported, "PLS export"), MB(row.exported.peakKilobytes),
      Phase(row.reimported, "import"), MB(row.reimported.peakKilobytes));
  std::fflush(stdout);
}

// The growth of each phase from 2,000 to 8,000 controls (four times the layout: 4 is
// linear, 16 quadratic), when both were measured.
void PrintGrowth(const std::vector<Row>& rows) {
  const Row* small = nullptr;
  const Row* large = nullptr;
  for (const Row& row : rows) {
    if (row.controls == 2000) small = &row;
    if (row.controls == 8000) large = &row;
  }
  if (small != nullptr && large != nullptr) {
    std::printf("\nGrowth from 2,000 to 8,000 controls (4 is linear, 16 quadratic):\n");
    PrintRatio("import alone", Phase(small->alone, "import"), Phase(large->alone, "import"));
    PrintRatio("import with regeneration", Phase(small->regenerated, "import"), Phase(large->regenerated, "import"));
    PrintRatio("import of the export, with regeneration", Phase(small->reimported, "import"),
               Phase(large->reimported, "import"));
    PrintRatio("save", Phase(small->regenerated, "save"), Phase(large->regenerated, "save"));
    PrintRatio("open", Phase(small->exported, "open"), Phase(large->exported, "open"));
    PrintRatio("XML export", Phase(small->exported, "XML export"), Phase(large->exported, "XML export"));
    PrintRatio("PLS export", Phase(small->exported, "PLS export"), Phase(large->exported, "PLS export"));
    PrintRatio("peak memory, import alone", static_cast<double>(small->alone.peakKilobytes),
               static_cast<double>(large->alone.peakKilobytes));
    PrintRatio("peak memory, import with regeneration", static_cast<double>(small->regenerated.peakKilobytes),
               static_cast<double>(large->regenerated.peakKilobytes));
    PrintRatio("peak memory, open and exports", static_cast<double>(small->exported.peakKilobytes),
               static_cast<double>(large->exported.peakKilobytes));
  }
}

// The routines' table, once all sizes are measured: a routine's rows together.
void PrintRoutineTable(std::map<std::string, std::vector<RoutineFigures>>& routineFigures) {
  std::printf(
      "\nEach routine alone: processor seconds of the routine, the peak memory of its process (MB, the\n"
      "drawing's opening included), and the growth of both from the size before (the layout grows by\n"
      "\"size\"; time growing as size is linear, as its square quadratic).\n\n");
  std::printf("| %-22s | %8s | %10s | %8s | %6s | %10s | %10s |\n", "routine", "controls", "seconds", "peak MB", "size",
              "time grows", "peak grows");
  std::printf("|---|---:|---:|---:|---:|---:|---:|\n");
  for (const Routine& routine : Routines()) {
    const std::vector<RoutineFigures>& figures = routineFigures[routine.key];
    for (std::size_t i = 0; i < figures.size(); ++i)
      PrintRoutineRow(routine, figures[i], i == 0 ? nullptr : &figures[i - 1]);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = ParseArguments(argc, argv);
  if (!options) return 2;
  const std::vector<int>& counts = options->counts;
  const bool regenerate = options->regenerate;
  const Selection& selection = options->selection;

  const Modules modules{FORMWRIGHT_LIBRARY_FILE, FORMWRIGHT_CONTROL_FILE, FORMWRIGHT_RESOURCES_DIR};
  const fs::path folder = fs::temp_directory_path() / ("formwright-layout-benchmark-" + std::to_string(getpid()));
  bool clean = true;
  std::vector<Row> rows;
  // Per routine, its figures at each size it ran at, in order.
  std::map<std::string, std::vector<RoutineFigures>> routineFigures;
  const auto report = [&](int count, const Measured& measured) {
    for (const std::string& problem : measured.figures.problems) {
      std::printf("  %d controls: problem: %s\n", count, problem.c_str());
      clean = false;
    }
  };

  const bool table = selection.only.empty() || selection.only.count("table") != 0;
  if (table) PrintPhaseTableHead(regenerate);
  for (const int count : counts) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::ofstream(folder / "Bench.xml") << LayoutXML(count);
    std::ofstream(folder / "Bench-old.drawing") << OldLayoutDrawing(count);
    bool needsDrawing = table;
    bool needsExport = table;
    for (const Routine& routine : Routines()) {
      if (!selection.Runs(routine.key, count)) continue;
      needsDrawing = needsDrawing || routine.input == EInput::kSavedDrawing || routine.input == EInput::kImport ||
                     routine.input == EInput::kExportedXML;
      needsExport = needsExport || routine.input == EInput::kExportedXML;
    }
    Row row;
    row.controls = count;
    if (table) row.alone = InChild([&](Figures& figures) { ImportAlone(folder, modules, figures); });
    if (needsDrawing)
      row.regenerated = InChild([&](Figures& figures) { ImportAndSave(folder, modules, regenerate, figures); });
    if (needsExport) row.exported = InChild([&](Figures& figures) { OpenAndExport(folder, modules, figures); });
    if (table && regenerate)
      row.reimported = InChild([&](Figures& figures) { ImportExported(folder, modules, figures); });
    for (const Measured* measured : {&row.alone, &row.regenerated, &row.exported, &row.reimported})
      report(count, *measured);
    // Each row as soon as it is measured: the large layouts take a while.
    if (table) PrintPhaseRow(row);
    rows.push_back(row);

    // Each routine alone. The import's own run is the one that saved the drawing, and the
    // import of the export is measured in a run of its own here too.
    for (const Routine& routine : Routines()) {
      if (!selection.Runs(routine.key, count)) continue;
      Measured measured;
      if (routine.input == EInput::kImport) {
        measured = row.regenerated;
        measured.figures.problems.clear();  // told above
      } else if (routine.input == EInput::kExportedXML && table && regenerate) {
        measured = row.reimported;
        measured.figures.problems.clear();  // told above
      } else if (routine.input == EInput::kExportedXML) {
        measured = InChild([&](Figures& figures) { ImportExported(folder, modules, figures); });
        report(count, measured);
      } else {
        measured =
            InChild([&](Figures& figures) { RunRoutine(routine, folder, modules, Layout(count).size(), figures); });
        report(count, measured);
      }
      const std::string phase =
          routine.input == EInput::kImport || routine.input == EInput::kExportedXML ? "import" : "routine";
      routineFigures[routine.key].push_back(RoutineFigures{count, Phase(measured, phase), measured.peakKilobytes});
    }
  }
  fs::remove_all(folder);

  if (table) PrintGrowth(rows);

  PrintRoutineTable(routineFigures);
  return clean ? 0 : 1;
}
