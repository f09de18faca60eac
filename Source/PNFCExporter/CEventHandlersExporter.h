#pragma once
// The event handlers of the C++ dialog class: one per push button, in ID order, in
// one of its three places: its declaration in the header, its entry in the dispatch
// map, or its empty body in the source. Icon push buttons and colour buttons get none.

#include "Source/CodeWriting/CCodeNaming.h"
#include "Source/CodeWriting/CGeneratedLines.h"
#include "Source/CodeWriting/CUniformControlVisitor.h"
#include "Source/CodeWriting/SExportContext.h"
#include "Source/IElementsListener.h"

namespace PNFCExporter {

class CEventHandlersExporter : public Formwright::IElementsListener, public CodeWriting::CUniformControlVisitor {
 public:
  enum class EPart { kDeclaration, kDispatchEntry, kDefinition };

  CEventHandlersExporter(CodeWriting::CGeneratedLines* lines, const CodeWriting::SExportContext* context, EPart part);

  void OnElement(Formwright::CFWControl* control) override;

  void VisitAny(Formwright::CControlData*) override {}
  void VisitPushButton(Formwright::CControlData* data) override;

 private:
  CodeWriting::CGeneratedLines* lines_;
  CodeWriting::CCodeNaming naming_;
  EPart part_;
};

}  // namespace PNFCExporter
