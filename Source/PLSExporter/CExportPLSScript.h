#pragma once
// The export of the active layer's layout as a PlanoScript layout script and the Rez
// source of its string lists (the routine "FW_ExportPLSScript"). The user chooses the
// script file; the Rez file takes the same name with the extension "r".
//
// Both files are composed whole before either is written: a text that cannot be
// written into the code refuses the export with an alert, and nothing is written.

#include "PNFC/Strings/TXString.h"
#include "Source/ActiveLayout.h"
#include "Source/CLayerTraverser.h"
#include "Source/CodeWriting/CGeneratedLines.h"
#include "Source/CodeWriting/SExportContext.h"

namespace PLSExporter {

class CExportPLSScript {
 public:
  // The layout as the routine read it, with its tree (ELayerReading::kTree); it must
  // outlive the exporter.
  explicit CExportPLSScript(const Formwright::SActiveLayout& layout);
  virtual ~CExportPLSScript() = default;
  CExportPLSScript(const CExportPLSScript&) = delete;
  CExportPLSScript& operator=(const CExportPLSScript&) = delete;

  // The whole export: the file chooser, the checks of the chosen files, both files.
  void Export();

  // The two files' lines for the tree and the settings held. Throw CExportRefused.
  void ComposeScript(Formwright::CLayerTraverser& tree, CodeWriting::CGeneratedLines& lines);
  void ComposeRez(Formwright::CLayerTraverser& tree, const TXString& scriptName, CodeWriting::CGeneratedLines& lines);

 private:
  const Formwright::SActiveLayout& fActiveLayout;
  CodeWriting::SExportContext fContext;
};

}  // namespace PLSExporter
