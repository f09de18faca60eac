#pragma once
// Composes the PlanoScript test script of a layout: one procedure that builds the
// dialog, sets its controls up through an event handler and runs it, its texts
// compiled in (TestScriptTemplates.h shows it line by line). What it shares with the
// layout script, the dialog's creation and the sections that build it, the layout
// script's composer writes, so both scripts name and build the dialog alike.

#include "Source/CLayerTraverser.h"
#include "Source/CodeWriting/CCodeNaming.h"
#include "Source/CodeWriting/CCreatedControls.h"
#include "Source/CodeWriting/CGeneratedLines.h"
#include "Source/CodeWriting/SExportContext.h"
#include "Source/PLSExporter/CPLSScriptComposer.h"
#include "Source/PLSExporter/TestScriptTextNumbers.h"

namespace PLSExporter {

class CTestScriptComposer {
 public:
  CTestScriptComposer(Formwright::CLayerTraverser& tree, const CodeWriting::SExportContext& context);

  // The whole script; the empty procedure for a layer without controls. Throws
  // CExportRefused for a text that cannot be written.
  void Compose(CodeWriting::CGeneratedLines& lines);

  // The procedure that does nothing.
  static void ComposeEmptyProcedure(CodeWriting::CGeneratedLines& lines);

 private:
  void WriteConstants(CodeWriting::CGeneratedLines& lines);
  void WriteVariables(CodeWriting::CGeneratedLines& lines) const;
  // Numbers the texts (textBases_), then writes them.
  void WritePlugInStrings(CodeWriting::CGeneratedLines& lines);
  void WriteTextFunctions(CodeWriting::CGeneratedLines& lines) const;
  void WriteHandler(CodeWriting::CGeneratedLines& lines);
  static void WriteRun(CodeWriting::CGeneratedLines& lines);

  CodeWriting::CCreatedControls controls_;
  const CodeWriting::SExportContext& context_;
  CodeWriting::CCodeNaming naming_;
  CPLSScriptComposer layoutScript_;
  STextBases textBases_;
};

}  // namespace PLSExporter
