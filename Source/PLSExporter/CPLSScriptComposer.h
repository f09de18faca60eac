#pragma once
// Composes the PlanoScript layout script of a layout: the procedure that builds the
// dialog (PLSScriptTemplates.h shows it line by line), from the control tree and the
// export's settings, with the listeners of each section run over the tree.

#include <cstdint>

#include "PNFC/Strings/TXString.h"
#include "Source/CLayerTraverser.h"
#include "Source/PLSExporter/CGeneratedLines.h"
#include "Source/PLSExporter/CPLSNaming.h"
#include "Source/PLSExporter/SExportContext.h"

namespace PLSExporter {

class CPLSScriptComposer {
 public:
  CPLSScriptComposer(Formwright::CLayerTraverser& tree, const SExportContext& context);

  // The whole script. layoutXML is the layout's XML document, or null when it could not
  // be made; it is written only when the layout asks for it. Throws CExportRefused for a
  // text that cannot be written.
  void Compose(const TXString& stamp, const TXString* layoutXML, CGeneratedLines& lines);

  // The parts the test script shares with this script, in the order both write them:
  // the user's functions, BEGIN, the variables by platform, the precode, the dialog's
  // creation, the sections that build it.
  void WriteVariableValues(CGeneratedLines& lines) const;
  void WriteDialogCreation(CGeneratedLines& lines) const;
  void WriteSections(CGeneratedLines& lines);
  // The lines of a code text as the user wrote them, then an empty line unless there were none.
  static void WriteCode(const TXString& code, CGeneratedLines& lines);

 private:
  void WriteConstants(CGeneratedLines& lines);
  void WriteVariables(CGeneratedLines& lines) const;
  void WriteTextFunctions(CGeneratedLines& lines) const;
  void WriteLayoutXML(const TXString* layoutXML, CGeneratedLines& lines) const;
  // Refuses code that holds the marker where the embedded layout begins.
  void RefuseCodeHoldingTheLayoutMarker() const;
  // A name padded to the width of the constants' column.
  TXString Pad(const char* name) const;

  Formwright::CLayerTraverser& tree_;
  const SExportContext& context_;
  CPLSNaming naming_;
  int32_t nameWidth_ = 0;
};

}  // namespace PLSExporter
