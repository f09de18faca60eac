/*
 * Gives the custom control its behaviour: its label is emptied after every load and kept hidden,
 * its width and height are shown, the item for the control's own settings is enabled, and its
 * preview is a box drawn from the type name with the list look.
 */
#include "Formwright/Controls/CCustomControl.h"

#include "Formwright/ControlData/ControlParameters.h"
#include "Formwright/Controls/CFWControl.h"
#include "Formwright/Controls/IControlVisitor.h"
#include "Formwright/Controls/PreviewDrawings.h"

namespace Formwright {

CCustomControl::CCustomControl(CFWControl* owner) : CCommonControl(owner) {}

CCustomControl::~CCustomControl() = default;

void CCustomControl::Normalize() {
  CCommonControl::Normalize();
  // Runs after the settings' own rules, so no label they leave survives the load.
  data_.label = "";
}

void CCustomControl::SetParameterVisibility(CFWControl& object) {
  CCommonControl::SetParameterVisibility(object);
  object.SetParameterVisible(kParamLabel, false);
  // The common step hides width and height, so showing them here has to follow it.
  object.SetParameterVisible(kParamCtrlWidth, true);
  object.SetParameterVisible(kParamCtrlHeight, true);
}

SControlEditFlags CCustomControl::GetEditFlags() const { return {.enableControlSettings = true}; }

void CCustomControl::Accept(IControlVisitor* visitor) {
  // A null visitor calls nothing.
  if (visitor != nullptr) visitor->VisitCustomControl(&data_);
}

void CCustomControl::Draw() { DrawBoxPreview(*this, data_.typeName, kListLook); }

}  // namespace Formwright
