/*
 * Writes the "{set relations}" statements through two dispatch steps. A relation callback filters
 * the triple, and Visit stores the kind and the three controls' data in members. Accept then calls
 * back the Visit method for the control's class. That method reads the stored members to write the
 * plain relation or a pane statement. The members are meaningful only during that Accept call, and
 * each Visit overwrites them.
 */
#include "Source/PLSExporter/CObjectRelationsExporter.h"

#include "Formwright/ControlData/CControlData.h"
#include "Formwright/Controls/CFWControl.h"
#include "Source/CodeWriting/NumberPositions.h"
#include "Source/PLSExporter/PLSScriptTemplates.h"

using CodeWriting::CGeneratedLines;
using CodeWriting::ENumberPosition;
using CodeWriting::NumberText;
using CodeWriting::SExportContext;

namespace PLSExporter {

using Formwright::CControlData;
using Formwright::CFWControl;
namespace T = PLSScript;

namespace {

const CControlData* DataOf(const CFWControl* control) {
  // A null control has no data. Visit treats that as a missing control.
  return control != nullptr ? control->GetControlData() : nullptr;
}

bool IsLeftControl(const CFWControl* control) {
  const CControlData* data = DataOf(control);
  // A null control or one without data counts as not a left control.
  return data != nullptr && data->isLeftCtrl;
}

}  // namespace

CObjectRelationsExporter::CObjectRelationsExporter(CGeneratedLines* lines, const SExportContext* context)
    : lines_(lines), naming_(*context) {}

void CObjectRelationsExporter::OnFirstGroupItem(CFWControl* parent, CFWControl* control, CFWControl* other) {
  // A first-item relation is written only from a group control.
  if (control == nullptr || other == nullptr || !control->IsGroup()) return;
  Visit(kFirstGroupItem, parent, control, other);
}

void CObjectRelationsExporter::OnRightItem(CFWControl* parent, CFWControl* control, CFWControl* other) {
  // A left control is never placed as a right neighbour.
  if (control == nullptr || other == nullptr || IsLeftControl(other)) return;
  Visit(kRightItem, parent, control, other);
}

void CObjectRelationsExporter::OnBelowItem(CFWControl* parent, CFWControl* control, CFWControl* other) {
  // The same rule as for the right neighbour.
  if (control == nullptr || other == nullptr || IsLeftControl(other)) return;
  Visit(kBelowItem, parent, control, other);
}

void CObjectRelationsExporter::Visit(int32_t kind, CFWControl* parent, CFWControl* control, CFWControl* other) {
  kind_ = kind;
  // parent_ may be null at the top level. PaneContainer then falls back to the control itself.
  parent_ = DataOf(parent);
  control_ = DataOf(control);
  other_ = DataOf(other);
  // No statement is written when either end has no data.
  if (control_ != nullptr && other_ != nullptr) control->Accept(this);
}

// The offsets are the neighbour's: they place it relative to the control.
void CObjectRelationsExporter::WriteRelation() {
  const TXString prefix = naming_.Prefix();
  const TXString control = naming_.ControlIdentifier(*control_);
  const TXString other = naming_.ControlIdentifier(*other_);
  // The first-item statement carries no offsets.
  if (kind_ == kFirstGroupItem) {
    lines_->AddFormat(T::kSetFirstGroupItem, prefix.GetText(), control.GetText(), prefix.GetText(), other.GetText());
    return;
  }
  // NumberText renders each offset for its position from the neighbour's data, as the script
  // receives it.
  const TXString horizontal = NumberText(*other_, ENumberPosition::kHorizontalOffset, other_->horzOffset);
  const TXString vertical = NumberText(*other_, ENumberPosition::kVerticalOffset, other_->vertOffset);
  // Both the right and the below statement take the same six arguments. Only the template differs.
  lines_->AddFormat(kind_ == kRightItem ? T::kSetRightItem : T::kSetBelowItem, prefix.GetText(), control.GetText(),
                    prefix.GetText(), other.GetText(), horizontal.GetText(), vertical.GetText());
}

// The container comes first and the pane second, each with the prefix.
void CObjectRelationsExporter::WritePane(const char* statement, const CControlData& container) {
  const TXString prefix = naming_.Prefix();
  lines_->AddFormat(statement, prefix.GetText(), naming_.ControlIdentifier(container).GetText(), prefix.GetText(),
                    naming_.ControlIdentifier(*other_).GetText());
}

void CObjectRelationsExporter::VisitAny(CControlData*) { WriteRelation(); }

// The first item inside a tab control is its first pane.
void CObjectRelationsExporter::VisitTabControl(CControlData*) {
  // Inside a tab control, the first item becomes its first pane. As someone's neighbour, the tab
  // control gets the plain relation.
  if (kind_ == kFirstGroupItem)
    WritePane(T::kCreateTabPane, *control_);
  else
    WriteRelation();
}

// A pane's neighbour is a further pane of the pane's tab control.
void CObjectRelationsExporter::VisitTabPane(CControlData*) {
  // For tab control T with panes P1 and P2, where P1's parent is T: P1's right neighbour P2
  // becomes CreateTabPane from T to P2, not a right relation.
  if (kind_ == kFirstGroupItem)
    WriteRelation();
  else
    WritePane(T::kCreateTabPane, PaneContainer());
}

void CObjectRelationsExporter::VisitSwapControl(CControlData*) {
  if (kind_ == kFirstGroupItem)
    WritePane(T::kCreateSwapPane, *control_);
  else
    WriteRelation();
}

void CObjectRelationsExporter::VisitSwapPane(CControlData*) {
  if (kind_ == kFirstGroupItem)
    WriteRelation();
  else
    WritePane(T::kCreateSwapPane, PaneContainer());
}

}  // namespace PLSExporter
