#pragma once
// The active layer's layout as a C++ dialog class of the PNFC framework (the routine
// "FW_ExportCPPDialog"): a header with the class and a source with the control-ID
// constants, the dispatch map, the class's operations, the data-exchange registrations
// and an empty handler per push button. The user chooses the source file; the header
// takes the same name with the extension "h". CPPDialogTemplates.h shows both files.
//
// The control-ID constants alone, as #define lines or as an enumeration, are shown in
// a dialog for copying (the routine "FW_ShowCPPCtrlIDs").
//
// Both files are composed whole before either is written: a text that cannot be
// written into the code refuses the export with an alert, and nothing is written.
//
// The class builds its dialog from the layout script's resource, so it names the
// controls that script creates, and no other (CCreatedControls.h); the user is told
// which controls were left out.

#include <vector>

#include "PNFC/Strings/TXString.h"
#include "Source/ActiveLayout.h"
#include "Source/CLayerTraverser.h"
#include "Source/CNameMaxLenListener.h"
#include "Source/CodeWriting/CCreatedControls.h"
#include "Source/CodeWriting/CGeneratedLines.h"
#include "Source/CodeWriting/SExportContext.h"

namespace PNFCExporter {

class CPNFCExporter {
 public:
  // The layout as the routine read it, with its tree (ELayerReading::kTree); it must
  // outlive the exporter. A layer without settings exports with the defaults.
  explicit CPNFCExporter(const Formwright::SActiveLayout& layout);
  virtual ~CPNFCExporter() = default;
  CPNFCExporter(const CPNFCExporter&) = delete;
  CPNFCExporter& operator=(const CPNFCExporter&) = delete;

  // The whole export: the file chooser, the checks of the chosen files, both files.
  void Export();
  // The layout's constants in their dialog; nothing is written.
  void ShowCPPCtrlIDs();

  // The two files' lines for the tree and the settings held. headerName: the header's
  // file name without extension, as the source includes it. Throw CExportRefused.
  void ComposeHeader(Formwright::CLayerTraverser& tree, CodeWriting::CGeneratedLines& lines);
  void ComposeSource(Formwright::CLayerTraverser& tree, const TXString& headerName,
                     CodeWriting::CGeneratedLines& lines);
  // The constants in their two forms, every line ended by a line feed. Throws CExportRefused.
  void ComposeConstantTexts(Formwright::CLayerTraverser& tree, TXString& defineText, TXString& enumText);

  const CodeWriting::SExportContext& Context() const { return fContext; }

 private:
  // The names' column: at least 20 wide, as wide as the longest control name.
  static Formwright::CNameMaxLenListener MeasureNames(CodeWriting::CCreatedControls& controls);
  // One #define per entry of the layout's custom tables, placed where the Rez source's
  // string lists hold the entry, for a layout whose largest control ID is maxID.
  std::vector<TXString> CustomStringDefines(uint32_t maxID, const Formwright::CNameMaxLenListener& names) const;

  const Formwright::SActiveLayout& fActiveLayout;
  CodeWriting::SExportContext fContext;
};

}  // namespace PNFCExporter
