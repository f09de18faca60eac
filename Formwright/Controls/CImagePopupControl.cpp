/*
 * Serves the single image-popup type. It carries no label, so normalising empties it and its
 * parameter is hidden. Its preview is a square box with a fixed caption.
 */
#include "Formwright/Controls/CImagePopupControl.h"

#include "Formwright/ControlData/ControlParameters.h"
#include "Formwright/Controls/CFWControl.h"
#include "Formwright/Controls/IControlVisitor.h"
#include "Formwright/Controls/PreviewDrawings.h"

namespace Formwright {

CImagePopupControl::CImagePopupControl(CFWControl* owner) : CCommonControl(owner) {}

CImagePopupControl::~CImagePopupControl() = default;

void CImagePopupControl::Normalize() {
  CCommonControl::Normalize();
  data_.label = "";
}

void CImagePopupControl::SetParameterVisibility(CFWControl& object) {
  CCommonControl::SetParameterVisibility(object);
  object.SetParameterVisible(kParamLabel, false);
}

void CImagePopupControl::Accept(IControlVisitor* visitor) {
  // This class serves one type, so no type test is needed; a null visitor is skipped.
  if (visitor != nullptr) visitor->VisitImagePopup(&data_);
}

void CImagePopupControl::Draw() {
  SBoxLook look;
  look.square = true;
  DrawBoxPreview(*this, TXString("<image popup>"), look);
}

}  // namespace Formwright
