// How long FormwrightLibrary takes to import a generated layout and to export it as a
// PlanoScript script with its Rez source, through the stand-in host, for layouts of
// 500, 2,000 and 8,000 controls. Not a test: it prints its figures and checks only that
// every run wrote its files and left nothing taken from Planora behind.
//
// Usage: pls_export_benchmark [<control count> ...]

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "planora/contract/Records.h"
#include "planora/standin/Host.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kModule = "FormwrightLibrary";
constexpr int32_t kInitialise = -1;
constexpr int32_t kTerminate = -2;
constexpr int32_t kExportPLSScript = 3;
constexpr int32_t kImportLayout = 9;
constexpr int kColumnHeight = 50;

const char* const kTypes[] = {"kPushButton", "kStaticText", "kEditTextBox", "kCheckBox", "kEditIntegerBox",
                              "kTextPopup",  "kListBox",    "kRadioButton", "kSlider",   "kColorPopup"};

std::string UUID(int id) {
  char text[64];
  std::snprintf(text, sizeof(text), "{00000000-0000-0000-0000-%012d}", id);
  return text;
}

// Columns of controls, each below the one before; each column's first control to the
// right of the one before it. Every tenth control aligned, every control with a help text.
std::string LayoutXML(int count) {
  std::ostringstream xml;
  xml << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Formwright>\n\t<LayoutData>\n\t\t<Name>Bench</Name>\n"
      << "\t\t<Title>Benchmark</Title>\n\t</LayoutData>\n\t<Controls>\n";
  for (int i = 0; i < count; ++i) {
    const int id = i + 4;
    const int column = i / kColumnHeight;
    const int row = i % kColumnHeight;
    xml << "\t\t<Control name=\"FormwrightControl\" x=\"" << column * 120 << "\" y=\"" << -row * 30 << "\">\n"
        << "\t\t\t<Parameter Name=\"__UUID\">" << UUID(id) << "</Parameter>\n"
        << "\t\t\t<Parameter Name=\"type\">" << kTypes[i % 10] << "</Parameter>\n"
        << "\t\t\t<Parameter Name=\"ctrlID\">" << id << "</Parameter>\n"
        << "\t\t\t<Parameter Name=\"ctrlName\">Control" << id << "</Parameter>\n"
        << "\t\t\t<Parameter Name=\"label\">Label " << id << "</Parameter>\n"
        << "\t\t\t<Parameter Name=\"helpText\">Help for control " << id << "</Parameter>\n"
        << "\t\t\t<Parameter Name=\"ctrlWidth\">" << 10 + i % 30 << "</Parameter>\n"
        << "\t\t\t<Parameter Name=\"__drawWidth\">100</Parameter>\n"
        << "\t\t\t<Parameter Name=\"__drawHeight\">20</Parameter>\n";
    if (i % 10 == 0) xml << "\t\t\t<Parameter Name=\"alignGroup\">" << 1 + i % 7 << "</Parameter>\n";
    if (row + 1 < kColumnHeight && i + 1 < count)
      xml << "\t\t\t<Parameter Name=\"__BottomUUID\">" << UUID(id + 1) << "</Parameter>\n";
    if (row == 0 && i + kColumnHeight < count)
      xml << "\t\t\t<Parameter Name=\"__RightUUID\">" << UUID(id + kColumnHeight) << "</Parameter>\n";
    xml << "\t\t</Control>\n";
  }
  xml << "\t</Controls>\n</Formwright>\n";
  return xml.str();
}

double Seconds(std::chrono::steady_clock::duration duration) { return std::chrono::duration<double>(duration).count(); }

struct Figures {
  double importSeconds = 0;
  double exportSeconds = 0;
  std::uintmax_t scriptBytes = 0;
  std::uintmax_t rezBytes = 0;
  std::vector<std::string> problems;
};

// One fresh host per layout, the library loaded and initialised as Planora does.
Figures Run(int count, const fs::path& folder, const fs::path& library, const fs::path& resources) {
  Figures figures;
  fs::remove_all(folder);
  fs::create_directories(folder);
  standin::Host host;
  host.SetRunFolder(folder);
  host.Resources().SetFolder(resources);
  std::string error;
  if (!host.Modules().Load(kModule, library, standin::EntryForm::kLibrary, error)) {
    figures.problems.push_back(error);
    return figures;
  }
  std::ofstream(folder / "Bench.xml") << LayoutXML(count);

  const auto call = [&](int32_t action) {
    Planora::LibraryParameterBlock block{};
    return host.Modules().CallLibrary(kModule, action, reinterpret_cast<intptr_t>(&block), host.Callback());
  };
  call(kInitialise);
  host.FileChooser().QueueFile(folder / "Bench.xml");
  auto start = std::chrono::steady_clock::now();
  call(kImportLayout);
  figures.importSeconds = Seconds(std::chrono::steady_clock::now() - start);

  host.FileChooser().QueueFile(folder / "Bench.pls");
  start = std::chrono::steady_clock::now();
  call(kExportPLSScript);
  figures.exportSeconds = Seconds(std::chrono::steady_clock::now() - start);
  call(kTerminate);

  std::error_code sizeError;
  figures.scriptBytes = fs::file_size(folder / "Bench.pls", sizeError);
  if (sizeError) figures.problems.push_back("no script written");
  figures.rezBytes = fs::file_size(folder / "Bench.r", sizeError);
  if (sizeError) figures.problems.push_back("no Rez source written");
  for (const std::string& problem : host.LedgerProblems()) figures.problems.push_back(problem);
  for (const standin::ShownAlert& alert : host.Alerts().Shown())
    if (alert.kind == standin::AlertKind::kCritical) figures.problems.push_back("alert: " + alert.text);
  return figures;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> counts;
  for (int i = 1; i < argc; ++i) counts.push_back(std::atoi(argv[i]));
  if (counts.empty()) counts = {500, 2000, 8000};

  const fs::path folder = fs::temp_directory_path() / "formwright-pls-benchmark";
  bool clean = true;
  std::printf("%10s %12s %12s %14s %12s\n", "controls", "import s", "export s", "script bytes", "rez bytes");
  for (const int count : counts) {
    const Figures figures = Run(count, folder, FORMWRIGHT_LIBRARY_FILE, FORMWRIGHT_RESOURCES_DIR);
    std::printf("%10d %12.3f %12.3f %14ju %12ju\n", count, figures.importSeconds, figures.exportSeconds,
                figures.scriptBytes, figures.rezBytes);
    for (const std::string& problem : figures.problems) std::printf("  problem: %s\n", problem.c_str());
    clean = clean && figures.problems.empty();
  }
  fs::remove_all(folder);
  return clean ? 0 : 1;
}
