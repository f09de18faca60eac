// A layout file of any bytes imported into a new drawing by FormwrightLibrary, with
// FormwrightControl regenerating every control it makes; the same target reads XML
// files and generated scripts that carry XML (by the name of the file it is built to
// choose). Every import leaves the ledgers balanced and a drawing that saves, opens
// and saves again the same, and a layout that is settled: a reset right after the
// import changes nothing. A layout that was imported exports, and that export
// imports and exports again to the same bytes, link objects and link ends included
// (seeds anchors-disagree-with-links and stale-link-objects: files whose links
// disagree with their controls; link-end-on-new-control, and damaged-uuid-name, a
// script a run found whose control lost the name of its UUID: a link end moved onto a
// control the file gives no UUID; extreme-numbers: places and reals that are infinite,
// not numbers, or too long to be written back).

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "fuzz/FuzzHost.h"

namespace {

std::string ImportAndExport(const std::string& input, const std::string& output) {
  return "load FormwrightLibrary\n"
         "load FormwrightControl\n"
         "open-drawing \"" FORMWRIGHT_SOURCE_DIR
         "/examples/new.drawing\"\n"
         "delete-file " +
         output +
         "\n"
         "answer-file " +
         input +
         "\n"
         "call-routine FW_ImportLayout\n"
         "save-drawing imported.drawing\n"
         "call-routine FW_ResetElements\n"
         "save-drawing reset.drawing\n"
         "answer-file " +
         output +
         "\n"
         "call-routine FW_ExportLayout\n"
         "terminate FormwrightLibrary\n"
         "expect-balanced\n";
}

std::string ReadRunFile(const std::string& name) {
  std::ifstream file(fuzz::RunFolder() / name, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// The layout the import left is settled: resetting its controls changed nothing.
void ExpectResetChangedNothing() {
  if (ReadRunFile("reset.drawing") != ReadRunFile("imported.drawing"))
    fuzz::Fail("a reset right after the import changes the drawing");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::RememberInput(data, size);
  const std::string input = "input" FORMWRIGHT_FUZZ_EXTENSION;
  fuzz::WriteRunFile(input, std::string_view(reinterpret_cast<const char*>(data), size));
  std::string firstExport;
  {
    standin::Host host;
    fuzz::RunScenario(host, ImportAndExport(input, "first.xml"));
    ExpectResetChangedNothing();
    fuzz::ExpectSaveOpenSaveStable(host);
    firstExport = ReadRunFile("first.xml");
  }
  // A refused import leaves the new drawing empty, whose export holds no control.
  if (firstExport.find("<Control ") == std::string::npos) return 0;
  standin::Host host;
  fuzz::RunScenario(host, ImportAndExport("first.xml", "second.xml"));
  ExpectResetChangedNothing();
  if (ReadRunFile("second.xml") != firstExport) fuzz::Fail("an exported layout does not export again the same");
  return 0;
}
