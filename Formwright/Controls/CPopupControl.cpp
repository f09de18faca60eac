/*
 * Serves the eleven popup menus named in its visitor table. Each loses its label on normalising
 * and shows a width instead, and each enables the control settings. Each draws as a box in the
 * text-sized look captioned with its type text, so the preview names which popup it is. The image
 * popup is not among them; it has a class of its own.
 */
#include "Formwright/Controls/CPopupControl.h"

#include "Formwright/ControlData/ControlParameters.h"
#include "Formwright/Controls/CFWControl.h"
#include "Formwright/Controls/PreviewDrawings.h"
#include "Formwright/Controls/VisitMatchingType.h"

namespace Formwright {

CPopupControl::CPopupControl(CFWControl* owner) : CCommonControl(owner) {}

CPopupControl::~CPopupControl() = default;

void CPopupControl::Normalize() {
  CCommonControl::Normalize();
  // Popups carry no caption, so whatever label was read is dropped.
  data_.label = "";
}

void CPopupControl::SetParameterVisibility(CFWControl& object) {
  CCommonControl::SetParameterVisibility(object);
  object.SetParameterVisible(kParamLabel, false);
  object.SetParameterVisible(kParamCtrlWidth, true);
}

SControlEditFlags CPopupControl::GetEditFlags() const { return {.enableControlSettings = true}; }

void CPopupControl::Accept(IControlVisitor* visitor) {
  // Built once, on the first call, and shared by every popup behaviour.
  static const SVisitOfType kVisits[] = {
      {ControlType::kTextPopup, &IControlVisitor::VisitTextPopup},
      {ControlType::kTextEnhancedPopup, &IControlVisitor::VisitTextEnhancedPopup},
      {ControlType::kMarkerPopup, &IControlVisitor::VisitMarkerPopup},
      {ControlType::kPatternPopup, &IControlVisitor::VisitPatternPopup},
      {ControlType::kLWPopup, &IControlVisitor::VisitLWPopup},
      {ControlType::kLSPopup, &IControlVisitor::VisitLSPopup},
      {ControlType::kLineAttrPopup, &IControlVisitor::VisitLineAttrPopup},
      {ControlType::kColorPopup, &IControlVisitor::VisitColorPopup},
      {ControlType::kClassPopup, &IControlVisitor::VisitClassPopup},
      {ControlType::kDesignLayerPopup, &IControlVisitor::VisitDesignLayerPopup},
      {ControlType::kSheetLayerPopup, &IControlVisitor::VisitSheetLayerPopup},
  };
  VisitMatchingType(visitor, data_, kVisits);
}

void CPopupControl::Draw() { DrawBoxPreview(*this, data_.typeName, kTextSizedLook); }

}  // namespace Formwright
