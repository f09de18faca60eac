#pragma once
// Composes the PlanoScript test script of a layout: one procedure that builds the
// dialog, sets its controls up through an event handler and runs it, its texts
// compiled in (TestScriptTemplates.h shows it line by line). What it shares with the
// layout script, the dialog's creation and the sections that build it, the layout
// script's composer writes, so both scripts name and build the dialog alike.

#include "Source/CLayerTraverser.h"
#include "Source/PLSExporter/CGeneratedLines.h"
#include "Source/PLSExporter/CPLSNaming.h"
#include "Source/PLSExporter/CPLSScriptComposer.h"
#include "Source/PLSExporter/SExportContext.h"

namespace PLSExporter {

class CTestScriptComposer {
 public:
  CTestScriptComposer(Formwright::CLayerTraverser& tree, const SExportContext& context);

  // The whole script; the empty procedure for a layer without controls. Throws
  // CExportRefused for a text that cannot be written.
  void Compose(CGeneratedLines& lines);

  // The procedure that does nothing.
  static void ComposeEmptyProcedure(CGeneratedLines& lines);

 private:
  void WriteConstants(CGeneratedLines& lines);
  void WriteVariables(CGeneratedLines& lines) const;
  void WritePlugInStrings(CGeneratedLines& lines);
  static void WriteTextFunctions(CGeneratedLines& lines);
  void WriteHandler(CGeneratedLines& lines);
  static void WriteRun(CGeneratedLines& lines);

  Formwright::CLayerTraverser& tree_;
  const SExportContext& context_;
  CPLSNaming naming_;
  CPLSScriptComposer layoutScript_;
};

}  // namespace PLSExporter
