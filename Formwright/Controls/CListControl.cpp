/*
 * Serves the list box and the list browser. Both lose their label on normalising and show a width
 * and a line count in its place. Both enable the control settings and draw as a box in the list
 * look, captioned with the type text.
 */
#include "Formwright/Controls/CListControl.h"

#include "Formwright/ControlData/ControlParameters.h"
#include "Formwright/Controls/CFWControl.h"
#include "Formwright/Controls/PreviewDrawings.h"
#include "Formwright/Controls/VisitMatchingType.h"

namespace Formwright {

CListControl::CListControl(CFWControl* owner) : CCommonControl(owner) {}

CListControl::~CListControl() = default;

void CListControl::Normalize() {
  CCommonControl::Normalize();
  data_.label = "";
}

void CListControl::SetParameterVisibility(CFWControl& object) {
  CCommonControl::SetParameterVisibility(object);
  object.SetParameterVisible(kParamLabel, false);
  object.SetParameterVisible(kParamCtrlWidth, true);
  object.SetParameterVisible(kParamCtrlLinesCnt, true);
}

SControlEditFlags CListControl::GetEditFlags() const { return {.enableControlSettings = true}; }

void CListControl::Accept(IControlVisitor* visitor) {
  static const SVisitOfType kVisits[] = {
      {ControlType::kListBox, &IControlVisitor::VisitListBox},
      {ControlType::kListBrowser, &IControlVisitor::VisitListBrowser},
  };
  // The table pairs each of the two types with its own visitor operation, and the settings' type
  // text chooses between them.
  VisitMatchingType(visitor, data_, kVisits);
}

void CListControl::Draw() { DrawBoxPreview(*this, data_.typeName, kListLook); }

}  // namespace Formwright
