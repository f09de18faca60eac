#pragma once
// Composes the PlanoScript layout script of a layout: the procedure that builds the
// dialog (PLSScriptTemplates.h shows it line by line), from the control tree and the
// export's settings, with the listeners of each section run over the controls the
// script creates (CCreatedControls.h).

#include <cstdint>

#include "PNFC/Strings/TXString.h"
#include "Source/CLayerTraverser.h"
#include "Source/CodeWriting/CCodeNaming.h"
#include "Source/CodeWriting/CCreatedControls.h"
#include "Source/CodeWriting/CGeneratedLines.h"
#include "Source/CodeWriting/SExportContext.h"

namespace PLSExporter {

class CPLSScriptComposer {
 public:
  CPLSScriptComposer(Formwright::CLayerTraverser& tree, const CodeWriting::SExportContext& context);

  // The whole script. layoutXML is the layout's XML document, or null when it could not
  // be made; it is written only when the layout asks for it. Throws CExportRefused for a
  // text that cannot be written.
  void Compose(const TXString& stamp, const TXString* layoutXML, CodeWriting::CGeneratedLines& lines);

  // The parts the test script shares with this script, in the order both write them:
  // the user's functions, BEGIN, the variables by platform, the precode, the dialog's
  // creation, the sections that build it.
  void WriteVariableValues(CodeWriting::CGeneratedLines& lines) const;
  void WriteDialogCreation(CodeWriting::CGeneratedLines& lines) const;
  void WriteSections(CodeWriting::CGeneratedLines& lines);
  // The lines of a code text as the user wrote them, then an empty line unless there were none.
  static void WriteCode(const TXString& code, CodeWriting::CGeneratedLines& lines);

 private:
  void WriteConstants(CodeWriting::CGeneratedLines& lines);
  void WriteVariables(CodeWriting::CGeneratedLines& lines) const;
  void WriteTextFunctions(CodeWriting::CGeneratedLines& lines) const;
  void WriteLayoutXML(const TXString* layoutXML, CodeWriting::CGeneratedLines& lines) const;
  // Refuses code that holds the marker where the embedded layout begins.
  void RefuseCodeHoldingTheLayoutMarker() const;
  // A name padded to the width of the constants' column.
  TXString Pad(const char* name) const;

  CodeWriting::CCreatedControls controls_;
  const CodeWriting::SExportContext& context_;
  CodeWriting::CCodeNaming naming_;
  int32_t nameWidth_ = 0;
};

}  // namespace PLSExporter
