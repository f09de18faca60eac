#pragma once
// The event handlers of the C++ dialog class: one per push button, in ID order, in
// one of its three places: its declaration in the header, its entry in the dispatch
// map, or its empty body in the source. Icon push buttons and colour buttons get none.

#include "Source/IElementsListener.h"
#include "Source/PLSExporter/CGeneratedLines.h"
#include "Source/PLSExporter/CPLSNaming.h"
#include "Source/PLSExporter/CUniformControlVisitor.h"
#include "Source/PLSExporter/SExportContext.h"

namespace PNFCExporter {

class CEventHandlersExporter : public Formwright::IElementsListener, public PLSExporter::CUniformControlVisitor {
 public:
  enum class EPart { kDeclaration, kDispatchEntry, kDefinition };

  CEventHandlersExporter(PLSExporter::CGeneratedLines* lines, const PLSExporter::SExportContext* context, EPart part);

  void OnElement(Formwright::CFWControl* control) override;

  void VisitAny(Formwright::CControlData*) override {}
  void VisitPushButton(Formwright::CControlData* data) override;

 private:
  PLSExporter::CGeneratedLines* lines_;
  PLSExporter::CPLSNaming naming_;
  EPart part_;
};

}  // namespace PNFCExporter
