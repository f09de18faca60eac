/*
 * Composes the test script for the active layer and writes it to one fixed file. A refusal shows
 * its alert and leaves the file untouched. Any other exception while composing is swallowed, so
 * the file receives only the empty procedure, after the library's alert. Only a fully composed
 * script reports the controls left out.
 */
#include "Source/PLSExporter/CExportTestScript.h"

#include <cassert>

#include "PNFC/Files/PNFilePath.h"
#include "PNFC/UI/Alerts.h"
#include "Source/CodeWriting/CCodeNaming.h"
#include "Source/CodeWriting/CCreatedControls.h"
#include "Source/CodeWriting/CExportRefused.h"
#include "Source/CodeWriting/WriteTextFile.h"
#include "Source/LibraryTexts.h"
#include "Source/PLSExporter/CTestScriptComposer.h"
#include "Source/PLSExporter/TestScriptTemplates.h"

using CodeWriting::CExportRefused;
using CodeWriting::CGeneratedLines;
using CodeWriting::CGeneratedNames;
using CodeWriting::CNamesInForce;
using CodeWriting::EGeneratedFile;
using CodeWriting::WriteTextFile;

namespace PLSExporter {

CExportTestScript::CExportTestScript(const Formwright::SActiveLayout& layout) : fActiveLayout(layout) {
  fContext.fLayout = layout.layoutData;
}

void CExportTestScript::ComposeScript(Formwright::CLayerTraverser& tree, CGeneratedLines& lines) {
  // The names are declared for the test-script kind of file. inForce keeps them in force while
  // composing.
  CGeneratedNames declared(EGeneratedFile::kTestScript);
  const CNamesInForce inForce(fContext, declared);
  CTestScriptComposer(tree, fContext).Compose(lines);
}

void CExportTestScript::Export(bool randomTexts) {
  // Every routine reads the layer with its tree for a writer.
  assert(fActiveLayout.tree != nullptr);
  Formwright::CLayerTraverser& tree = *fActiveLayout.tree;
  // Set before composing, since the composer reads it from fContext. It also stays set for any
  // later export.
  fContext.fRandomTexts = randomTexts;

  CGeneratedLines lines;
  bool composed = false;
  try {
    ComposeScript(tree, lines);
    // Reached only when ComposeScript returns without throwing.
    composed = true;
  } catch (const CExportRefused& refused) {
    refused.Show();
    return;
  } catch (...) {
    // Whatever went wrong, the file gets the empty procedure below.
  }

  PNFC::PNFiles::PNFilePath path;
  // If the path cannot be made, the function returns without any alert, in the failed case too.
  if (!path.SetFromFolderKind(TestScript::kFolderKind, TestScript::kFolderFlag, TXString(TestScript::kFileName)))
    return;
  // The file's folder exists afterwards, when Planora can make it.
  path.GetFolder().Create();

  if (!composed) {
    PNFC::PNUI::ShowCriticalAlert(
        TXString(Formwright::LibraryTexts::kList, Formwright::LibraryTexts::kTestScriptFailed),
        TXString(Formwright::LibraryTexts::kList, Formwright::LibraryTexts::kTestScriptFailedAdvice));
    // Discards the lines a failed compose may have left half written.
    lines = CGeneratedLines();
    CTestScriptComposer::ComposeEmptyProcedure(lines);
  }
  WriteTextFile(path, lines);
  // Left-out controls are reported only for a real script, never after the empty procedure.
  if (composed) CodeWriting::CCreatedControls(tree).TellLeftOut(Formwright::LibraryTexts::kControlsLeftOut);
}

}  // namespace PLSExporter
