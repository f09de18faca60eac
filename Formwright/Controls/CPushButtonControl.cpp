#include "Formwright/Controls/CPushButtonControl.h"

#include "Formwright/Controls/PreviewDrawings.h"
#include "Formwright/Controls/VisitMatchingType.h"

namespace Formwright {

CPushButtonControl::CPushButtonControl(CFWControl* owner) : CCommonControl(owner) {}

CPushButtonControl::~CPushButtonControl() = default;

void CPushButtonControl::Normalize() {
  CCommonControl::Normalize();
  // A button without a caption gets one; a caption of blanks is the user's and stays.
  if (data_.label.GetLength() == 0) data_.label = "None";
}

void CPushButtonControl::Accept(IControlVisitor* visitor) {
  static const SVisitOfType kVisits[] = {
      {ControlType::kPushButton, &IControlVisitor::VisitPushButton},
      {ControlType::kColorButton, &IControlVisitor::VisitColorButton},
      {ControlType::kPushButtonIcon, &IControlVisitor::VisitPushButtonIcon},
  };
  VisitMatchingType(visitor, data_, kVisits);
}

void CPushButtonControl::Draw() { DrawButtonPreview(*this); }

}  // namespace Formwright
