/*
 * Serves the symbol display. Its label is cleared and hidden, and in its place it shows width,
 * height, margin, render mode and view mode. It enables the control settings and draws as a box in
 * the list look, with the type text as caption.
 */
#include "Formwright/Controls/CSymbolDisplayControl.h"

#include "Formwright/ControlData/ControlParameters.h"
#include "Formwright/Controls/CFWControl.h"
#include "Formwright/Controls/IControlVisitor.h"
#include "Formwright/Controls/PreviewDrawings.h"

namespace Formwright {

CSymbolDisplayControl::CSymbolDisplayControl(CFWControl* owner) : CCommonControl(owner) {}

CSymbolDisplayControl::~CSymbolDisplayControl() = default;

void CSymbolDisplayControl::Normalize() {
  CCommonControl::Normalize();
  data_.label = "";
}

void CSymbolDisplayControl::SetParameterVisibility(CFWControl& object) {
  CCommonControl::SetParameterVisibility(object);
  object.SetParameterVisible(kParamLabel, false);
  object.SetParameterVisible(kParamCtrlWidth, true);
  object.SetParameterVisible(kParamCtrlHeight, true);
  object.SetParameterVisible(kParamMargin, true);
  object.SetParameterVisible(kParamRenderMode, true);
  object.SetParameterVisible(kParamViewMode, true);
}

SControlEditFlags CSymbolDisplayControl::GetEditFlags() const { return {.enableControlSettings = true}; }

void CSymbolDisplayControl::Accept(IControlVisitor* visitor) {
  // This class serves one type, so the visitor is called directly, and not at all when null.
  if (visitor != nullptr) visitor->VisitSymbolDisplayControl(&data_);
}

void CSymbolDisplayControl::Draw() { DrawBoxPreview(*this, data_.typeName, kListLook); }

}  // namespace Formwright
