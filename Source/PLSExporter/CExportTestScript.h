#pragma once
// The export of the active layer's layout as the PlanoScript test script (the routine
// "FW_ExportTestScript"): always the one file "_Formwright6Test.pls" in Planora's folder
// of kind 2, from which Planora runs it.
//
// The script is composed whole before the file is touched. A text that cannot be
// written into the code refuses the export with an alert and leaves the file as it
// was. Any other failure while composing shows the library's alert and leaves the
// empty procedure in the file, so that running the test never meets a half-written
// procedure.

#include "Source/ActiveLayout.h"
#include "Source/CLayerTraverser.h"
#include "Source/CodeWriting/CGeneratedLines.h"
#include "Source/CodeWriting/SExportContext.h"

namespace PLSExporter {

class CExportTestScript {
 public:
  // The layout as the routine read it, with its tree (ELayerReading::kTree); it must
  // outlive the exporter.
  explicit CExportTestScript(const Formwright::SActiveLayout& layout);
  virtual ~CExportTestScript() = default;
  CExportTestScript(const CExportTestScript&) = delete;
  CExportTestScript& operator=(const CExportTestScript&) = delete;

  // randomTexts: the controls' texts become random texts from the seeded generator.
  void Export(bool randomTexts);

 protected:
  // The script's lines for the tree and the settings held. Throws CExportRefused.
  virtual void ComposeScript(Formwright::CLayerTraverser& tree, CodeWriting::CGeneratedLines& lines);

 private:
  const Formwright::SActiveLayout& fActiveLayout;
  CodeWriting::SExportContext fContext;
};

}  // namespace PLSExporter
