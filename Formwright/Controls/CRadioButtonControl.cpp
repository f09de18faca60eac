/*
 * Serves the single radio-button type: the base parameter rules plus a visible on/off value, a
 * visitor operation of its own, and a radio-mark preview.
 */
#include "Formwright/Controls/CRadioButtonControl.h"

#include "Formwright/ControlData/ControlParameters.h"
#include "Formwright/Controls/CFWControl.h"
#include "Formwright/Controls/IControlVisitor.h"
#include "Formwright/Controls/PreviewDrawings.h"

namespace Formwright {

CRadioButtonControl::CRadioButtonControl(CFWControl* owner) : CCommonControl(owner) {}

CRadioButtonControl::~CRadioButtonControl() = default;

void CRadioButtonControl::SetParameterVisibility(CFWControl& object) {
  CCommonControl::SetParameterVisibility(object);
  // Set after the base rules, so it is shown whatever the base decided.
  object.SetParameterVisible(kParamBValue, true);
}

void CRadioButtonControl::Accept(IControlVisitor* visitor) {
  if (visitor != nullptr) visitor->VisitRadioButton(&data_);
}

void CRadioButtonControl::Draw() { DrawMarkPreview(*this, EMark::kRadioButton); }

}  // namespace Formwright
