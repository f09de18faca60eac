#pragma once
// The "{set bindings}" section of a resizable dialog: for every control but the left
// one that is bound to an edge of the dialog, which edges hold it and which of them
// follow the dialog's size in proportion.

#include "Source/IElementsListener.h"
#include "Source/PLSExporter/CGeneratedLines.h"
#include "Source/PLSExporter/CPLSNaming.h"
#include "Source/PLSExporter/SExportContext.h"

namespace PLSExporter {

class CPLSBindingsExporter : public Formwright::IElementsListener {
 public:
  CPLSBindingsExporter(CGeneratedLines* lines, const SExportContext* context);

  void OnElement(Formwright::CFWControl* control) override;

 private:
  CGeneratedLines* lines_;
  CPLSNaming naming_;
};

}  // namespace PLSExporter
