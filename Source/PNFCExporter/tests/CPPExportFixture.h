#pragma once
// The C++ export run in this process against the stand-in's active layer, on the
// fixture layouts of the script export's tests: the files written in the test's run
// folder, the chooser's settings, the alerts shown, and the constants in both forms.
//
// The stand-in's string lists 12000 and 12001 answer what the script export's tests
// answer, and the save dialog's title of this export.

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "Source/PLSExporter/tests/FixtureLayouts.h"

namespace cpp_test {

inline constexpr const char* kChooserTitle = "Export C++";

struct SExported {
  std::string header;
  std::string source;
};

struct SConstantTexts {
  std::string define;
  std::string enumeration;
};

class CPPExportTest : public pls_test::FixtureLayoutTest {
 protected:
  void SetUp() override;

  // Runs the export with the chooser answering path (a cancel for nothing).
  void ExportCPP(const std::optional<std::filesystem::path>& chosen);
  // Exports to <run>/<name>.cpp and .h and answers the two files' texts.
  SExported ExportCPPFiles(const std::string& name = "Dialog");
  // The constants the routine "FW_ShowCPPCtrlIDs" shows, composed from the active layer.
  static SConstantTexts ConstantTexts();
};

using pls_test::LinesHolding;

// Success when the text is exactly the golden file goldens/<name>; a unified diff otherwise.
::testing::AssertionResult MatchesCPPGolden(const std::string& actual, const std::string& goldenName);

}  // namespace cpp_test
