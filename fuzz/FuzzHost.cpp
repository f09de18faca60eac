#include "fuzz/FuzzHost.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "planora/runner/Scenario.h"
#include "planora/runner/ScenarioRunner.h"
#include "planora/standin/DrawingFile.h"

namespace fuzz {

namespace {

std::filesystem::path MakeRunFolder() {
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("formwright-fuzz-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

struct RunFolderHolder {
  std::filesystem::path folder = MakeRunFolder();
  // Runs at normal process exit; errors are swallowed so cleanup cannot throw.
  ~RunFolderHolder() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
};

std::string ReadFile(const std::filesystem::path& path) {
  // Binary mode keeps the bytes exact for the comparison in ExpectSaveOpenSaveStable.
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

}  // namespace

void RememberInput(const uint8_t* data, std::size_t size) {
  // Opened once per process; with the variable unset the descriptor is -1 and every later call
  // returns at once.
  static const int file = [] {
    const char* path = std::getenv("FORMWRIGHT_FUZZ_CURRENT_INPUT");
    return path == nullptr ? -1 : ::open(path, O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  }();
  if (file < 0) return;
  // Two calls per input: cheap beside a stand-in host made for each input.
  if (::pwrite(file, data, size, 0) != static_cast<ssize_t>(size) || ::ftruncate(file, static_cast<off_t>(size)) != 0)
    Fail("cannot keep the current input");
}

const std::filesystem::path& RunFolder() {
  // Function-local static, so the folder is made on first use and removed by the holder's
  // destructor at exit.
  static const RunFolderHolder holder;
  return holder.folder;
}

void Fail(const std::string& what) {
  std::fprintf(stderr, "fuzz rule broken: %s\n", what.c_str());
  // abort rather than a return code, so the fuzzer counts the input as a crash.
  std::abort();
}

void WriteRunFile(const std::string& name, std::string_view bytes) {
  std::ofstream(RunFolder() / name, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void RunScenario(standin::Host& host, const std::string& scenario) {
  // Each input gets a host of its own, which unloads its modules at its end; the
  // fuzzer keeps counting coverage in them, so one extra reference, never given back,
  // keeps them mapped for the whole run.
  static const bool modulesKept = [] {
    for (const char* module : {"FormwrightLibrary", "FormwrightControl"}) {
      const std::string file = runner::ModuleFile(FORMWRIGHT_BUILD_DIR, module).string();
      if (::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL) == nullptr) Fail("cannot load " + file);
    }
    return true;
  }();
  (void)modulesKept;
  const runner::Scenario parsed = runner::ParseScenario(scenario);
  // The scenario text is built by the target itself, not taken from the input, so a parse error
  // there is a broken rule too.
  if (!parsed.errors.empty()) Fail("the target's own scenario is malformed: " + parsed.errors.front().message);
  std::ostringstream out, errors;
  runner::ScenarioRunner run(host, {FORMWRIGHT_BUILD_DIR, FORMWRIGHT_RESOURCES_DIR, RunFolder()}, out, errors);
  if (!run.Run(parsed, (RunFolder() / "fuzz.scenario").string())) Fail(errors.str());
}

void ExpectBalanced(const standin::Host& host) {
  const std::vector<std::string> problems = host.LedgerProblems();
  if (problems.empty()) return;
  std::string all = "ledgers not balanced:";
  for (const std::string& problem : problems) all += "\n  " + problem;
  Fail(all);
}

void ExpectSaveOpenSaveStable(standin::Host& host) {
  const std::filesystem::path first = RunFolder() / "first.drawing";
  const std::filesystem::path second = RunFolder() / "second.drawing";
  if (const standin::DrawingFileResult saved = standin::SaveDrawingFile(host, first); !saved.Succeeded())
    Fail("the drawing does not save: " + saved.Message());
  if (const standin::DrawingFileResult opened = standin::OpenDrawingFile(host, first); !opened.Succeeded())
    Fail("a saved drawing does not open: " + opened.Message());
  if (const standin::DrawingFileResult saved = standin::SaveDrawingFile(host, second); !saved.Succeeded())
    Fail("an opened drawing does not save: " + saved.Message());
  // Both saves are compared byte for byte, not just checked for success.
  if (ReadFile(first) != ReadFile(second)) Fail("save, open and save again gave other bytes");
}

std::string LayoutDataBlocks(standin::Host& host) {
  const standin::DrawingContent& content = host.Drawing().Content();
  std::string all;
  // Each block is written as its size, a colon and its bytes, and each layer ends with '|'. One
  // layer holding a block "abc", followed by an empty layer, gives "3:abc||". The size prefix
  // keeps block boundaries unambiguous.
  for (const Planora::HostHandle layer : content.Layers()) {
    for (const Planora::HostHandle item : content.Find(layer)->aux) {
      const standin::DrawingObject* object = content.Find(item);
      if (object == nullptr || !object->isDataBlock || object->tag != kLayoutDataTag) continue;
      const std::vector<uint8_t> bytes = content.BlockOf(item);
      all += std::to_string(bytes.size()) + ":";
      all.append(bytes.begin(), bytes.end());
    }
    all += "|";
  }
  return all;
}

bool ShowedUnreadableSettings(standin::Host& host) {
  // Matches by substring of the alert text, whatever the alert's kind.
  for (const standin::ShownAlert& alert : host.Alerts().Shown())
    if (alert.text.find("could not be read") != std::string::npos) return true;
  return false;
}

void RunLayerRoutines(standin::Host& host, const std::string& routineLines) {
  const std::string settingsBefore = LayoutDataBlocks(host);
  RunScenario(host,
              "load FormwrightLibrary\n"
              "load FormwrightControl\n" +
                  routineLines +
                  "terminate FormwrightLibrary\n"
                  "expect-balanced\n");
  // Stored settings are compared only when an unreadable-settings alert was shown.
  if (ShowedUnreadableSettings(host) && LayoutDataBlocks(host) != settingsBefore)
    Fail("stored layout settings that could not be read were changed");
  ExpectSaveOpenSaveStable(host);
}

}  // namespace fuzz
