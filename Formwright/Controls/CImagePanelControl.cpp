/*
 * Serves the standard icon, image panel and image-by-path types. Normalising clears the label. The
 * label parameter is hidden, while the value, size-to-text, width and height parameters are shown.
 * The preview is a square box with a fixed caption. Each method reads or changes the class's own
 * data_ member.
 */
#include "Formwright/Controls/CImagePanelControl.h"

#include "Formwright/ControlData/ControlParameters.h"
#include "Formwright/Controls/CFWControl.h"
#include "Formwright/Controls/PreviewDrawings.h"
#include "Formwright/Controls/VisitMatchingType.h"

namespace Formwright {

CImagePanelControl::CImagePanelControl(CFWControl* owner) : CCommonControl(owner) {}

CImagePanelControl::~CImagePanelControl() = default;

// The base rules run first, so the label is left empty whatever the base did with it.
void CImagePanelControl::Normalize() {
  CCommonControl::Normalize();
  data_.label = "";
}

void CImagePanelControl::SetParameterVisibility(CFWControl& object) {
  // The base rules run first, so the settings below win for any parameter the base also set.
  CCommonControl::SetParameterVisibility(object);
  object.SetParameterVisible(kParamLabel, false);
  object.SetParameterVisible(kParamValue, true);
  object.SetParameterVisible(kParamSizeToText, true);
  object.SetParameterVisible(kParamCtrlWidth, true);
  object.SetParameterVisible(kParamCtrlHeight, true);
  // A size is typed in only while the control is not sized automatically.
  object.SetParameterEnabled(kParamCtrlWidth, !data_.sizeToText);
  object.SetParameterEnabled(kParamCtrlHeight, !data_.sizeToText);
}

void CImagePanelControl::Accept(IControlVisitor* visitor) {
  static const SVisitOfType kVisits[] = {
      {ControlType::kStandardIconControl, &IControlVisitor::VisitStandardIconControl},
      {ControlType::kImagePanel, &IControlVisitor::VisitImagePanel},
      {ControlType::kImageControlPath, &IControlVisitor::VisitImageControlPath},
  };
  VisitMatchingType(visitor, data_, kVisits);
}

void CImagePanelControl::Draw() {
  SBoxLook look;
  look.square = true;
  DrawBoxPreview(*this, TXString("<image panel>"), look);
}

}  // namespace Formwright
