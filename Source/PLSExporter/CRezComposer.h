#pragma once
// Composes the Rez source of a layout: the STR# string lists that hold the dialog's
// texts, and the line that reads the script itself into a resource (RezTemplates.h
// shows the file line by line).

#include "PNFC/Strings/TXString.h"
#include "Source/CLayerTraverser.h"
#include "Source/PLSExporter/CGeneratedLines.h"
#include "Source/PLSExporter/SExportContext.h"

namespace PLSExporter {

class CRezComposer {
 public:
  CRezComposer(Formwright::CLayerTraverser& tree, const SExportContext& context) : tree_(tree), context_(context) {}

  // scriptName: the script file's name without extension. Throws CExportRefused for a
  // control whose text no string list can hold.
  void Compose(const TXString& stamp, const TXString& scriptName, CGeneratedLines& lines);

 private:
  Formwright::CLayerTraverser& tree_;
  const SExportContext& context_;
};

}  // namespace PLSExporter
