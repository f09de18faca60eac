/*
 * Runs the C++ exporter against the active layout for tests. ExportCPP answers the save chooser
 * and then runs a full export. ExportCPPFiles reads back the .h and .cpp written beside the chosen
 * path. ConstantTexts composes only the constant sections, without calling Export.
 */
#include "Source/PNFCExporter/tests/CPPExportFixture.h"

#include <vector>

#include "PNFC/Objects/ObjectFunctions.h"
#include "Source/CLayerTraverser.h"
#include "Source/PLSExporter/tests/ServedTexts.h"
#include "Source/PNFCExporter/CPNFCExporter.h"
#include "Source/tests/GoldenFile.h"

namespace cpp_test {

void CPPExportTest::SetUp() {
  FixtureLayoutTest::SetUp();
  // The script export's texts, with this export's save dialog title.
  pls_test::ServeTexts(host_, {{12000, 4, pls_test::kFileRefusedText},
                               {12000, 35, model_test::kDefaultControlName},
                               {12000, 38, model_test::kDefaultDialogTitle},
                               {12000, 44, kChooserTitle},
                               {12001, 3, pls_test::kExportFailedText}});
}

void CPPExportTest::ExportCPP(const std::optional<std::filesystem::path>& chosen) {
  // The chooser must hold its answer before Export runs, because Export asks it for the path.
  AnswerChooser(chosen);
  const Formwright::SActiveLayout layout = ActiveLayoutWithTree();
  PNFCExporter::CPNFCExporter exporter(layout);
  exporter.Export();
}

SExported CPPExportTest::ExportCPPFiles(const std::string& name) {
  ExportCPP(RunFolder() / (name + ".cpp"));
  // A file that was not written reads as a marker text, so the test shows a mismatch rather than
  // throwing.
  return {ReadFile(RunFolder() / (name + ".h")).value_or("<no header>"),
          ReadFile(RunFolder() / (name + ".cpp")).value_or("<no source>")};
}

SConstantTexts CPPExportTest::ConstantTexts() {
  const Formwright::SActiveLayout layout = ActiveLayoutWithTree();
  PNFCExporter::CPNFCExporter exporter(layout);
  TXString define;
  TXString enumeration;
  // Fills both strings from the layout's tree; an empty layer still yields the fixed constants.
  exporter.ComposeConstantTexts(*layout.tree, define, enumeration);
  return {model_test::Str(define), model_test::Str(enumeration)};
}

::testing::AssertionResult MatchesCPPGolden(const std::string& actual, const std::string& goldenName) {
  return golden::MatchesGoldenFile(std::string(FORMWRIGHT_CPP_GOLDEN_DIR) + "/" + goldenName, actual);
}

}  // namespace cpp_test
