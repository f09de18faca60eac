/*
 * Gives check boxes of both types their behaviour: the bValue parameter is shown on top of the
 * common visibility, a visitor is sent to the operation that matches the type, and the preview is
 * a check-box mark.
 */
#include "Formwright/Controls/CCheckButtonControl.h"

#include "Formwright/ControlData/ControlParameters.h"
#include "Formwright/Controls/CFWControl.h"
#include "Formwright/Controls/PreviewDrawings.h"
#include "Formwright/Controls/VisitMatchingType.h"

namespace Formwright {

CCheckButtonControl::CCheckButtonControl(CFWControl* owner) : CCommonControl(owner) {}

CCheckButtonControl::~CCheckButtonControl() = default;

void CCheckButtonControl::SetParameterVisibility(CFWControl& object) {
  CCommonControl::SetParameterVisibility(object);
  // The common step hides bValue for every type, so this has to run after it to show the parameter
  // again.
  object.SetParameterVisible(kParamBValue, true);
}

void CCheckButtonControl::Accept(IControlVisitor* visitor) {
  static const SVisitOfType kVisits[] = {
      {ControlType::kCheckBox, &IControlVisitor::VisitCheckBox},
      {ControlType::kThreeStateCheckBox, &IControlVisitor::VisitThreeStateCheckBox},
  };
  // Both check-box types share this class, so the visitor operation is chosen by the type held in
  // the settings.
  VisitMatchingType(visitor, data_, kVisits);
}

void CCheckButtonControl::Draw() { DrawMarkPreview(*this, EMark::kCheckBox); }

}  // namespace Formwright
