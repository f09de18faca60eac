/*
 * Writes one piece of the generated dialog class for each push button the traversal reaches,
 * choosing the piece by the part given at construction. CPNFCExporter builds three instances, one
 * per part, and each traverses the controls by ID, so the declarations, dispatch entries and
 * bodies appear in the same order.
 */
#include "Source/PNFCExporter/CEventHandlersExporter.h"

#include "Formwright/ControlData/CControlData.h"
#include "Formwright/Controls/CFWControl.h"
#include "Source/PNFCExporter/CPPDialogTemplates.h"

namespace PNFCExporter {

namespace T = CPPDialog;

CEventHandlersExporter::CEventHandlersExporter(CodeWriting::CGeneratedLines* lines,
                                               const CodeWriting::SExportContext* context, EPart part)
    : lines_(lines), naming_(*context), part_(part) {}

void CEventHandlersExporter::OnElement(Formwright::CFWControl* control) {
  // A null control is skipped, so a traversal may pass null without a check.
  if (control != nullptr) control->Accept(this);
}

void CEventHandlersExporter::VisitPushButton(Formwright::CControlData* data) {
  // The handler's own name is claimed; the template puts it together from the control's.
  naming_.ControlDerivedName(T::kHandlerName, *data);
  const TXString name = naming_.ControlIdentifier(*data);
  switch (part_) {
    case EPart::kDeclaration:
      lines_->AddFormat(T::kHandlerDeclaration, name.GetText());
      break;
    case EPart::kDispatchEntry:
      lines_->AddFormat(T::kDispatchEntry, naming_.ControlName(*data).GetText(), name.GetText());
      break;
    // The definition is an empty body qualified by the class name, then a blank line that
    // separates it from the next handler.
    case EPart::kDefinition:
      lines_->AddFormat(T::kHandlerDefinition, naming_.LayoutName().GetText(), name.GetText());
      lines_->Add(T::kBraceOpen);
      lines_->Add(T::kBraceClose);
      lines_->AddEmpty();
      break;
  }
}

}  // namespace PNFCExporter
