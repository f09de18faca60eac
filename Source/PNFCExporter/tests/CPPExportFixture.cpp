#include "Source/PNFCExporter/tests/CPPExportFixture.h"

#include <cstring>
#include <vector>

#include "Formwright/UI/LayoutDataAlerts.h"
#include "PNFC/Objects/ObjectFunctions.h"
#include "Source/CLayerTraverser.h"
#include "Source/PNFCExporter/CPNFCExporter.h"
#include "Source/tests/GoldenFile.h"
#include "planora/contract/Services.h"

namespace cpp_test {

namespace {

void PN_CDECL ServeTestTexts(int32_t listId, int32_t index, unsigned char* countedOut, int32_t /*one*/,
                             int32_t /*flag*/) {
  const char* text = nullptr;
  if (listId == 12000) {
    switch (index) {
      case 4:
        text = pls_test::kFileRefusedText;
        break;
      case 35:
        text = model_test::kDefaultControlName;
        break;
      case 38:
        text = model_test::kDefaultDialogTitle;
        break;
      case 44:
        text = kChooserTitle;
        break;
      default:
        break;
    }
  }
  if (listId == 12001 && index == 3) text = pls_test::kExportFailedText;
  if (text == nullptr || countedOut == nullptr) return;
  countedOut[0] = static_cast<unsigned char>(std::strlen(text));
  std::memcpy(countedOut + 1, text, countedOut[0]);
}

}  // namespace

void CPPExportTest::SetUp() {
  FixtureLayoutTest::SetUp();
  host_.SetService(Planora::Services::GetResourceString::kNumber, reinterpret_cast<void*>(&ServeTestTexts));
}

void CPPExportTest::ExportCPP(const std::optional<std::filesystem::path>& chosen) {
  if (chosen)
    host_.FileChooser().QueueFile(*chosen);
  else
    host_.FileChooser().QueueCancel();
  const Formwright::SActiveLayout layout =
      Formwright::LoadActiveLayout(Formwright::ELayerReading::kTree, Formwright::UI::LayoutDataAlerts());
  PNFCExporter::CPNFCExporter exporter(layout);
  exporter.Export();
}

SExported CPPExportTest::ExportCPPFiles(const std::string& name) {
  ExportCPP(RunFolder() / (name + ".cpp"));
  return {ReadFile(RunFolder() / (name + ".h")).value_or("<no header>"),
          ReadFile(RunFolder() / (name + ".cpp")).value_or("<no source>")};
}

SConstantTexts CPPExportTest::ConstantTexts() {
  const Formwright::SActiveLayout layout =
      Formwright::LoadActiveLayout(Formwright::ELayerReading::kTree, Formwright::UI::LayoutDataAlerts());
  PNFCExporter::CPNFCExporter exporter(layout);
  TXString define;
  TXString enumeration;
  exporter.ComposeConstantTexts(*layout.tree, define, enumeration);
  return {model_test::Str(define), model_test::Str(enumeration)};
}

::testing::AssertionResult MatchesCPPGolden(const std::string& actual, const std::string& goldenName) {
  return golden::MatchesGoldenFile(std::string(FORMWRIGHT_CPP_GOLDEN_DIR) + "/" + goldenName, actual);
}

}  // namespace cpp_test
