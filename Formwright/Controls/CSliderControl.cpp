/*
 * Serves the plain and gradient sliders. The label is cleared and hidden, and the value parameter
 * holds the position and is shown. The preview is a text-sized box captioned with the type text.
 */
#include "Formwright/Controls/CSliderControl.h"

#include "Formwright/ControlData/ControlParameters.h"
#include "Formwright/Controls/CFWControl.h"
#include "Formwright/Controls/PreviewDrawings.h"
#include "Formwright/Controls/VisitMatchingType.h"

namespace Formwright {

CSliderControl::CSliderControl(CFWControl* owner) : CCommonControl(owner) {}

CSliderControl::~CSliderControl() = default;

void CSliderControl::Normalize() {
  // The base runs first, so the clearing and the default position have the last word; e.g. an
  // empty value becomes "15", while "0" (length 1) is kept.
  CCommonControl::Normalize();
  data_.label = "";
  // Only a missing position is filled in; any text the user gave stays.
  if (data_.value.GetLength() == 0) data_.value = "15";
}

void CSliderControl::SetParameterVisibility(CFWControl& object) {
  CCommonControl::SetParameterVisibility(object);
  object.SetParameterVisible(kParamLabel, false);
  object.SetParameterVisible(kParamValue, true);
}

void CSliderControl::Accept(IControlVisitor* visitor) {
  static const SVisitOfType kVisits[] = {
      {ControlType::kSlider, &IControlVisitor::VisitSlider},
      {ControlType::kGradientSlider, &IControlVisitor::VisitGradientSlider},
  };
  VisitMatchingType(visitor, data_, kVisits);
}

void CSliderControl::Draw() { DrawBoxPreview(*this, data_.typeName, kTextSizedLook); }

}  // namespace Formwright
