/*
 * Serves the tree control. The label is cleared and hidden, and width and height are shown. The
 * control settings are enabled, and the preview is a list-look box captioned with the type text.
 */
#include "Formwright/Controls/CTreeControl.h"

#include "Formwright/ControlData/ControlParameters.h"
#include "Formwright/Controls/CFWControl.h"
#include "Formwright/Controls/IControlVisitor.h"
#include "Formwright/Controls/PreviewDrawings.h"

namespace Formwright {

CTreeControl::CTreeControl(CFWControl* owner) : CCommonControl(owner) {}

CTreeControl::~CTreeControl() = default;

void CTreeControl::Normalize() {
  CCommonControl::Normalize();
  data_.label = "";
}

void CTreeControl::SetParameterVisibility(CFWControl& object) {
  CCommonControl::SetParameterVisibility(object);
  object.SetParameterVisible(kParamLabel, false);
  object.SetParameterVisible(kParamCtrlWidth, true);
  object.SetParameterVisible(kParamCtrlHeight, true);
}

SControlEditFlags CTreeControl::GetEditFlags() const { return {.enableControlSettings = true}; }

void CTreeControl::Accept(IControlVisitor* visitor) {
  // This class serves a single type, so there is no lookup by type text; a null visitor does
  // nothing.
  if (visitor != nullptr) visitor->VisitTreeControl(&data_);
}

void CTreeControl::Draw() { DrawBoxPreview(*this, data_.typeName, kListLook); }

}  // namespace Formwright
