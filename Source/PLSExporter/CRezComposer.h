#pragma once
// Composes the Rez source of a layout: the STR# string lists that hold the dialog's
// texts, those of the controls the script creates, and the line that reads the script
// itself into a resource (RezTemplates.h shows the file line by line).

#include "PNFC/Strings/TXString.h"
#include "Source/CLayerTraverser.h"
#include "Source/CodeWriting/CCreatedControls.h"
#include "Source/CodeWriting/CGeneratedLines.h"
#include "Source/CodeWriting/SExportContext.h"

namespace PLSExporter {

class CRezComposer {
 public:
  CRezComposer(Formwright::CLayerTraverser& tree, const CodeWriting::SExportContext& context)
      : controls_(tree), context_(context) {}

  // scriptName: the script file's name without extension, which the Rez source shares.
  // Throws CExportRefused for a control whose text no string list can hold, and for a
  // Rez source that would be a file it includes.
  void Compose(const TXString& stamp, const TXString& scriptName, CodeWriting::CGeneratedLines& lines);

 private:
  CodeWriting::CCreatedControls controls_;
  const CodeWriting::SExportContext& context_;
};

}  // namespace PLSExporter
