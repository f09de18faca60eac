#pragma once
// The "{set bindings}" section of a resizable dialog: for every control but the left
// one that is bound to an edge of the dialog, which edges hold it and which of them
// follow the dialog's size in proportion.

#include "Source/CodeWriting/CCodeNaming.h"
#include "Source/CodeWriting/CGeneratedLines.h"
#include "Source/CodeWriting/SExportContext.h"
#include "Source/IElementsListener.h"

namespace PLSExporter {

class CPLSBindingsExporter : public Formwright::IElementsListener {
 public:
  CPLSBindingsExporter(CodeWriting::CGeneratedLines* lines, const CodeWriting::SExportContext* context);

  void OnElement(Formwright::CFWControl* control) override;

 private:
  CodeWriting::CGeneratedLines* lines_;
  CodeWriting::CCodeNaming naming_;
};

}  // namespace PLSExporter
