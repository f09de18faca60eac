#pragma once
// The test script exported in this process as the routine exports it, over the fixture
// layouts and one more that gives every control an initial state to set up. The file is
// read from the run folder's Plug-ins folder, where Planora's folder of kind 2 lies.
//
// "initial_states": check boxes, radio buttons and their groups checked and not, a
// disabled control, a hidden one, one both, pop-ups, a list box and a pull-down group
// with items, an enhanced pop-up whose items get no choices, a list browser whose second
// column has more rows than its first, a swap control showing its third pane, and a
// disabled left control; a prefix "c" and no variables.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "Source/PLSExporter/tests/FixtureLayouts.h"
#include "Source/PLSExporter/tests/GeneratedStructure.h"  // LinesOf

namespace pls_test {

// The texts of string list 12000 that the failure alert shows.
inline constexpr const char* kScriptFailedText = "The test script failed.";
inline constexpr const char* kScriptFailedAdvice = "Try again.";

struct SCriticalAlert {
  std::string text;
  std::string advice;
};

class TestScriptTest : public FixtureLayoutTest {
 public:
  // Every critical alert shown, with its advice.
  static std::vector<SCriticalAlert>& CriticalAlertsWithAdvice();

 protected:
  void SetUp() override;

  void LayOutInitialStates();

  // Exports as the routine does; a seed other than 0 seeds the generator and asks for
  // random texts. Answers the file's text, or "<no test script>".
  std::string ExportTestScript(uint32_t seed = 0);

  std::filesystem::path TestScriptPath() const { return RunFolder() / "Plug-ins" / "_Formwright6Test.pls"; }
  // Puts text in the test script's place, as an earlier export would have left it.
  void WriteTestScript(const std::string& text) const;
  std::string TestScriptText() const { return ReadFile(TestScriptPath()).value_or("<no test script>"); }
};

}  // namespace pls_test
