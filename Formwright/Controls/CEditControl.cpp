#include "Formwright/Controls/CEditControl.h"

#include "Formwright/ControlData/ControlParameters.h"
#include "Formwright/Controls/CFWControl.h"
#include "Formwright/Controls/PreviewDrawings.h"
#include "Formwright/Controls/VisitMatchingType.h"
#include "PNFC/Tools/TextUtilities.h"

namespace Formwright {

using PNFC::Tools::StartsWithNumber;

CEditControl::CEditControl(CFWControl* owner) : CCommonControl(owner) {}

CEditControl::~CEditControl() = default;

void CEditControl::Normalize() {
  CCommonControl::Normalize();
  data_.label = "";
  // A number box starts from a number: a default that does not begin with one is
  // replaced; what follows the first digits is the user's and is not looked at.
  if (IsControlType(data_, ControlType::kEditIntegerBox)) {
    if (!StartsWithNumber(data_.value)) data_.value = "0";
  } else if (IsControlType(data_, ControlType::kEditRealBox)) {
    if (!StartsWithNumber(data_.value)) data_.value = "0.0";
  } else if (IsControlType(data_, ControlType::kEditTextBox)) {
    data_.label = data_.value;
  }
}

void CEditControl::SetParameterVisibility(CFWControl& object) {
  CCommonControl::SetParameterVisibility(object);
  object.SetParameterVisible(kParamLabel, false);
  object.SetParameterVisible(kParamValue, true);
  object.SetParameterVisible(kParamCtrlWidth, true);
  // Set for every edit type, so a type changed to another edit type hides them again.
  object.SetParameterVisible(kParamCtrlLinesCnt, IsControlType(data_, ControlType::kEditTextBox));
  object.SetParameterVisible(kParamRealEditType, IsControlType(data_, ControlType::kEditRealBox));
}

SControlEditFlags CEditControl::GetEditFlags() const { return {.enableControlSettings = true}; }

void CEditControl::Accept(IControlVisitor* visitor) {
  static const SVisitOfType kVisits[] = {
      {ControlType::kEditIntegerBox, &IControlVisitor::VisitEditIntegerBox},
      {ControlType::kEditRealBox, &IControlVisitor::VisitEditRealBox},
      {ControlType::kEditTextBox, &IControlVisitor::VisitEditTextBox},
  };
  VisitMatchingType(visitor, data_, kVisits);
}

void CEditControl::Draw() {
  // A text box of several lines shows five text heights.
  SBoxLook look;
  look.heightFactor = data_.linesCount.ToInteger() > 1 ? 5 : 1;
  look.framed = true;
  DrawBoxPreview(*this, data_.typeName, look);
}

}  // namespace Formwright
