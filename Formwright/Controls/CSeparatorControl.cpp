/*
 * Serves the separator: it shows a width parameter, enables the control settings, and previews as
 * the type text drawn as text.
 */
#include "Formwright/Controls/CSeparatorControl.h"

#include "Formwright/ControlData/ControlParameters.h"
#include "Formwright/Controls/CFWControl.h"
#include "Formwright/Controls/IControlVisitor.h"
#include "Formwright/Controls/PreviewDrawings.h"

namespace Formwright {

CSeparatorControl::CSeparatorControl(CFWControl* owner) : CCommonControl(owner) {}

CSeparatorControl::~CSeparatorControl() = default;

void CSeparatorControl::SetParameterVisibility(CFWControl& object) {
  CCommonControl::SetParameterVisibility(object);
  object.SetParameterVisible(kParamCtrlWidth, true);
}

SControlEditFlags CSeparatorControl::GetEditFlags() const { return {.enableControlSettings = true}; }

void CSeparatorControl::Accept(IControlVisitor* visitor) {
  if (visitor != nullptr) visitor->VisitSeparator(&data_);
}

// The type text, not the label, is drawn, so the preview reads the same whatever the label holds.
void CSeparatorControl::Draw() { DrawTextPreview(*this, data_.typeName); }

}  // namespace Formwright
