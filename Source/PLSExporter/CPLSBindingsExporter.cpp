/*
 * Writes each non-left control's edge bindings. Edges that are fixed or proportional count as
 * bound. The first statement lists which edges are bound, and a second statement follows only when
 * some edge is proportional. A control with no bound edge gets no statement.
 */
#include "Source/PLSExporter/CPLSBindingsExporter.h"

#include "Formwright/ControlData/CControlData.h"
#include "Formwright/Controls/CFWControl.h"
#include "Source/PLSExporter/PLSScriptTemplates.h"

using CodeWriting::CGeneratedLines;
using CodeWriting::SExportContext;

namespace PLSExporter {

using Formwright::EBindKind;
namespace T = PLSScript;

namespace {

// Only the known kinds bind; any other stored number counts as unbound.
bool IsBound(EBindKind kind) { return kind == EBindKind::kFixed || kind == EBindKind::kProp; }
// Proportional implies bound, so a proportional edge is true in both statements.
bool IsProportional(EBindKind kind) { return kind == EBindKind::kProp; }
const char* TrueOrFalse(bool flag) { return flag ? T::kTrue : T::kFalse; }

}  // namespace

CPLSBindingsExporter::CPLSBindingsExporter(CGeneratedLines* lines, const SExportContext* context)
    : lines_(lines), naming_(*context) {}

void CPLSBindingsExporter::OnElement(Formwright::CFWControl* control) {
  const Formwright::CControlData* data = control != nullptr ? control->GetControlData() : nullptr;
  // Left controls never receive binding statements.
  if (data == nullptr || data->isLeftCtrl) return;
  // The order left, right, top, bottom is the argument order of both statements.
  const EBindKind edges[4] = {data->bindLeft, data->bindRight, data->bindTop, data->bindBottom};
  bool anyBound = false;
  bool anyProportional = false;
  for (const EBindKind edge : edges) {
    anyBound = anyBound || IsBound(edge);
    anyProportional = anyProportional || IsProportional(edge);
  }
  // Nothing is written when no edge is bound.
  if (!anyBound) return;
  const TXString prefix = naming_.Prefix();
  const TXString name = naming_.ControlIdentifier(*data);
  lines_->AddFormat(T::kSetEdgeBinding, prefix.GetText(), name.GetText(), TrueOrFalse(IsBound(edges[0])),
                    TrueOrFalse(IsBound(edges[1])), TrueOrFalse(IsBound(edges[2])), TrueOrFalse(IsBound(edges[3])));
  // Left fixed and right proportional give edge true,true,false,false, then proportional
  // false,true,false,false.
  if (anyProportional)
    lines_->AddFormat(T::kSetProportionalBinding, prefix.GetText(), name.GetText(),
                      TrueOrFalse(IsProportional(edges[0])), TrueOrFalse(IsProportional(edges[1])),
                      TrueOrFalse(IsProportional(edges[2])), TrueOrFalse(IsProportional(edges[3])));
}

}  // namespace PLSExporter
